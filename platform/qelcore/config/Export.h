#pragma once

// What the shared libraries export. Their code is compiled with hidden visibility, so that a host
// sees only the declarations of the installed headers, each marked QELVESKLUMO_API: a class (its
// members defined out of line, its vtable and its type) or a function. It expands to nothing
// else, fails nothing and costs nothing at run time.
#define QELVESKLUMO_API __attribute__((visibility("default")))
