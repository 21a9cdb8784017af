#pragma once

// Whatever a script can nest is read, copied and destroyed recursively. These limits keep that well
// within the default call stack.

namespace tamrel {

// In source text: brackets of any kind, prefix operators and conditional branches.
inline constexpr int max_expression_nesting = 256;

// In a computed value: arrays and dictionaries.
inline constexpr int max_value_nesting = 1024;

}  // namespace tamrel
