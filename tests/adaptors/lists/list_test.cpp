/*
 * Tests the list widget between a bound cell and its items, in both directions: setting the cell
 * selects a row, and a click, a key or a typed letter sets the cell. Further tests replace the
 * items with faulty, mistyped, translated or missing ones, and check what is reported, which rows
 * remain and how large the list becomes. Many share one model and compare the selected row indices
 * with the cell's value. Indices count from 0 while the model's values start at 1, so value 2 is
 * row 1.
 */
#include <qelcore/config/Localizer.h>
#include <qelui/controls/UI_ListBox.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace test_support;
using qelui::controls::UI_ListBox;

// The cell starts at 2, so Banana, row 1, is selected as soon as a view opens; the expected rows
// below depend on this.
constexpr std::string_view kModel = R"(
    interface:
      pick: 2;
      items: [{name: "Apple", value: 1}, {name: "Banana", value: 2}, {name: "Cherry", value: 3}];
    output: o <== pick;)";

// Gives row indices, not the values of the items.
UI_ListBox::Selection SelectionOf(const TestView& view) {
  return view.Control<UI_ListBox>("list").GetSelectedItems();
}

// Clicks 10 in from the row's left edge and halfway down it, so the row's height does not matter.
void ClickRow(const TestView& view, std::size_t row) {
  auto& list = view.Control<UI_ListBox>("list");
  const qelui::RectF32 frame = list.GetItemRect(row);
  Click(list, {.at = qelui::PointF32{frame.x + 10, frame.y + frame.height / 2}});
}

TEST(List, TheCellSelectsARowAndChoosingARowSetsTheCell) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{1});

  ClickRow(view, 0);
  EXPECT_EQ(view.Cell("pick"), 1);
  // Keys go to the control with the focus. End then chooses the last row, Cherry, and the letter b
  // chooses Banana.
  Focus(view.Control("list"));
  PressKey(Qt::Key_End);
  EXPECT_EQ(view.Cell("pick"), 3);
  Type("b");
  EXPECT_EQ(view.Cell("pick"), 2);

  // The other direction: the cell changes and the selection has to follow.
  view.Set("pick", 1);
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{0});
  {
    const ExpectedReports expected{"Invalid Value, not a valid item value in the list"};
    view.Set("pick", 7);
  }
  // No row has the value 7, so Apple, chosen by the 1 before it, stays selected.
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{0});
}

// Each value that no row has, the empty one among them, is one report of the same text, and the
// row stays selected.
// A list reads "set_default_focus" but not "wants_focus": Tab reaches it either way.
// A row that the list did not make, which a host may add to its list box, has no value to set.
TEST(List, ARowWithoutAnItemIsReportedAndSetsNothing) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  view.Control<UI_ListBox>("list").AppendItem(u"Extra");
  {
    // The items made rows 0 to 2, and the added row has index 3. End selects it, 3 < 3 fails and
    // is reported, and the cell keeps its 2.
    const ExpectedReports expected{"*(itemSet.begin()) < mItemsList.size()"};
    Focus(view.Control("list"));
    PressKey(Qt::Key_End);
  }
  EXPECT_EQ(view.Cell("pick"), 2);
}

TEST(List, TakesTheKeyboardWhateverWantsFocusSays) {
  TestView view(R"(
    interface:
      pick: 2; text: "";
      items: [{name: "Apple", value: 1}, {name: "Banana", value: 2}];
    output: o <== pick;)",
                "edit_text(identifier: 'before', bind: @text);"
                "list(identifier: 'list', bind: @pick, items: @items, wants_focus: false);");
  // The text field gives Tab a place to start from, so a single press has to land in the list.
  Focus(view.Control("before"));
  view.Press(Qt::Key_Tab);
  EXPECT_TRUE(view.HasFocus("list"));
}

TEST(List, AValueThatNoRowHasIsReportedOnceAndKeepsTheSelection) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  // Even rounds start with the cell at 2 (row 1) and odd ones with 3 (row 2), as the last line of
  // each round sets it. Repeating shows that the reports do not add up: each round has exactly
  // one.
  for (int round = 0; round != 10; ++round) {
    SCOPED_TRACE(round);
    {
      const ExpectedReports expected{"Invalid Value, not a valid item value in the list"};
      // A default-made value is the empty one. The cell takes it, although the list has no row to
      // show for it.
      view.Set("pick", tamrel::any_regular_t());
      EXPECT_EQ(expected.Count(), 1);
      for (const std::string& report : expected.Reports()) {
        EXPECT_EQ(report.find("\"false\""), std::string::npos) << report;
      }
    }
    EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{round % 2 == 0 ? 1u : 2u});
    EXPECT_TRUE(view.Cell("pick").empty());
    view.Set("pick", round % 2 == 0 ? 3 : 2);
  }
}

