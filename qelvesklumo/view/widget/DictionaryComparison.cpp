#include <qelvesklumo/view/widget/DictionaryComparison.h>

#include <algorithm>

namespace qelvesklumo {

bool DictionariesConflict(const dictionary_t& first, const dictionary_t& second) {
  return std::any_of(first.begin(), first.end(), [&](const auto& entry) {
    const any_regular_t* other = find_value(second, entry.first);
    return other && *other != entry.second;
  });
}

bool DictionaryIncludes(const dictionary_t& whole, const dictionary_t& part) {
  return std::all_of(part.begin(), part.end(), [&](const auto& entry) {
    const any_regular_t* other = find_value(whole, entry.first);
    return other && *other == entry.second;
  });
}

}  // namespace qelvesklumo
