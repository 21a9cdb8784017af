#include <qelvesklumo/presets/PresetMerge.h>

#include <qelvesklumo/presets/PresetFile.h>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace qelvesklumo::presets {
namespace {

const name_t kUserCategoryId = "__user__presets__category__"_name;

string_t NameOf(const dictionary_t& entry) { return value_or(entry, "name"_name, string_t()); }

dictionary_t ValueOf(const dictionary_t& item) {
  return value_or(item, "value"_name, dictionary_t());
}

array_t ItemsOf(const dictionary_t& category) {
  return value_or(category, "items"_name, array_t());
}

bool IsUserCategory(const dictionary_t& category) {
  const name_t* id = get_if<name_t>(category, "category_id"_name);
  return id && *id == kUserCategoryId;
}

// A hash under which equal values fall together, so that a clash of names finds an equal value
// among the numbered ones without comparing them all. Types that it does not know share one hash.
std::size_t HashOf(const any_regular_t& value) {
  const auto mix = [](std::size_t seed, std::size_t hash) {
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  };
  if (const auto* number = value.get_if<double>()) {
    return *number == 0 ? 0 : std::hash<double>()(*number);  // 0 and -0 are equal
  }
  if (const auto* flag = value.get_if<bool>()) return *flag ? 1 : 2;
  if (const auto* text = value.get_if<string_t>())
    return std::hash<std::string_view>()(text->view());
  if (const auto* name = value.get_if<name_t>()) return hash_value(*name);
  if (const auto* array = value.get_if<array_t>()) {
    std::size_t hash = array->size();
    for (const any_regular_t& element : *array)
      hash = mix(hash, HashOf(element));
    return hash;
  }
  if (const auto* dictionary = value.get_if<dictionary_t>()) {
    // Entries may come in any order.
    std::size_t hash = dictionary->size();
    for (const auto& [key, element] : *dictionary)
      hash += mix(hash_value(key), HashOf(element));
    return hash;
  }
  return 3;
}

// The names of the items of a target list, for the merge: which are taken, by which item first,
// and for each clashing name, how far its numbered names "<name> <n>" are taken. Each item is
// looked at a bounded number of times, so that a merge takes time in proportion to its items.
class TakenNames {
 public:
  explicit TakenNames(const array_t& items) : mItems(items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      mFirst.try_emplace(NameOf(items[i].cast<dictionary_t>()).str(), i);
    }
  }

  // The first item of that name, if any.
  const dictionary_t* Find(const string_t& name) const {
    const auto found = mFirst.find(name.str());
    return found == mFirst.end() ? nullptr : &mItems[found->second].cast<dictionary_t>();
  }

  // Notes the item that was just appended to the items.
  void Appended() {
    mFirst.try_emplace(NameOf(mItems.back().cast<dictionary_t>()).str(), mItems.size() - 1);
  }

  // The first n = 1, 2, … for which "<name> <n>" is free, unless an item of one of the names
  // before it holds `value`.
  std::optional<string_t> FreeNumberedName(const string_t& name, const dictionary_t& value) {
    Numbered& numbered = mNumbered[name.str()];
    for (;; ++numbered.next) {
      const std::string candidate = Numbered::Name(name, numbered.next);
      const auto found = mFirst.find(candidate);
      if (found == mFirst.end()) break;
      const dictionary_t taken = ValueOf(mItems[found->second].cast<dictionary_t>());
      numbered.values.emplace(HashOf(taken), taken);
    }
    const auto [first, last] = numbered.values.equal_range(HashOf(value));
    for (auto at = first; at != last; ++at) {
      if (at->second == value) return std::nullopt;
    }
    return string_t(Numbered::Name(name, numbered.next));
  }

 private:
  struct Numbered {
    static std::string Name(const string_t& name, unsigned long long n) {
      return name.str() + ' ' + std::to_string(n);
    }
    // "<name> 1" to "<name> <next - 1>" are taken; the values of the first items of those names.
    unsigned long long next = 1;
    std::unordered_multimap<std::size_t, dictionary_t> values;
  };

  const array_t& mItems;
  std::unordered_map<std::string, std::size_t> mFirst;
  std::unordered_map<std::string, Numbered> mNumbered;
};

