#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Pieces of the scripts that the preset dialogs write at run time.
namespace qelvesklumo::presets {

// An expression that evaluates to exactly `text` (UTF-8), whatever quotes, line breaks or other
// characters it holds.
std::string ScriptString(std::string_view text);

// Advances `counter` and gives the cell name that it spells: its digits in base 26, the least
// significant first, as the letters "a" to "z". Values that spell a word of either script
// language, or a cell that the dialogs declare themselves, are passed over.
std::string NextIncludeCellName(std::uint64_t& counter);

}  // namespace qelvesklumo::presets
