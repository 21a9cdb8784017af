/*
 * Script arrays of dictionaries become entries that pair what a control shows with what its
 * adapter keeps. Each element takes the same path: one walk finds its keys, the rules check its
 * name, and then an entry is filled. ReadItems runs that path over whole arrays and the rows below
 * them, and ItemList collects what it hands out. FollowEntries brings in the arrays, either at
 * once from a literal or through a cell that is followed while the ties live.
 */
#include <qelvesklumo/view/widget/ItemReader.h>

#include <qelcore/config/Localizer.h>
#include <qelcore/debug/Assert.h>
#include <qelcore/string/Strings.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace qelvesklumo {
namespace {

using qelcore::config::Localizer;
using qelui::controls::ItemData;
using qelui::paint::ColorRGBA;

const string_t* StringAt(const dictionary_t& item, name_t key) {
  const any_regular_t* value = find_value(item, key);
  return value ? value->get_if<string_t>() : nullptr;
}

// The view points into the item's own string or name, so it is converted before returning.
qelcore::UTF16String ReadPicture(const dictionary_t& item, name_t key) {
  if (!key) return {};
  std::string_view picture;
  if (const string_t* text = StringAt(item, key)) {
    picture = text->view();
  } else if (const auto* name = key == "icon"_name ? tamrel::get_if<name_t>(item, key) : nullptr) {
    picture = name->view();
  }
  // Applies to the string "none" as well as to the name; under "image" the same text is an
  // ordinary picture name.
  if (key == "icon"_name && picture == "none") return {};
  return qelcore::string::UTF8to16(picture);
}

std::optional<ColorRGBA> ReadColor(const dictionary_t& item) {
  const auto* parts = tamrel::get_if<dictionary_t>(item, "color"_name);
  if (!parts) return std::nullopt;

  ColorRGBA color;
  // The result is ignored because alpha is optional, while a color that lacks "r", "g" or "b" is
  // dropped as a whole.
  get_value(*parts, "a"_name, color.alpha);
  const bool complete = get_value(*parts, "r"_name, color.red) &&
                        get_value(*parts, "g"_name, color.green) &&
                        get_value(*parts, "b"_name, color.blue);
  return complete ? std::optional(color) : std::nullopt;
}

// What every entry reads of its element, found in one walk over its keys rather than a lookup
// each: a list of many rows reads many small dictionaries once.
struct ItemKeys {
  // Both point into the element's dictionary, so they hold only while the element is alive and
  // unchanged.
  const any_regular_t* name = nullptr;
  const any_regular_t* value = nullptr;
};

// Throws bad_cast where the element is no dictionary.
ItemKeys FindKeys(const any_regular_t& element) {
  ItemKeys keys;
  for (const auto& [key, value] : element.cast<dictionary_t>()) {
    if (key == "name"_name) {
      keys.name = &value;
    } else if (key == "value"_name) {
      keys.value = &value;
    }
  }
  return keys;
}

// The name of an element, or null where it has none that is a string. Throws bad_cast where the
// rules refuse its name.
const string_t* CheckItem(const ItemKeys& keys, const ItemRules& rules) {
  const any_regular_t* given = keys.name;
  const string_t* name = given ? given->get_if<string_t>() : nullptr;
  // A "name" of 5 throws if names are required or typed, and otherwise gives null. An absent name
  // throws only if it is required; the empty value then stands in for it, so that the cast fails
  // in the same way.
  if (!name && (rules.nameRequired || (given && rules.nameTyped))) {
    (void)(given ? *given : any_regular_t()).cast<string_t>();  // Throws bad_cast.
  }
  return name;
}

// The localizer of the names, where the rules localize them: fetched once for all the items that
// are read together.
std::shared_ptr<const Localizer> LocalizerFor(const ItemRules& rules) {
  return rules.localize ? Localizer::Get() : nullptr;
}

// Fills a new entry from an element whose keys CheckItem has passed; `localizer` translates its
// name, unless it is null.
void FillEntry(ItemEntry& entry, const any_regular_t& element, const ItemKeys& keys,
               const string_t* name, const ItemRules& rules, const Localizer* localizer) {
  const auto& item = element.cast<dictionary_t>();
  if (name) {
    entry.row.text = localizer ? qelcore::config::Localize(*localizer, name->view())
                               : qelcore::string::UTF8to16(name->view());
  }
  if (rules.picture) entry.row.iconName = ReadPicture(item, rules.picture);
  if (rules.color) entry.row.color = ReadColor(item);
  if (keys.value) entry.value = *keys.value;
  if (rules.keepElement) entry.element = element;
}

}  // namespace

// Applies neither `missingValue` nor `children`: an element without "value" still gives an entry,
// and the parent stays -1.
ItemEntry ReadItem(const any_regular_t& element, const ItemRules& rules) {
  const ItemKeys keys = FindKeys(element);
  ItemEntry entry;
  // The temporary shared pointer lasts until the end of this statement, which keeps the raw
  // localizer pointer valid throughout FillEntry.
  FillEntry(entry, element, keys, CheckItem(keys, rules), rules, LocalizerFor(rules).get());
  return entry;
}

