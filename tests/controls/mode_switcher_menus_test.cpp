/*
 * Drives the two menus of a mode bar, the one behind its glyph and the one of a single item,
 * through real clicks. The fixture shows a bar 200 wide, too narrow for its four items, and
 * records each action that the bar hands to its handler. A test passes a callback that acts while
 * the menu is open; the callback has to be in place before the click that opens the menu. MenuRows
 * turns the open menu into strings, so that order, separators, checks and disabled rows can be
 * compared at once.
 */
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/controls/ModeSwitcherFixture.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using namespace tamrel::literals;
using namespace mode_samples;
using tamrel::any_regular_t;
using tamrel::array_t;
using tamrel::dictionary_t;

// The rows of the open menu: "-" for a separator, "(text)" if disabled and "*text" if checked.
std::vector<std::string> MenuRows() {
  std::vector<std::string> rows;
  // With no menu open the result is empty, so a comparison with expected rows fails instead of
  // crashing.
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return rows;
  for (const QAction* action : menu->actions()) {
    const std::string text = action->text().toStdString();
    // The first match wins: a row both disabled and checked reads "(text)", without a star.
    rows.push_back(action->isSeparator()  ? "-"
                   : !action->isEnabled() ? "(" + text + ")"
                   : action->isChecked()  ? "*" + text
                                          : text);
  }
  return rows;
}

array_t Actions(std::initializer_list<const char*> names) {
  array_t actions;
  for (const char* name : names) {
    // Each action's value is its place in the list, because size() is read before the push: for
    // "Refresh", "Sort" the values are 0 and 1.
    actions.push_back(dictionary_t{{"name"_name, tamrel::string_t(name)},
                                   {"action"_name, tamrel::name_t(name)},
                                   {"value"_name, static_cast<double>(actions.size())}});
  }
  return actions;
}

class ModeSwitcherMenus : public ModeSwitchers {
 protected:
  ModeSwitcherMenus() {
    mBar = Show(/*resizable=*/false, 200);
    // The handler captures this fixture, and keeps the parameters whole so that tests can compare
    // them exactly.
    mBar->SetActionHandler([this](tamrel::name_t action, const any_regular_t& parameters) {
      mActions.emplace_back(action, parameters);
    });
  }

  // Opens a menu, and has `user` act in it.
  void InGlyphMenu(std::function<void()> user) {
    // The answer must be waiting before the click, since callers read the rows and the results as
    // soon as this returns.
    const WhenModal answer(std::move(user));
    // The glyph fills the last 25 units of the bar, 175 to 200, so 190 lies on it.
    Click(mBar, {.at = qelui::PointF32{190, 15}});
  }
  void InItemMenu(std::int32_t index, std::function<void()> user) {
    const WhenModal answer(std::move(user));
    Click(mBar,
          {.at = mBar->GetItemRect(index).Center(), .button = qelui::ui::MouseButton::kSecondary});
  }

  UI_ModeSwitcherSharedPtr mBar;
  std::vector<std::pair<tamrel::name_t, any_regular_t>> mActions;
};

TEST_F(ModeSwitcherMenus, TheGlyphListsEveryItemTheHiddenApartAndThenTheActions) {
  const std::int32_t shown = mBar->GetLastVisibleIndex();
  // Gallery, item 3, must be hidden, or there would be no hidden group to set apart.
  ASSERT_LT(shown, 3);
  mBar->SetValue(any_regular_t(3.0));
  mBar->SetActions(Actions({"Refresh", "Sort"}));
  std::vector<std::string> rows;
  InGlyphMenu([&] {
    rows = MenuRows();
    ClickMenuEntry("Sort");
  });
  std::vector<std::string> expected{"Grid", "List", "Columns", "*Gallery", "-", "Refresh", "Sort"};
  // The separator goes in after the last visible item. If that is item 1, it lands at position 2:
  // Grid, List, "-", Columns, *Gallery.
  expected.insert(expected.begin() + shown + 1, "-");
  EXPECT_EQ(rows, expected);
  ASSERT_EQ(mActions.size(), 1U);
  EXPECT_EQ(mActions[0].first, tamrel::name_t("Sort"));
  // Sort is the second action, so its value is 1. An action from the glyph's menu names no item.
  EXPECT_EQ(mActions[0].second, any_regular_t(dictionary_t{{"value"_name, 1.0}}));

  // A hidden item can be chosen; it stays hidden.
  InGlyphMenu([] { ClickMenuEntry("Columns"); });
  EXPECT_EQ(mBar->GetValue(), any_regular_t(2.0));
  // The count is 1 although the value changed twice: SetValue from code doesn't count as a change,
  // a choice from the menu does.
  EXPECT_EQ(mChanges, 1);
  InGlyphMenu([] { PressKey(Qt::Key_Escape); });
  EXPECT_EQ(mChanges, 1);
}

