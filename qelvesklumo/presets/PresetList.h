#pragma once

#include <qelvesklumo/utility/Values.h>

#include <cstddef>
#include <optional>

// The presets of a widget's three sources as the one list that its popup shows.
namespace qelvesklumo::presets {

// The categories of the defaults, those of the host's resource and those of the user's set, in
// that order, with an empty separator category after the defaults, if there are any, and between
// the other two when both have some.
array_t MergePresetSources(const array_t& defaults, const array_t& resource, const array_t& user);

struct PresetEntries {
  // "Custom", a separator, then the items of each category that has some, each category but the
  // last followed by a separator. A separator is an entry with an empty name.
  array_t entries;
  // The index of the first entry of the category at `userCategory`; none if there is no such
  // category.
  std::optional<std::size_t> firstUserEntry;
};

// Throws bad_cast for a category that is no dictionary or whose "name" is no string; an "items" of
// another type than an array counts as none.
PresetEntries BuildPopupEntries(const array_t& merged, const string_t& customName,
                                std::size_t userCategory);

// The entry whose "value" the current values include with most cells, the later of equals; none
// if no entry's non-empty value is included in `current`.
std::optional<std::size_t> FindMatchingPreset(const array_t& entries, const dictionary_t& current);

// The first entry equal to `preset`, which must have a name; none if there is no such entry.
std::optional<std::size_t> FindPresetEntry(const array_t& entries, const dictionary_t& preset);

}  // namespace qelvesklumo::presets
