/*
 * Opens views with a `button_bar` and checks the link between its buttons, made from a list of
 * items, and the one cell that holds the choice. A click or an arrow key writes the item's value
 * to the cell, and a value written to the cell selects the button that has it. A value that no
 * button has raises an error and clears the selection. Several tests share `kModel` and `kLayout`,
 * so changing either affects their expected indexes and keys.
 */
#include <qelui/controls/UI_ButtonBar.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <gmock/gmock.h>

namespace {

using namespace test_support;
using qelui::controls::UI_ButtonBar;

// Three items make only two buttons: the middle one has neither a name nor an image. Button 1 is
// therefore 'C' with the value 3, and 2 is a value that no button can show.
constexpr std::string_view kModel = R"(
    interface:
      pick: 1;
      items: [{name: "A", value: 1}, {value: 2}, {name: "C", value: 3, alt: "Third"}];
    output: o <== pick;)";
// The ampersand makes Option+P the key that moves the focus into the bar, which the keyboard tests
// rely on.
constexpr std::string_view kLayout =
    "button_bar(identifier: 'bar', name: '&Pick:', bind: @pick, items: @items);";

TEST(ButtonBar, AButtonSendsItsValueByPointerAndByKeyboard) {
  TestView view(kModel, kLayout);
  auto& bar = view.Control<UI_ButtonBar>("bar");
  ASSERT_EQ(bar.ChildCount(), 2U);
  EXPECT_EQ(bar.GetSelection(), 0U);
  EXPECT_EQ(ToolTipOf(*bar.ChildGet(1)), "Third");

  Click(*bar.ChildGet(1));
  EXPECT_EQ(view.Cell("pick"), 3);
  // The click chose 3, so Left moves from button 1 to button 0, which sends its value 1 and takes
  // the focus.
  view.Press(Qt::Key_P, qelui::utility::kOptionKey);
  view.Press(Qt::Key_Left);
  EXPECT_EQ(view.Cell("pick"), 1);
  EXPECT_TRUE(bar.ChildGet(0)->UI_HasKeyboardFocus());
}

TEST(ButtonBar, AValueWithoutAButtonIsAnErrorThatItRecoversFrom) {
  TestView view(kModel, kLayout);
  const auto& bar = view.Control<UI_ButtonBar>("bar");
  {
    // The block ends the first expectation before the view is used again, so the successful `Set`
    // below runs with no report expected.
    const ExpectedReports expected{"No match found in model"};
    EXPECT_THROW(view.Set("pick", 2), std::exception);
  }
  EXPECT_EQ(bar.GetSelection(), std::nullopt);
  view.Set("pick", 1);
  EXPECT_EQ(bar.GetSelection(), 0U);

  const ExpectedReports expected{"No match found in model"};
  EXPECT_THROW(view.Set("pick", 2), std::exception);
  Click(*bar.ChildGet(0));
  EXPECT_EQ(view.Cell("pick"), 1) << "The button of the earlier value must send it again.";
}

TEST(ButtonBar, AFirstValueWithoutAButtonFailsTheViewAtTheWidgetInWords) {
  // Two reports come in turn: the item has no value, and then the cell's 0 finds no button.
  const ExpectedReports expected{"Every button must have a value", "No match found in model"};
  const std::string error = ErrorOfOpening("interface: v: 0;",
                                           "static_text(name: 'x'); button_bar(bind: @v, "
                                           "items: [{name: 'A'}]);");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "none of the buttons has as its \"value\"", error);
  // The message quotes the script, and the carets must come after the `static_text` call, which
  // places the error at the button bar.
  EXPECT_THAT(error,
              testing::ContainsRegex(R"(char [0-9]+: .*static_text\(name: 'x'\); .?\^\^\^)"));
}

// Only its buttons have tooltips, each from its own item.
TEST(ButtonBar, TakesNoTooltipOfItsOwn) {
  const TestView view(kModel,
                      "button_bar(identifier: 'bar', alt: 'All', bind: @pick, "
                      "items: @items);");
  const auto& bar = view.Control<UI_ButtonBar>("bar");
  EXPECT_EQ(ToolTipOf(*bar.ChildGet(0)), "");
  EXPECT_EQ(ToolTipOf(*bar.ChildGet(1)), "Third");
}

// A parameter of another type counts as absent; items that are no list make no buttons.
TEST(ButtonBar, ReadsAParameterOfAnotherTypeAsAbsent) {
  // Each extra parameter starts with a comma because it is appended to the call. Frame and button
  // count must both equal those of the bar without it.
  const auto shape = [](const std::string& parameters) {
    const TestView view(
        kModel, "button_bar(identifier: 'bar', bind: @pick, items: @items" + parameters + ");");
    return std::pair{view.Frame("bar"), view.Control<UI_ButtonBar>("bar").ChildCount()};
  };
  const auto plain = shape("");
  for (const char* parameters : {", is_vertical: 1", ", width_margin: 0 / 0",
                                 ", height_margin: 'wide'", ", hasSeparators: @no"}) {
    EXPECT_EQ(shape(parameters), plain) << parameters;
  }
  const TestView view(kModel, "button_bar(identifier: 'bar', items: 'A');");
  EXPECT_EQ(view.Control<UI_ButtonBar>("bar").ChildCount(), 0U);
}

