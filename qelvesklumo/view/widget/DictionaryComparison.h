#pragma once

#include <qelvesklumo/utility/Values.h>

namespace qelvesklumo {

// Whether some key that both have holds unequal values.
bool DictionariesConflict(const dictionary_t& first, const dictionary_t& second);

// Whether every entry of `part` is also in `whole`.
bool DictionaryIncludes(const dictionary_t& whole, const dictionary_t& part);

}  // namespace qelvesklumo
