// The mode switcher's menus: that of its glyph, and that of an item.

#include <qelvesklumo/controls/UI_ModeSwitcher.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/string/Strings.h>
#include <qelui/dialogs/ContextMenu.h>

#include <stdexcept>
#include <string>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using namespace tamrel::literals;

}  // namespace

namespace {

qelcore::UTF16String NameOf(const tamrel::dictionary_t& entry) {
  const auto& name = tamrel::dictionary_get(entry, "name"_name).cast<tamrel::string_t>();
  return qelcore::string::UTF8to16({name.c_str(), name.size()});
}

// An action without an "enabled" entry counts as enabled; just an entry that is there and false
// greys its row.
bool IsEnabled(const tamrel::dictionary_t& action) {
  const auto* enabled = tamrel::find_value(action, "enabled"_name);
  return !enabled || enabled->cast<bool>();
}

}  // namespace

// Rows and choices grow in step, one choice to a row, because RunMenu uses the index of the chosen
// row to find its choice. A separator therefore takes an empty function.
void UI_ModeSwitcher::DoExtendedOptionsMenu(qelui::PointF32 point) {
  ItemModel rows;
  std::vector<std::function<void()>> choices;
  std::vector<ItemPath> checked;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(mItemSet.size()); ++i) {
    // The items that the bar cannot show stand apart.
    if (i >= 1 && i - 1 == mLastVisibleIndex) {
      // With five items and mLastVisibleIndex 2, the separator comes in at i == 3 as row 3, and
      // item 3 becomes row 4. That is why the check marks use the row count and not i. The test
      // for i >= 1 keeps a separator from opening the menu when mLastVisibleIndex is -1.
      rows.Append({});
      choices.emplace_back();
    }
    // Every item whose value is the bar's is checked; an item without a value has no place here.
    if (GetItemValue(i) == mValue) checked.push_back({rows.GetRowCount()});
    rows.Append({.text = NameOf(mItemSet[i].cast<tamrel::dictionary_t>())});
    // The modifier keys are read when the choice runs, not when the menu is built.
    choices.emplace_back([this, i] { ChooseItem(i, qelui::utility::GetCurrentModKeys()); });
  }
  if (!mActions.empty()) {
    rows.Append({});
    choices.emplace_back();
    // The bar's own actions concern no single item, so DoAction gets null and leaves out the
    // "item" parameter.
    AddActionsToMenu(rows, choices, mActions, nullptr);
  }
  if (rows.GetRowCount() == 0) return;

  mExtendedOptionsToolTipView->SetDownState(true);
  RunMenu(point, rows, choices, checked);
  mExtendedOptionsToolTipView->SetDownState(false);
}

void UI_ModeSwitcher::DoItemContextMenu(qelui::PointF32 point, std::int32_t item_index) {
  QEL_ASSERT((item_index >= 0) && (item_index < (std::int32_t)mItemSet.size()));
  if (item_index < 0 || static_cast<std::size_t>(item_index) >= mItemSet.size()) return;
  const std::int32_t index = item_index;
  const auto& item = mItemSet[index].cast<tamrel::dictionary_t>();
  const ValueType* value = tamrel::find_value(item, "value"_name);
  const auto* own = tamrel::find_value(item, "actions"_name);
  // An "actions" entry that holds something other than an array is treated like a missing one.
  const tamrel::array_t* actions = own ? own->get_if<tamrel::array_t>() : nullptr;
  // A lone item has nothing to change places with, so the section of items needs at least two.
  const bool insertSection = mItemSet.size() > 1;

  ItemModel rows;
  std::vector<std::function<void()>> choices;
  const auto separate = [&] {
    rows.Append({});
    choices.emplace_back();
  };
  if (actions && !actions->empty()) {
    AddActionsToMenu(rows, choices, *actions, value);
    // A separator is added only when another section follows, so the menu doesn't end in one.
    if (!mContextualActions.empty() || insertSection) separate();
  }
  if (!mContextualActions.empty()) {
    AddActionsToMenu(rows, choices, mContextualActions, value);
    if (insertSection) separate();
  }
  if (insertSection) {
    if (!mInsertHeaderName.empty()) {
      rows.Append({.text = mInsertHeaderName, .disabled = true});
      // The header is a row too and needs its empty choice, or the choices below it would be off
      // by one.
      choices.emplace_back();
    }
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(mItemSet.size()); ++j) {
      rows.Append({.text = u"   " + NameOf(mItemSet[j].cast<tamrel::dictionary_t>()),
                   .disabled = j == index});
      // In the menu of item 2 of four, the row of item 0 calls MoveItem(0, 2), while the row of
      // item 2 itself is disabled.
      choices.emplace_back([this, j, index] { MoveItem(j, index); });
    }
  }
  if (rows.GetRowCount() != 0) RunMenu(point, rows, choices, std::span<const ItemPath>{});
}

void UI_ModeSwitcher::AddActionsToMenu(ItemModel& rows, std::vector<std::function<void()>>& choices,
                                       const tamrel::array_t& actions, const ValueType* item) {
  for (const tamrel::any_regular_t& element : actions) {
    const auto& action = element.cast<tamrel::dictionary_t>();
    rows.Append({.text = NameOf(action), .disabled = !IsEnabled(action)});
    std::optional<ValueType> itemValue;
    if (item) itemValue = *item;
    // The action and the item's value are captured as copies, so the choice doesn't point into
    // arrays that may be replaced while the menu is open. The empty optional stands for an item
    // without a value and becomes null again for DoAction.
    choices.emplace_back(
        [this, action, itemValue] { DoAction(action, itemValue ? &*itemValue : nullptr); });
  }
}

void UI_ModeSwitcher::RunMenu(qelui::PointF32 point, const ItemModel& rows,
                              const std::vector<std::function<void()>>& choices,
                              std::span<const ItemPath> checked) {
  // The reference keeps the control alive while the menu runs and the choice is carried out, as
  // mArraysVersion and the captured this are used after the menu closes.
  const auto self = UI_Retain();
  const std::uint32_t version = mArraysVersion;
  const ItemPath chosen =
      qelui::dialogs::RunContextMenu(this, rows, UI_LocalToGlobalF(point), checked);
  // What the rows stood for may have been replaced while the menu was open.
  if (chosen.empty() || version != mArraysVersion) return;
  // Separators and the header have an empty function and do nothing here; at() throws if the rows
  // and choices are out of step.
  if (const auto& choice = choices.at(chosen.front())) choice();
}

// The handler gets the action's name and a dictionary with "item" and "value", each present only
// if there is one to pass.
void UI_ModeSwitcher::DoAction(const tamrel::dictionary_t& action, const ValueType* item) {
  tamrel::dictionary_t parameters;
  if (item) parameters["item"_name] = *item;
  if (const auto* value = tamrel::find_value(action, "value"_name)) {
    parameters["value"_name] = *value;
  }
  const tamrel::name_t name = tamrel::dictionary_get(action, "action"_name).cast<tamrel::name_t>();
  if (mActionHandler) mActionHandler(name, tamrel::any_regular_t(std::move(parameters)));
}

}  // namespace qelvesklumo::controls
