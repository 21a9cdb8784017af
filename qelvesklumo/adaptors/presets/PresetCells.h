#pragma once

#include <qelvesklumo/utility/Values.h>

namespace tamrel {
class sheet_t;
}

// How a preset reads and sets the cells of a property model.
namespace qelvesklumo {

// {value: the contributing values of `sheet` for `mark`}: what a new preset stores.
dictionary_t GetContributingValue(const tamrel::sheet_t& sheet, const dictionary_t& mark);

// Sets each cell that a dictionary `value` names, then updates the sheet once; a value of another
// type changes nothing. Every key is checked first: one that is no input cell throws
// std::logic_error "input cell NAME does not exist." and no cell is set.
void SetCellsFromDictionary(tamrel::sheet_t& sheet, const any_regular_t& value);

}  // namespace qelvesklumo