TEST(List, NewItemsKeepTheValueShownLastWithoutSettingTheCell) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  // Banana moves from row 1 to row 0, and the selection follows the value, not the index.
  view.Set("items", Value("[{name: 'Banana', value: 2}, {name: 'Date', value: 4}]"));
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{0});
  // With Banana gone nothing is selected. That must not pass for a choice by the user, or the cell
  // would lose its 2.
  view.Set("items", Value("[{name: 'Date', value: 4}]"));
  EXPECT_TRUE(SelectionOf(view).empty());
  EXPECT_EQ(view.Cell("pick"), 2);

  // A row for an earlier value that matched nothing comes back selected.
  view.Set("items", Value("[{name: 'Date', value: 4}, {name: 'Banana', value: 2}]"));
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{1});
}

TEST(List, RowsAndValuesStayTogetherWhenAnItemIsFaulty) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  {
    // The item without a value gets no row. If it got one, Banana would be row 2, and choosing a
    // row could set the value of its neighbour.
    const ExpectedReports expected{"Every item must have a value"};
    view.Set("items",
             Value("[{name: 'Apple', value: 1}, {name: 'None'}, {name: 'Banana', value: 2}]"));
  }
  auto& list = view.Control<UI_ListBox>("list");
  ASSERT_EQ(list.GetItemCount(), 2u);
  EXPECT_EQ(list.GetItemText(1), u"Banana");
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{1});

  // The second item has no name, so reading stops there with an exception. Apple, read before it,
  // stays as the only row.
  EXPECT_THROW(view.Set("items", Value("[{name: 'Apple', value: 1}, {value: 3}]")), std::exception);
  EXPECT_EQ(list.GetItemCount(), 1u);
  // The row that was kept still belongs to its value: 1 selects row 0.
  view.Set("pick", 1);
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{0});
}

TEST(List, ValuesOfAnotherTypeAreEachReportedAndTheValueShownFindsItsRows) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  {
    const ExpectedReports reports{ExpectedReports::RecordAll{}};
    // The first item's number sets the type. The string and the name differ from it and are
    // reported, but C is not; comparing each item with the one before would report C too and make
    // three. All four items become rows, and value 2 is in rows 0 and 2.
    view.Set("items", Value("[{name: 'A', value: 2}, {name: 'B', value: 'two'}, "
                            "{name: 'C', value: 2}, {name: 'D', value: @two}]"));
    EXPECT_EQ(std::ranges::count_if(reports.Reports(),
                                    [](const std::string& report) {
                                      return report.find("Types of all item values must be same") !=
                                             std::string::npos;
                                    }),
              2);
    // The total equals the count above, so nothing else was reported.
    EXPECT_EQ(reports.Count(), 2);
  }
  // Each row of the value is selected in turn, as the value comes back: the last one stays.
  EXPECT_EQ(SelectionOf(view), UI_ListBox::Selection{2});
  // Selecting the matching rows one after another leaves the cell as it was.
  EXPECT_EQ(view.Cell("pick"), 2);
  EXPECT_EQ(view.Control<UI_ListBox>("list").GetItemCount(), 4u);
}

// Each item's value is checked as the item is read, before its name: the reports come in the
// order of the items, and one of an item whose name then fails comes too.
TEST(List, AValueOfAnotherTypeIsReportedWhereItsItemIs) {
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  const ExpectedReports reports{ExpectedReports::RecordAll{}};
  // B is reported for its type but becomes a row; C is reported for having no value and is
  // skipped. The fourth item is reported for its type, then its name, a number, throws. E is never
  // reached, or its missing value would make a fourth report. That leaves two rows, A and B.
  EXPECT_THROW(view.Set("items", Value("[{name: 'A', value: 2}, {name: 'B', value: 'two'}, "
                                       "{name: 'C'}, {name: 3, value: false}, {name: 'E'}]")),
               tamrel::bad_cast);
  // Stops the test on a wrong count, because the checks below index the reports.
  ASSERT_EQ(reports.Count(), 3);
  const auto says = [&](int report, std::string_view text) {
    return reports.Reports()[static_cast<std::size_t>(report)].find(text) != std::string::npos;
  };
  EXPECT_TRUE(says(0, "Types of all item values must be same"));
  EXPECT_TRUE(says(1, "Every item must have a value"));
  EXPECT_TRUE(says(2, "Types of all item values must be same"));
  EXPECT_EQ(view.Control<UI_ListBox>("list").GetItemCount(), 2u);
}

