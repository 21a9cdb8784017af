#pragma once

#include <fuzz/driver/Grammar.h>

#include <string>
#include <string_view>

namespace fuzz {

// Makes one change to an input of `target` that is likely to leave its scripts well-formed: a line,
// a parameter or a literal comes or goes. Answers false, having changed nothing, if the chosen kind
// of change finds no place.
bool Mutate(std::string& input, std::string_view target, const Grammar& grammar, Dice& dice);

}  // namespace fuzz
