#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

// "items": the entries of popups, bars, lists, menus and switchers, read in one place. Each element
// is a dictionary; what a row shows goes into the toolkit's ItemModel, and what the widget does
// with it (its value, and the keys of its own) stays with the widget's adapter.
namespace qelvesklumo {

// How a widget reads the dictionaries of its entries.
struct ItemRules {
  // A "name" that is absent or no string throws bad_cast where it is required, and gives no text
  // where it is not.
  bool nameRequired = true;
  // Where no name is required: a "name" that is there but no string throws bad_cast all the same,
  // where otherwise it gives no text.
  bool nameTyped = false;
  // "$$$/" keys in the name are translated.
  bool localize = true;
  // The key of the row's picture: "icon" takes a string or a name, "none" being no icon; "image"
  // only a string. Empty for none.
  name_t picture;
  // "color": a swatch of "r", "g", "b" and perhaps "a", in place of the picture.
  bool color = false;
  // Where not empty, an element without "value" gets no entry, and this assertion is reported;
  // where empty, such an element gets an entry whose value is empty.
  std::string_view missingValue;
  // The key of the rows below each row, an array of elements like the others; empty for a flat
  // list. A value there of another type gives no rows.
  name_t children;
  // Whether each entry keeps its element, for a widget that reads keys of its own there.
  bool keepElement = true;
};

// One element of "items".
struct ItemEntry {
  // What the control shows of it. Its text is empty where the element has none.
  qelui::controls::ItemData row;
  // Its "value", or the empty value.
  any_regular_t value;
  // The whole element, a dictionary, for the keys that only one widget reads; empty where the rules
  // keep no elements. Copies of the element share its dictionary.
  any_regular_t element;
  // Where the rules read rows below rows: the index of the entry above this one, or -1 for a top
  // row. An entry comes before those below it, and these before its next sibling.
  int parent = -1;

  const dictionary_t& GetItem() const { return element.cast<dictionary_t>(); }
};

// The entries of one widget, in the order of their elements.
class ItemList {
 public:
  ItemList() = default;
  ItemList(const array_t& items, const ItemRules& rules) { Assign(items, rules); }

  // Replaces the entries with those of `items`. An element that throws (bad_cast, for one that is
  // no dictionary or has no name that the rules require) leaves the entries before it.
  void Assign(const array_t& items, const ItemRules& rules);

  const std::vector<ItemEntry>& GetEntries() const { return mEntries; }
  int GetCount() const { return static_cast<int>(mEntries.size()); }
  bool IsEmpty() const { return mEntries.empty(); }
  // Null if there is no such entry.
  const ItemEntry* GetEntry(int index) const;
  // The first entry whose value is `value`, of the same type.
  std::optional<int> Find(const any_regular_t& value) const;

  // What the control shows: the rows, in order.
  std::vector<qelui::controls::ItemData> GetRows() const;
  // The same, moved out for a control that keeps them: the entries keep their values and elements.
  std::vector<qelui::controls::ItemData> TakeRows();
  // Gives `model` these rows in place of its own, in one change.
  void FillModel(qelui::controls::ItemModel& model) const;

 private:
  std::vector<ItemEntry> mEntries;
};

// Reads the elements of `items` as `rules` say, and the rows below them, in the order of the
// entries of an ItemList, and hands each entry to `take` as it is read: for a widget that keeps
// what it needs of them its own way. `check`, where given, sees each element's "value", or null, as
// soon as the rule of a missing value has passed it and before its name is read. Throws as
// ItemList::Assign does.
void ReadItems(const array_t& items, const ItemRules& rules,
               const std::function<void(ItemEntry&&)>& take,
               const std::function<void(const any_regular_t*)>& check = {});

// Reads one element as `rules` say. Throws bad_cast for an element that is no dictionary, and
// where the rules require a name and there is no string.
ItemEntry ReadItem(const any_regular_t& element, const ItemRules& rules);

// Where the cell that a parameter of entries names is looked for.
struct EntryCell {
  CellSheet rule = CellSheet::kPropertyModel;
  // A cell that the rule finds in no sheet's outputs is then not followed; otherwise it throws
  // std::logic_error.
  bool mayBeMissing = false;
};

// Follows the widget's "items": an array is passed once, at once; the name of a cell of the
// property model is followed, and its every value passed, as long as `ties` lives (a value that is
// no array throws bad_cast from the update that brought it). A parameter of another type is
// reported with the assertion `wrongType`, from `location`, and the place of the widget in its
// script; the widget goes on without entries. Answers the cell that is followed, or the empty name.
name_t FollowItems(AdapterTies& ties, const WidgetRequest& request,
                   std::function<void(const array_t&)> follow, std::string_view wrongType = {},
                   std::source_location location = std::source_location::current());
// As FollowItems, for entries under another key, whose cell `cell` finds.
name_t FollowEntries(AdapterTies& ties, const WidgetRequest& request, name_t key,
                     std::function<void(const array_t&)> follow, std::string_view wrongType = {},
                     EntryCell cell = {},
                     std::source_location location = std::source_location::current());

// An assertion with `message` that also shows where in its script the widget is.
void AssertAtWidget(const WidgetRequest& request, std::string_view condition,
                    std::string_view message,
                    std::source_location location = std::source_location::current());

}  // namespace qelvesklumo
