/*
 * Checks the qel_edit_number widget through the platform's line edit, bound to a cell named
 * "length". Typing sets the cell as far as the text is a number; Return limits and rounds it and
 * shows what the model holds. Units change only the number shown, not the cell.
 */
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/view/TestView.h>

#include <QLineEdit>

namespace qelvesklumo {
namespace {

using namespace test_support;

constexpr std::string_view kModel = "interface: length: 25;";

// Binds to "length", so a model used with it has to have a cell of that name.
std::string Field(std::string_view parameters) {
  return "qel_edit_number(identifier: 'field', bind: @length, " + std::string(parameters) + ");";
}

std::string Shown(const TestView& view) {
  return view.Peer<QLineEdit>("field").text().toStdString();
}

// The popup has no identifier here, so it is found as the widget after the field in the focus
// order.
QWidget& UnitPopup(const TestView& view) { return *view.Peer("field").nextInFocusChain(); }

// With the cell at 0, a scale of [2, 10] shows 2 * 0 + 10. The cell wins over "value", and a
// negative count of digits is accepted.
TEST(NumericEdit, ShowsTheFirstValueThroughItsUnit) {
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  ExpectEachShown(
      {
          {"scale: [2, 10]", "10"},
          {"value: 5", "0"},
          {"units: [], digits: -1", "0"},
          {"decimal_places: 2, digits: 99999999999", "0"},
          {"decimal_places: 2, trailing_zeroes: true", "0.00"},
      },
      [](std::string_view parameters) {
        return Shown(TestView("interface: length: 0;", Field(parameters)));
      });
}

// A lone "-" leaves the 25. "-1." already counts as -1, and -1.25 becomes -1.3 on Return.
TEST(NumericEdit, TypingIsNotDisturbedOnTheWayToANumber) {
  TestView view(kModel, Field("min_value: -9, decimal_places: 1"));
  view.Type("field", "-");
  EXPECT_EQ(view.Cell("length"), 25.0);
  Type("1.");
  EXPECT_EQ(Shown(view), "-1.");
  EXPECT_EQ(view.Cell("length"), -1.0);
  Type("25");
  view.Press(Qt::Key_Return);
  EXPECT_EQ(Shown(view), "-1.3");
  EXPECT_EQ(view.Cell("length"), -1.3);
}

// The model raises 3 to 10, but the field must not change under the user's hands before Return.
TEST(NumericEdit, AValueThatTheModelCorrectsIsShownWhenTheEditEnds) {
  TestView view("interface: length: 25 <== max(length, 10);", Field("digits: 4"));
  view.Type("field", "15");
  EXPECT_EQ(Shown(view), "15");
  view.Type("field", "3");
  EXPECT_EQ(Shown(view), "3");
  view.Press(Qt::Key_Return);
  EXPECT_EQ(Shown(view), "10");
}

// 0.7 shows as 0.1 * 0.7 + 3 = 3.07, rounded to 3. Sending that 3 back would set the cell to 0.
TEST(NumericEdit, TextThatIsNoNumberChangesNoCell) {
  TestView view("interface: length: 0.7;", Field("scale: [0.1, 3]"));
  view.Type("field", "far");
  view.Press(Qt::Key_Return);
  EXPECT_EQ(view.Cell("length"), 0.7);
  EXPECT_EQ(Shown(view), "3");
}

// No minimum is given, and -4 still becomes 0. Return also presses the default button, whose
// action must carry the corrected value.
TEST(NumericEdit, ReturnActsOnTheLimitedAndRoundedValue) {
  TestView view(
      std::string(kModel) + "output: result <== length;",
      Field("digits: 4") + "button(name: 'OK', default: true, action: @ok, bind: @result);");
  view.Type("field", "-4");
  view.Press(Qt::Key_Return);
  ASSERT_EQ(view.Actions().size(), 1U);
  EXPECT_EQ(dictionary_get(view.Actions()[0].value.cast<dictionary_t>(), "value"_name), 0.0);
}

TEST(NumericEdit, AnotherUnitConvertsTheNumberAndLeavesTheCell) {
  TestView view(kModel, Field(R"(units: [{name: "mm"},
                                         {name: "cm", scale: [0.1, 0], decimal_places: 1}])"));
  Focus(UnitPopup(view));
  PressKey(Qt::Key_Down);
  EXPECT_EQ(Shown(view), "2.5");
  EXPECT_EQ(view.Cell("length"), 25.0);

  view.Type("field", "3");
  EXPECT_EQ(view.Cell("length"), 30.0);
  // QRect::right() is the last pixel inside the field, hence the 1; the gap is 10.
  EXPECT_EQ(UnitPopup(view).x(), view.Peer("field").geometry().right() + 1 + 10);
}

TEST(NumericEdit, TheUnitPopupListsTheLocalizedNamesAndNothingElse) {
  // Only the part after "=" is shown, and the field's tooltip is not passed on to the popup.
  const TestView view(kModel, Field("alt: 'Tip', units: [{name: '$$$/test/K=mm'}, {name: 'cm'}]"));
  EXPECT_EQ(RowsOf(UnitPopup(view)), (std::vector<std::string>{"mm", "cm"}));
  EXPECT_EQ(ToolTipOf(UnitPopup(view)), "");
}

TEST(NumericEdit, ItsLabelLeadsToItEvenIfTabDoesNot) {
  // The checkbox gives the focus another place to be before the click.
  TestView view(kModel, "checkbox();" + Field("name: 'Length:', wants_focus: false"));
  view.Click("field_label");
  EXPECT_TRUE(view.HasFocus("field"));
}

TEST(NumericEdit, ItsLabelAndItsPopupAreDisabledWithIt) {
  // With "used" false, length no longer contributes to the output, which disables the widget.
  TestView view(R"(interface: length: 1; used: true; output: result <== used ? length : 0;)",
                Field(R"(name: "Length:", units: [{name: "mm"}, {name: "cm"}])"));
  view.Set("used", false);
  EXPECT_FALSE(view.IsEnabled("field"));
  EXPECT_FALSE(view.IsEnabled("field_label"));
  EXPECT_FALSE(UnitPopup(view).isEnabled());
}

}  // namespace
}  // namespace qelvesklumo