array_t ChangeUserPresets(const std::u16string& userFile, const string_t& userCategoryName,
                          const std::function<void(array_t&)>& change,
                          const std::function<void()>& reportSaveFailure,
                          PresetFileSystem& fileSystem) {
  return UpdatePresetFile(userFile, EmptyUserPresetSet(userCategoryName), change, reportSaveFailure,
                          fileSystem);
}

// As ChangeUserPresets, for the items of the user category.
array_t ChangeUserItems(const std::u16string& userFile, const string_t& userCategoryName,
                        const std::function<void(array_t&)>& change,
                        const std::function<void()>& reportSaveFailure,
                        PresetFileSystem& fileSystem) {
  return ChangeUserPresets(
      userFile, userCategoryName,
      [&](array_t& set) {
        auto& user = *set[0].get_if<dictionary_t>();
        array_t items = ItemsOf(user);
        change(items);
        user["items"_name] = std::move(items);
      },
      reportSaveFailure, fileSystem);
}

}  // namespace

void MergePresetItems(array_t& target, const array_t& source) {
  TakenNames taken(target);
  for (const any_regular_t& entry : source) {
    const auto& item = entry.cast<dictionary_t>();
    const string_t name = NameOf(item);
    const dictionary_t value = ValueOf(item);
    const dictionary_t* found = taken.Find(name);
    if (!found) {
      target.push_back(item);
      taken.Appended();
      continue;
    }
    if (ValueOf(*found) == value) continue;
    if (std::optional<string_t> free = taken.FreeNumberedName(name, value)) {
      dictionary_t renamed;
      renamed["name"_name] = std::move(*free);
      renamed["value"_name] = value;
      target.push_back(std::move(renamed));
      taken.Appended();
    }
  }
}

void MergePresetCategories(array_t& target, const array_t& source) {
  for (const any_regular_t& entry : source) {
    const auto& category = entry.cast<dictionary_t>();
    const auto match = std::find_if(target.begin(), target.end(), [&](const any_regular_t& other) {
      const auto& existing = other.cast<dictionary_t>();
      return NameOf(existing) == NameOf(category) ||
             (IsUserCategory(existing) && IsUserCategory(category));
    });
    if (match == target.end()) {
      target.push_back(category);
      continue;
    }
    auto& existing = *match->get_if<dictionary_t>();
    array_t items = ItemsOf(existing);
    MergePresetItems(items, ItemsOf(category));
    existing["items"_name] = std::move(items);
  }
}

array_t AppendPresetFile(const std::u16string& userFile, const std::u16string& appended,
                         const string_t& userCategoryName,
                         const std::function<void()>& reportLoadFailure,
                         const std::function<void()>& reportSaveFailure,
                         PresetFileSystem& fileSystem) {
  const array_t source = ReadPresetFile(appended);
  if (source.empty()) {
    if (reportLoadFailure) reportLoadFailure();
    return LoadUserPresetSet(userFile, userCategoryName);
  }
  return ChangeUserPresets(
      userFile, userCategoryName, [&](array_t& set) { MergePresetCategories(set, source); },
      reportSaveFailure, fileSystem);
}

array_t StoreUserPreset(const std::u16string& userFile, const dictionary_t& preset,
                        const string_t& userCategoryName,
                        const std::function<void()>& reportSaveFailure,
                        PresetFileSystem& fileSystem) {
  const auto store = [&](array_t& items) {
    const string_t name = NameOf(preset);
    const auto same = std::find_if(items.begin(), items.end(), [&](const any_regular_t& item) {
      return NameOf(item.cast<dictionary_t>()) == name;
    });
    if (same == items.end()) {
      items.push_back(preset);
    } else {
      *same = preset;
    }
  };
  return ChangeUserItems(userFile, userCategoryName, store, reportSaveFailure, fileSystem);
}

array_t DeleteUserPreset(const std::u16string& userFile, const dictionary_t& preset,
                         const string_t& userCategoryName,
                         const std::function<void()>& reportSaveFailure,
                         PresetFileSystem& fileSystem) {
  const auto remove = [&](array_t& items) {
    const auto found = std::find(items.begin(), items.end(), any_regular_t(preset));
    if (found != items.end()) items.erase(found);
  };
  return ChangeUserItems(userFile, userCategoryName, remove, reportSaveFailure, fileSystem);
}

}  // namespace qelvesklumo::presets
