#include <qelvesklumo/presets/PresetMerge.h>

#include <qelvesklumo/presets/PresetFile.h>

#include <algorithm>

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

const dictionary_t* FindItem(const array_t& items, const string_t& name) {
  for (const any_regular_t& item : items) {
    const auto& dictionary = item.cast<dictionary_t>();
    if (NameOf(dictionary) == name) return &dictionary;
  }
  return nullptr;
}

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
  for (const any_regular_t& entry : source) {
    const auto& item = entry.cast<dictionary_t>();
    const string_t name = NameOf(item);
    const dictionary_t value = ValueOf(item);
    const dictionary_t* found = FindItem(target, name);
    if (!found) {
      target.push_back(item);
      continue;
    }
    if (ValueOf(*found) == value) continue;
    for (unsigned long long n = 1;; ++n) {
      const string_t candidate(name.str() + ' ' + std::to_string(n));
      const dictionary_t* taken = FindItem(target, candidate);
      if (taken && ValueOf(*taken) == value) break;
      if (!taken) {
        dictionary_t renamed;
        renamed["name"_name] = candidate;
        renamed["value"_name] = value;
        target.push_back(std::move(renamed));
        break;
      }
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
