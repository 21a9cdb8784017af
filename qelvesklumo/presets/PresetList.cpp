#include <qelvesklumo/presets/PresetList.h>

#include <qelvesklumo/view/widget/DictionaryComparison.h>

namespace qelvesklumo::presets {
namespace {

dictionary_t Separator() { return {{"items"_name, array_t()}, {"name"_name, string_t()}}; }

}  // namespace

array_t MergePresetSources(const array_t& defaults, const array_t& resource, const array_t& user) {
  array_t merged(defaults);
  if (!defaults.empty()) merged.emplace_back(Separator());
  merged.insert(merged.end(), resource.begin(), resource.end());
  if (!resource.empty() && !user.empty()) merged.emplace_back(Separator());
  merged.insert(merged.end(), user.begin(), user.end());
  return merged;
}

PresetEntries BuildPopupEntries(const array_t& merged, const string_t& customName,
                                std::size_t userCategory) {
  PresetEntries built;
  array_t& entries = built.entries;
  entries.emplace_back(dictionary_t{{"items"_name, array_t()}, {"name"_name, customName}});
  entries.emplace_back(Separator());
  for (std::size_t index = 0; index < merged.size(); ++index) {
    const auto& category = merged[index].cast<dictionary_t>();
    dictionary_get(category, "name"_name).cast<string_t>();
    if (index == userCategory) built.firstUserEntry = entries.size();
    const auto* items = get_if<array_t>(category, "items"_name);
    if (!items || items->empty()) continue;
    entries.insert(entries.end(), items->begin(), items->end());
    if (index + 1 != merged.size()) entries.emplace_back(Separator());
  }
  return built;
}

std::optional<std::size_t> FindMatchingPreset(const array_t& entries, const dictionary_t& current) {
  std::optional<std::size_t> best;
  std::size_t bestSize = 0;
  for (std::size_t index = entries.size(); index-- > 0;) {
    const auto* entry = entries[index].get_if<dictionary_t>();
    const auto* value = entry ? get_if<dictionary_t>(*entry, "value"_name) : nullptr;
    if (!value || value->empty() || value->size() <= bestSize) continue;
    if (DictionaryIncludes(current, *value) && !DictionariesConflict(*value, current)) {
      best = index;
      bestSize = value->size();
    }
  }
  return best;
}

std::optional<std::size_t> FindPresetEntry(const array_t& entries, const dictionary_t& preset) {
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (entries[index] == any_regular_t(preset)) return index;
  }
  return std::nullopt;
}

}  // namespace qelvesklumo::presets