// It reads "wants_focus" only: it never claims the first focus.
TEST(ButtonBar, TakesNoDefaultFocus) {
  const auto focused = [](const std::string& parameters) {
    const TestView view("interface: pick: 1; t: '';",
                        "edit_text(identifier: 'e', bind: @t); button_bar(identifier: 'bar', "
                        "bind: @pick, items: [{name: 'A', value: 1}]" +
                            parameters + ");");
    // A change of focus may still be waiting in the event queue, so the queue is emptied before
    // the focus is read.
    ProcessEvents();
    return view.Control<UI_ButtonBar>("bar").ChildGet(0)->UI_HasKeyboardFocus();
  };
  EXPECT_FALSE(focused(", set_default_focus: true"));
}

TEST(ButtonBar, NewItemsReplaceTheButtonsAndKeepTheChoice) {
  TestView view(kModel, kLayout);
  const auto& bar = view.Control<UI_ButtonBar>("bar");
  // The choice 1 belonged to button 0 and belongs to button 1 in the new list. The selection must
  // follow the value, not the index.
  view.Set("items", Value("[{name: 'A much longer one', value: 0}, {name: 'Kept', value: 1}]"));

  EXPECT_EQ(bar.ChildCount(), 2U);
  EXPECT_EQ(bar.GetSelection(), 1U);
  // The last button ends exactly at the bar's width, so the bar has grown with its longer text.
  EXPECT_EQ(bar.ChildGet(1)->UI_GetLocalRect(true).Right(), view.Frame("bar").width);
  EXPECT_LT(view.Frame("bar").Right(), view.Size().x);
}

TEST(ButtonBar, AChoiceMayReplaceTheButtonsAndKeepsTheFocus) {
  // `items` is computed from `pick`, so each choice renames the first item and replaces the
  // buttons while the key press is being handled. The second arrow key works only if the focus
  // survives that.
  TestView view(R"(interface: pick: 1;
                   output: items <== [{name: pick == 1 ? "On" : "Off", value: 1},
                                      {name: "Other", value: 2}];)",
                "checkbox();" + std::string(kLayout));
  view.Press(Qt::Key_P, qelui::utility::kOptionKey);
  view.Press(Qt::Key_Right);
  EXPECT_EQ(view.Cell("pick"), 2);
  view.Press(Qt::Key_Left);
  EXPECT_EQ(view.Cell("pick"), 1);

  Click(*view.Control<UI_ButtonBar>("bar").ChildGet(1));
  EXPECT_EQ(view.Cell("pick"), 2);
}

TEST(ButtonBar, AColumnOfPicturesKeepsItsWidthAndIsDisabledWithItsCell) {
  TestView view("interface: pick: 1; used: false; output: o <== used ? pick : 0;", R"(
      button_bar(identifier: 'bar', name: 'Pick:', bind: @pick, is_vertical: true,
                 horizontal: @align_fill,
                 items: [{image: 'menu', name: 'A name that is not shown', value: 1},
                         {image: 'menu', value: 2}]);
      placeholder(width: 300);)");
  auto& second = *view.Control<UI_ButtonBar>("bar").ChildGet(1);
  // Neither `align_fill` nor the placeholder of 300 may widen the column of pictures.
  EXPECT_LT(view.Frame("bar").width, 50);
  EXPECT_EQ(second.UI_GetLocalRect(true).y, view.Frame("bar").height / 2);

  // While `used` is false the output does not depend on `pick`, so the bar and its label are
  // disabled and the click changes nothing. Setting `used` brings `pick` back into the output.
  Click(second);
  EXPECT_EQ(view.Cell("pick"), 1);
  EXPECT_FALSE(view.IsEnabled("bar_label"));
  view.Set("used", true);
  Click(second);
  EXPECT_EQ(view.Cell("pick"), 2);
}

TEST(ButtonBar, AnItemWithoutAValueIsReportedAndOneThatIsNoDictionaryRefused) {
  const ExpectedReports expected{"Every button must have a value"};
  const TestView view("", "button_bar(identifier: 'bar', items: [{name: 'A'}]);");
  // An item without a value is reported but still gets its button.
  EXPECT_EQ(view.Control<UI_ButtonBar>("bar").ChildCount(), 1U);
  // A list holding a string and a cell holding the number 1 both fail, whereas a plain string
  // given directly as `items` just makes no buttons.
  for (const std::string items : {"['A']", "@pick"}) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast",
                        ErrorOfOpening(kModel, "button_bar(items: " + items + ");"));
  }
}

}  // namespace