// The host's localizer translates the name of every row, and a name that it does not know stays.
TEST(List, TheHostsLocalizerTranslatesEachRowsName) {
  // An empty answer means that the key is unknown, and the list then shows the name itself, as for
  // Banana. The key is the whole name, including "=Apple".
  struct French : qelcore::config::Localizer {
    qelcore::UTF16String GetLocalizedString(std::string_view key) const override {
      return key == "$$$/fruit/Apple=Apple" ? u"Pomme" : key == "Cherry" ? u"Cerise" : u"";
    }
  };
  const auto previous = qelcore::config::Localizer::Set(std::make_shared<French>());
  TestView view(kModel, "list(identifier: 'list', bind: @pick, items: @items);");
  view.Set("items", Value("[{name: '$$$/fruit/Apple=Apple', value: 1}, {name: 'Banana', value: 2},"
                          " {name: 'Cherry', value: 3}]"));
  // Put back before the rows are read and before any assertion can leave the test. The rows are
  // still French afterwards, so the names were translated when the items were read.
  qelcore::config::Localizer::Set(previous);
  const auto& list = view.Control<UI_ListBox>("list");
  ASSERT_EQ(list.GetItemCount(), 3u);
  EXPECT_EQ(list.GetItemText(0), u"Pomme");
  EXPECT_EQ(list.GetItemText(1), u"Banana");
  EXPECT_EQ(list.GetItemText(2), u"Cerise");
}

TEST(List, WithoutItemsItIsEmptyAndNeverSetsItsCell) {
  // The cell's 2 has no row in an empty list, so the report comes while the view opens and has to
  // be expected before that.
  const ExpectedReports expected{"Invalid Value"};
  TestView view(kModel, "list(identifier: 'list', bind: @pick);");
  auto& list = view.Control<UI_ListBox>("list");
  EXPECT_EQ(list.GetItemCount(), 0u);
  view.Click("list");
  EXPECT_EQ(view.Cell("pick"), 2);
  // The size of a list with neither items nor a given size.
  EXPECT_EQ(view.Frame("list").width, 50);
  EXPECT_EQ(view.Frame("list").height, 20);
}

TEST(List, ItsSizeComesFromItsItems) {
  const std::string items =
      "items: [{name: 'a', value: 1}, {name: 'bb', value: 2}, "
      "{name: 'ccc', value: 3}, {name: 'dddd', value: 4}]";
  TestView natural("", "list(identifier: 'list', " + items + ");");
  TestView lines("", "list(identifier: 'list', lines: 2, " + items + ");");
  TestView given("", "list(identifier: 'list', width: 90, height: 33, lines: 2, " + items + ");");
  TestView across("",
                  "list(identifier: 'list', orientation: 'horizontal', width: 90, " + items + ");");
  const qelui::RectI32 frame = natural.Frame("list");
  // The widest text and 8, and the frame that the list draws: no more.
  const auto& list = natural.Control<UI_ListBox>("list");
  float widest = 0;
  for (std::size_t row = 0; row != list.GetItemCount(); ++row) {
    widest = std::max(widest, list.GetTextWidth(row));
  }
  // The sum is rounded up to whole pixels: a widest text of 20.3 and a frame room of 2 would make
  // 30.3, so 31.
  EXPECT_EQ(frame.width, static_cast<int>(std::ceil(widest + 8 + list.GetFrameRoom())));
  SaveScreenshot(natural.Window(), "list");
  TestView fractional("", "list(identifier: 'list', width: 90.25, height: 40.5, " + items + ");");
  // Fractions of a given size round up too: 90.25 becomes 91 and 40.5 becomes 41.
  EXPECT_EQ(fractional.Frame("list").width, 91);
  EXPECT_EQ(fractional.Frame("list").height, 41);
  // Two lines are half of the four that the natural list shows, rounded up: a height of 81 would
  // give 41.
  EXPECT_EQ(lines.Frame("list").height, (frame.height + 1) / 2);
  EXPECT_EQ(given.Frame("list").width, 90);
  EXPECT_EQ(given.Frame("list").height, 33);
  // In a horizontal list the width given is measured across it, so 90 becomes the height.
  EXPECT_EQ(across.Frame("list").height, 90);

  // Laid out again, nothing moves.
  const qelui::RectI32 before = lines.Frame("list");
  lines.Resize(lines.Size());
  EXPECT_EQ(lines.Frame("list"), before);
}

TEST(List, OddSizesAndItemsAreHarmless) {
  // Covers the whole loop, not one set of parameters.
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  const std::string items = "items: [{name: 'a', value: 1}, {name: '', value: 2}]";
  for (const std::string parameters :
       {"lines: -3", "characters: -1000000000", "lines: 100000000", "width: -5, height: -5",
        "row_height: 0", "row_height: -4", "orientation: 'horizontal', characters: 3",
        "useCheckboxes: true"}) {
    SCOPED_TRACE(parameters);
    TestView view("", "list(identifier: 'list', " + parameters + ", " + items + ");");
    const qelui::RectI32 frame = view.Frame("list");
    EXPECT_GE(frame.width, 0);
    EXPECT_GE(frame.height, 0);
    // Holds even for a hundred million lines: the height is capped, not multiplied out.
    EXPECT_LE(frame.height, 10'000);
    // A click has to be harmless even where the rows or the list have no height.
    view.Click("list");
  }
}

}  // namespace