void ReadItems(const array_t& items, const ItemRules& rules,
               const std::function<void(ItemEntry&&)>& take,
               const std::function<void(const any_regular_t*)>& check) {
  int count = 0;
  // Held here for the whole walk, since FillEntry is given only a raw pointer.
  const std::shared_ptr<const Localizer> localizer = LocalizerFor(rules);
  // A lambda cannot name itself, so it receives itself as `self` to go down into the rows below.
  const auto read = [&](const auto& self, const array_t& elements, int parent) -> void {
    for (const any_regular_t& element : elements) {
      const ItemKeys keys = FindKeys(element);
      // Skipping comes before the count, so the indexes stay without gaps. The rows below a
      // skipped element are skipped with it.
      if (!rules.missingValue.empty() && !keys.value) {
        qelcore::debug::DoSimpleAssert("value", rules.missingValue);
        continue;
      }
      if (check) check(keys.value);
      const string_t* name = CheckItem(keys, rules);
      ItemEntry entry;
      FillEntry(entry, element, keys, name, rules, localizer.get());
      entry.parent = parent;
      // Numbered before its children are read, so they can refer to it. For A with children B and
      // C, followed by D, the indexes are 0 to 3 and the parents -1, 0, 0, -1.
      const int index = count++;
      take(std::move(entry));
      if (!rules.children) continue;
      if (const auto* rows =
              tamrel::get_if<array_t>(element.cast<dictionary_t>(), rules.children)) {
        self(self, *rows, index);
      }
    }
  };
  read(read, items, -1);
}

void ItemList::Assign(const array_t& items, const ItemRules& rules) {
  mEntries.clear();
  // Counts the top rows only; rows below them may still make the vector grow.
  mEntries.reserve(items.size());
  ReadItems(items, rules, [this](ItemEntry&& entry) { mEntries.push_back(std::move(entry)); });
}

// An index of -1 gives null, so the `parent` of a top row can be passed in as it is. The pointer
// lasts until the next Assign.
const ItemEntry* ItemList::GetEntry(int index) const {
  return index >= 0 && index < GetCount() ? &mEntries[static_cast<std::size_t>(index)] : nullptr;
}

// Child rows are searched too, and the index counts them, so it fits GetEntry.
std::optional<int> ItemList::Find(const any_regular_t& value) const {
  const auto found = std::ranges::find(mEntries, value, &ItemEntry::value);
  if (found == mEntries.end()) return std::nullopt;
  return static_cast<int>(found - mEntries.begin());
}

std::vector<ItemData> ItemList::GetRows() const {
  std::vector<ItemData> rows;
  rows.reserve(mEntries.size());
  for (const ItemEntry& entry : mEntries) {
    rows.push_back(entry.row);
  }
  return rows;
}

std::vector<ItemData> ItemList::TakeRows() {
  std::vector<ItemData> rows;
  rows.reserve(mEntries.size());
  for (ItemEntry& entry : mEntries) {
    rows.push_back(std::move(entry.row));
    // Leaves a definite blank row rather than a moved-from one. A second call returns as many
    // rows, all blank.
    entry.row = {};
  }
  return rows;
}

void ItemList::FillModel(qelui::controls::ItemModel& model) const { model.Reset(GetRows()); }

name_t FollowItems(AdapterTies& ties, const WidgetRequest& request,
                   std::function<void(const array_t&)> follow, std::string_view wrongType,
                   std::source_location location) {
  return FollowEntries(ties, request, "items"_name, std::move(follow), wrongType, {}, location);
}

name_t FollowEntries(AdapterTies& ties, const WidgetRequest& request, name_t key,
                     std::function<void(const array_t&)> follow, std::string_view wrongType,
                     EntryCell cell, std::source_location location) {
  const any_regular_t* items = find_value(request.params, key);
  // An absent or empty parameter counts as having no entries and is not reported.
  if (!items || items->empty()) return {};
  if (const auto* literal = items->get_if<array_t>()) {
    follow(*literal);
    return {};
  }
  if (const auto* name = items->get_if<name_t>()) {
    if (!cell.mayBeMissing) {
      FollowCell<array_t>(ties, request, cell.rule, *name, std::move(follow));
      return *name;
    }
    // The empty name tells the caller that nothing is followed, just as it does for a literal
    // array.
    return FollowCellIfAny<array_t>(ties, request, cell.rule, *name, std::move(follow)) ? *name
                                                                                        : name_t();
  }
  if (!wrongType.empty()) AssertAtWidget(request, "false", wrongType, location);
  return {};
}

// `location` defaults at the outermost call and is passed down from there, so the assertion points
// to the adapter rather than to this helper.
void AssertAtWidget(const WidgetRequest& request, std::string_view condition,
                    std::string_view message, std::source_location location) {
  std::ostringstream text;
  text << message << '\n';
  tamrel::format_stream_error_text(text, request.View().GetWidgetPosition());
  qelcore::debug::DoSimpleAssert(condition, text.view(), location);
}

}  // namespace qelvesklumo