TEST_F(ModeSwitcherMenus, TheGlyphChecksEveryItemOfTheBarsValueAndFailsOnAnItemWithoutOne) {
  array_t items = Items({"Grid", "List", "Columns"});
  // List and Columns now share the value 1, so both have to be checked.
  items[2] = Item("Columns", 1.0);
  mBar->SetItems(items);
  mBar->SetValue(any_regular_t(1.0));
  std::vector<std::string> rows;
  InGlyphMenu([&] {
    rows = MenuRows();
    PressKey(Qt::Key_Escape);
  });
  // Rows are counted, not compared as a list, because the separator's place depends on how many
  // items fit.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "*List"), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "*Columns"), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Grid"), 1);

  // SetItems accepts an item without a value; it is building the menu that fails.
  items[1] = dictionary_t{{"name"_name, tamrel::string_t("Loose")}};
  mBar->SetItems(items);
  const ExpectedReports expected{"assertion failed: item.count(key_value)"};
  // Called directly instead of through a click, so that the exception needn't pass through Qt's
  // event delivery.
  EXPECT_ANY_THROW(mBar->DoExtendedOptionsMenu({190, 15}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ModeSwitcherMenus, ReportTheMenuOfNoItemAndShowNothing) {
  const ExpectedReports expected{"item_index < (std::int32_t)mItemSet.size()"};
  // The items are 0 to 3, so 4 is the first index out of range.
  mBar->DoItemContextMenu({10, 10}, 4);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ModeSwitcherMenus, AnItemsMenuRunsActionsForItAndInsertsAnotherItemBeforeIt) {
  array_t items = kViews;
  // This is a copy, so it has to be put back into the array once it is changed.
  auto first = items[0].cast<dictionary_t>();
  first["actions"_name] = Actions({"Rename"});
  items[0] = first;
  mBar->SetItems(items);
  mBar->SetContextualActions(Actions({"Hide"}));
  mBar->SetContextualInsertHeaderName(u"Put here");
  int notices = 0;
  mBar->AddItemsChangedHandler([&](const auto&) { ++notices; });

  std::vector<std::string> rows;
  InItemMenu(0, [&] {
    rows = MenuRows();
    ClickMenuEntry("Hide");
  });
  // The item's own actions come first, then those shared by the items, then the places to insert.
  // Grid is disabled because it can't go before itself.
  EXPECT_EQ(rows, (std::vector<std::string>{"Rename", "-", "Hide", "-", "(Put here)", "(   Grid)",
                                            "   List", "   Columns", "   Gallery"}));
  ASSERT_EQ(mActions.size(), 1U);
  // The parameters carry the item as well as the action's value, unlike those from the glyph's
  // menu.
  EXPECT_EQ(mActions[0].second,
            any_regular_t(dictionary_t{{"item"_name, 0.0}, {"value"_name, 0.0}}));

  // Gallery, value 3, moves in front of List: 0, 1, 2, 3 becomes 0, 3, 1, 2. The single notice
  // also shows that running Hide gave none.
  InItemMenu(1, [] { ClickMenuEntry("   Gallery"); });
  EXPECT_EQ(ValuesOf(*mBar), (std::vector<double>{0, 3, 1, 2}));
  EXPECT_EQ(notices, 1);
}

TEST_F(ModeSwitcherMenus, IgnoreAChoiceWhoseRowsWereReplacedAndActionsWithoutAHandler) {
  mBar->SetActions(Actions({"Refresh"}));
  // The open menu still lists the old rows after SetItems, so "Grid" can be clicked though the bar
  // no longer has it.
  InGlyphMenu([this] {
    mBar->SetItems(Items({"Day", "Week"}));
    ClickMenuEntry("Grid");
  });
  EXPECT_TRUE(mBar->GetValue().empty());
  EXPECT_EQ(mChanges, 0);

  // The actions outlive SetItems, so Refresh is still offered; with no handler its click must do
  // nothing.
  mBar->SetActionHandler(nullptr);
  InGlyphMenu([] { ClickMenuEntry("Refresh"); });
  EXPECT_TRUE(mActions.empty());
}
}  // namespace
}  // namespace qelvesklumo::controls
