#pragma once

// What each fuzzer does with one input; fuzz/README.md describes the inputs. An error that a script
// earns is no find. A broken promise aborts the process.

#include <string_view>

namespace fuzz {

void RunExpression(std::string_view input);
void RunModel(std::string_view input);
void RunLayout(std::string_view input);
void RunView(std::string_view input);

}  // namespace fuzz
