/*
 * Opens small views, each a property model with an edit_number widget bound to its cells, and
 * drives them with keys, drags and the wheel. The tests then compare the field's text, the slider
 * and popups with the cells. Typed text reaches the cell as it is typed; Return then limits and
 * rounds the number and rewrites the field. A cell holds the unscaled number: a unit with scale
 * [m, c] shows m * cell + c, and its bounds are scaled the same way. NumberView holds the steps
 * the tests share; PressLabel has to come before MoveOnLabel for the moves to scrub.
 */
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QWidget>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace qelui::utility;
using namespace test_support;
using controls::UI_BixStdEditNumber;
using qelui::PointF32;

// Joined during static initialization, before main runs. The value set is 5 within 0 to 10, so
// that the drag to the right and the Up key both have room to change it.
const bool kEditNumberContract = JoinControlContract<UI_BixStdEditNumber>({
    .name = "BixStdEditNumber",
    .make =
        [] {
          auto control = qelcore::utility::MakeRef<UI_BixStdEditNumber>();
          control->SetLabel(u"Weight");
          return control;
        },
    .set =
        [](UI_BixStdEditNumber& control) {
          control.InsertUnit(u"kg", {});
          control.SetMinMaxAndValue(0, 10, 5);
        },
    .edit =
        [](UI_BixStdEditNumber& control) {
          Drag(control.GetLabel(), {2, 5}, {40, 5});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
    .showsText = true,
});

// The fixed part ends in a comma, so callers pass at least one parameter. The identifier 'n' is
// the one by which NumberView finds the control.
std::string EditNumber(std::string_view parameters) {
  return "edit_number(identifier: 'n', name: 'Size', " + std::string(parameters) + ");";
}

// A view of one "edit_number".
class NumberView : public TestView {
 public:
  NumberView(std::string_view cells, std::string_view parameters)
      : TestView("interface: " + std::string(cells), EditNumber(parameters)) {}

  // Looks the control up at each use and keeps no pointer of its own, so a NumberView gives access
  // to the control's methods through the arrow and to the view's through the dot.
  UI_BixStdEditNumber* operator->() const { return &Control<UI_BixStdEditNumber>("n"); }
  std::string Text() const { return qelcore::string::UTF16to8((*this)->GetField()->GetText()); }

  // Leaves the edit open: the field gains focus as if by Tab, which lets the typed text replace
  // the old number, and nothing here ends the edit. An empty text only brings the focus.
  void TypeOver(std::string_view text) const {
    (*this)->UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward);
    // Qualified because TestView has a Type of its own, which would hide the free function inside
    // this class.
    test_support::Type(text);
  }
  // Ends the edit with Return, so the number is limited and rounded when this returns.
  void Enter(std::string_view text) const {
    TypeOver(text);
    PressKey(Qt::Key_Return);
  }
  // Changes the unit from the keyboard, without opening the popup's menu.
  void StepUnit(Qt::Key key) const {
    Focus((*this)->GetUnitPopup());
    PressKey(key);
  }
  // Takes the distance from the point that PressLabel presses, (5, 5), so x is the number of
  // pixels moved since the press.
  void MoveOnLabel(float x, float y, ModKeys keys = {}) const {
    MoveTo((*this)->GetLabel(), {.at = PointF32{5 + x, 5 + y}, .keys = keys});
  }
  void PressLabel() const { test_support::Press((*this)->GetLabel(), {.at = PointF32{5, 5}}); }
};

// The 12 is above the maximum of 10, yet neither the text nor the cell is touched until Return.
// -0.25 lies halfway between two values of one decimal and goes away from zero, to -0.3. A lone
// "-" is no number, so the cell keeps its value and the field shows it again.
TEST(EditNumber, TypingGoesOutAsItIsAndEndsLimitedAndRounded) {
  NumberView view("a: 1;", "bind: @a, min_value: -1, max_value: 10, decimal_places: 1");
  view.TypeOver("12.");
  EXPECT_EQ(view.Text(), "12.");
  EXPECT_EQ(view.Cell("a"), 12.0);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Text(), "10");
  EXPECT_EQ(view.Cell("a"), 10.0);

  view.Enter("-0.25");
  EXPECT_EQ(view.Cell("a"), -0.3);
  view.Enter("-");
  EXPECT_EQ(view.Cell("a"), -0.3);
  EXPECT_EQ(view.Text(), "-0.3");
}

// Typing 7.10 sets the cell to (7.10 - 0.1) / 25.4 = 7 / 25.4. The cell's change comes back to the
// field as 7.1; writing that during the edit would take away the zero just typed, so it waits for
// Return.
TEST(EditNumber, EchoThroughAScaleLeavesTypingAlone) {
  NumberView view("a: 1;", "bind: @a, units: [{scale: [25.4, 0.1], decimal_places: 3}]");
  view.TypeOver("7.10");
  EXPECT_EQ(view.Text(), "7.10");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Text(), "7.1");
  EXPECT_DOUBLE_EQ(view.Cell("a").cast<double>(), 7 / 25.4);
}

// The sign appears only with a number: the empty value shows as no text at all. Typing over with
// "" just selects the +3, Backspace removes it, and Return turns the empty text into the empty
// value, not into 0.
TEST(EditNumber, EmptyFieldIsTheEmptyValue) {
  NumberView view("a: empty;", "bind: @a, empty_number_field: true, always_show_sign: true");
  EXPECT_EQ(view.Text(), "");
  view.Enter("3");
  EXPECT_EQ(view.Text(), "+3");
  view.TypeOver("");
  PressKey(Qt::Key_Backspace);
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(view.Cell("a").empty());
}

// The bounds are in a cell of their own so that a test can change them while the view is open.
constexpr std::string_view kBounded = "a: 20; range: {min_value: 0, max_value: 50};";

TEST(EditNumber, SliderAndFieldKeepInStep) {
  NumberView view(kBounded, "bind: @a, use_slider: true, min_max_filter: @range");
  UI_Slider& slider = *view->GetSlider();
  view.Enter("30");
  EXPECT_EQ(slider.GetValue(), 30);

  Focus(slider);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(view.Cell("a"), 31.0);
  EXPECT_TRUE(slider.UI_HasKeyboardFocus());

  // The slider has to take up the new maximum at once, as the drag to its far end is expected to
  // give 80 and not 50.
  view.Set("range", Value("{min_value: 0, max_value: 80}"));
  Drag(slider, {10, 10}, {130, 10});
  EXPECT_EQ(view.Cell("a"), 80.0);
  // Sent to whatever has the focus: that it replaces the 80 shows that the drag moved the focus to
  // the field and selected its number.
  Type("7");
  EXPECT_EQ(view.Text(), "7") << "A drag leaves the number selected.";
}

TEST(EditNumber, SliderLengthFromAScriptIsLimited) {
  // Declared before the view because the report comes while the view is being opened.
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  NumberView view(
      kBounded, "bind: @a, use_slider: true, min_max_filter: @range, min_slider_width: 100000000");
  EXPECT_GT(view->GetSlider()->UI_GetLocalRect(true).width, 100);
  // The extra 200 leaves room for the label and field that share the frame with the slider.
  EXPECT_LE(view.Frame("n").width, kMaxPixelLength + 200);
}

// Moves within the threshold leave 20 alone. Past it, one pixel counts 1, whatever the increment:
// x from 8 to 9 gives 21. With Shift a pixel counts 10, so going back from 9 to 8 gives 11.
TEST(EditNumber, ScrubbingStartsAfterAThresholdAndMovesTheSlider) {
  NumberView view(kBounded, "bind: @a, use_slider: true, min_max_filter: @range, increment: 2");
  view.PressLabel();
  view.MoveOnLabel(3, 0);
  view.MoveOnLabel(8, 5);
  EXPECT_EQ(view.Cell("a"), 20.0);
  view.MoveOnLabel(9, 5);
  EXPECT_EQ(view.Cell("a"), 21.0);
  view.MoveOnLabel(8, 0, kShiftKey);
  EXPECT_EQ(view.Cell("a"), 11.0);
  // A notch of the wheel adds the increment, 2, in the middle of the drag: 11 becomes 13. The drag
  // then goes on from 13, and 82 more pixels would make 95, which the range limits to 50.
  TurnWheel(view->GetLabel(), 1, {.at = PointF32{13, 5}});
  EXPECT_EQ(view->GetSlider()->GetValue(), 13);
  view.MoveOnLabel(90, 0);
  EXPECT_EQ(view.Cell("a"), 50.0);

  // Escape undoes the whole drag, with the wheel's step, back to the value at the press.
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(view.Cell("a"), 20.0);
  EXPECT_EQ(view.Text(), "20");
}

// With use_scrubby off, the label does not scrub, nor does the field with Command and Shift
// together. Command alone makes the 40 pixels count: 20 + 40 = 60.
TEST(EditNumber, FieldScrubsWithCommandAlone) {
  NumberView view("a: 20;", "bind: @a, use_scrubby: false");
  Drag(view->GetLabel(), {5, 5}, {45, 5});
  Drag(view->GetField(), {5, 5}, {45, 5});
  Drag(view->GetField(), {5, 5}, {45, 5}, ModKeys(kCommandKey).Set(kShiftKey, true));
  EXPECT_EQ(view.Cell("a"), 20.0);
  Drag(view->GetField(), {5, 5}, {45, 5}, kCommandKey);
  EXPECT_EQ(view.Cell("a"), 60.0);
}

// The click into the field first leaves a caret there. If the label did not select the number, the
// 4 would be added to the 20 instead of replacing it.
TEST(EditNumber, ClickOnTheLabelSelectsTheNumber) {
  NumberView view("a: 20;", "bind: @a");
  Click(view->GetField());
  Click(view->GetLabel());
  Type("4");
  EXPECT_EQ(view.Cell("a"), 4.0);
}

// The popup's values count separators too: 10 is 2, the '-' is 3 and 20 is 4. Value 0 is the item
// for a number that is not among the presets, and its text is that number.
TEST(EditNumber, PresetsAndTheOtherItem) {
  NumberView view(kBounded,
                  "bind: @a, items: [10, '-', 20, 99], use_slider: true, min_max_filter: @range");
  UI_Popup& popup = *view->GetEditPopup();
  EXPECT_EQ(popup.GetValue(), 4);

  view.Enter("15");
  EXPECT_EQ(view.Cell("a"), 15.0);
  EXPECT_EQ(popup.GetValue(), 0);
  EXPECT_EQ(popup.GetValueString(), u"15");
  EXPECT_EQ(view->GetSlider()->GetValue(), 15);

  Click(view->GetSlider(), {.at = PointF32{99, 10}});
  EXPECT_EQ(view.Text(), "50");
  // 40 pixels to the left take 50 down to 10, which is a preset again.
  Drag(view->GetLabel(), {5, 5}, {-35, 5});
  EXPECT_EQ(popup.GetValue(), 2);

  Click(popup, {.at = PointF32{popup.UI_GetLocalRectF(false).width - 5, 10}});
  PressKey(Qt::Key_Up);
  // End goes to the last preset, 99. Presets are held to the range as well, so 50 is set.
  PressKey(Qt::Key_End);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("a"), 50.0);
  EXPECT_EQ(view.Text(), "50");
}

// The scale applies to number and bounds alike: 0.5 shows as 50, and 0 to 1 becomes 0 to 100. A
// change to the bounds of the unit not shown must not reach the slider. 900 is limited to 200 as
// shown, which is 2 in the cell.
TEST(EditNumber, FirstUnitStartsScaledAndWithItsOwnBounds) {
  NumberView view("a: 0.5; low: {min_value: 0, max_value: 1}; high: {min_value: 0, max_value: 9};",
                  R"(bind: @a, use_slider: true, units: [
                       {name: '%', scale: [100, 0], min_max_filter: @low},
                       {name: 'x', min_max_filter: @high}])");
  EXPECT_EQ(view.Text(), "50");
  EXPECT_EQ(view->GetSlider()->GetRange(), std::pair(0.0, 100.0));

  view.Set("high", Value("{min_value: 0, max_value: 7}"));
  view.Set("low", Value("{min_value: 0, max_value: 2}"));
  EXPECT_EQ(view->GetSlider()->GetRange(), std::pair(0.0, 200.0));
  view.Enter("900");
  EXPECT_EQ(view.Cell("a"), 2.0);

  view.StepUnit(Qt::Key_Down);
  EXPECT_EQ(view.Text(), "2");
  // The maximum of 7 was set while the other unit was shown, and has to be in force now.
  EXPECT_EQ(view->GetSlider()->GetRange(), std::pair(0.0, 7.0));
}

constexpr std::string_view kTwoCells = "a: 1; b: 9; unit: 0;";
// Unit 'A' names no cell and so falls back on the widget's own, @a. The unit cell holds a position
// in the list, from 0.
constexpr std::string_view kTwoUnits =
    "bind: @a, bind_unit: @unit, units: [{name: 'A'}, {name: 'B', bind: @b}]";

TEST(EditNumber, EachUnitShowsAndSetsItsOwnCell) {
  NumberView view(kTwoCells, kTwoUnits);
  view.Enter("5");
  view.StepUnit(Qt::Key_Down);
  EXPECT_EQ(view.Cell("unit"), 1.0);
  EXPECT_EQ(view.Text(), "9");

  // The same number as in the other cell, which must still be sent to b.
  view.Enter("5");
  EXPECT_EQ(view.Cell("b"), 5.0);
  view.Set("a", 3.0);
  EXPECT_EQ(view.Text(), "5");

  view.Set("unit", 0.0);
  EXPECT_EQ(view->GetUnitPopup()->GetValueString(), u"A");
  EXPECT_EQ(view.Text(), "3");
}

// The unit's cell is set before the field shows the other unit's cell, so that its observers see
// the field as it was.
TEST(EditNumber, AUnitChosenByTheUserIsSetBeforeItIsShown) {
  // Both entries have to be the 1 of cell a. A 9 would mean that the field had gone over to cell b
  // before the unit's cell was set.
  NumberView view(kTwoCells, kTwoUnits);
  std::vector<std::string> shown;
  const auto connection = view.Sheet().monitor_value(
      "unit"_name, [&](const tamrel::any_regular_t&) { shown.push_back(view.Text()); });
  ChooseFrom(view->GetUnitPopup(), "B");
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(view.Text(), "9");
}

// Changing the unit ends the edit in the old cell: 4.4 is rounded to 4, as no decimal places are
// asked for. When the model changes the unit instead, the later Return must not carry the 7 over
// to a.
TEST(EditNumber, AChangeOfUnitLeavesWhatWasTypedInTheOldCell) {
  NumberView view(kTwoCells, kTwoUnits);
  view.TypeOver("4.4");
  ChooseFrom(view->GetUnitPopup(), "B");
  EXPECT_EQ(view.Cell("a"), 4.0);

  view.TypeOver("7");
  view.Set("unit", 0.0);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("a"), 4.0);
  EXPECT_EQ(view.Cell("b"), 7.0);
}

TEST(EditNumber, IdOfNoUnitChangesNothing) {
  NumberView view("a: 1; b: 9; unit: 1;", kTwoUnits);
  // With two units, 2 is the first position past the end, and 1e300 fits no integer type, so it
  // has to be refused before a conversion.
  for (const double id : {2.0, -1.0, 1e300}) {
    view.Set("unit", id);
  }
  EXPECT_EQ(view.Text(), "9");
  view.Enter("4");
  EXPECT_EQ(view.Cell("a"), 1.0);
  EXPECT_EQ(view.Cell("b"), 4.0);
}

// Bound by bind_view and bind_controller instead of bind, the units still share the one cell: 2
// shows as 200 in the second unit, and 50 goes back as 0.5.
TEST(EditNumber, UnitsWithoutCellsUseTheWidgets) {
  NumberView view("a: 2;", R"(bind_view: @a, bind_controller: @a,
                              units: [{name: 'm'}, {name: 'cm', scale: [100, 0]}])");
  view.StepUnit(Qt::Key_Down);
  EXPECT_EQ(view.Text(), "200");
  view.Enter("50");
  EXPECT_EQ(view.Cell("a"), 0.5);
}

TEST(EditNumber, OneUnitIsATextBesideOrInsideTheField) {
  // The label beside the field takes the long name, the text inside it the short one. Each
  // temporary view lives until its whole check is done.
  const std::string unit = "bind: @a, units: [{name: 'metres', short_name: 'm'}]";
  EXPECT_EQ(NumberView("a: 2;", unit)->GetUnitLabel()->GetValue(), u"metres");
  EXPECT_EQ(NumberView("a: 2;", unit + ", use_inline: true").Text(), "2 m");
}

// While "on" is false, a does not contribute to the output, which disables the field. No cell is
// bound to the unit, so its popup stays usable.
TEST(EditNumber, DisabledCellLeavesOnlyTheUnitPopupAndChangesTheTooltip) {
  NumberView view("on: false; a: 1; output: result <== on ? a : 0;",
                  "bind: @a, alt: 'Size', alt_disabled: 'Off', units: [{name: 'A'}, {name: 'B'}]");
  EXPECT_TRUE(view->GetField()->IsDisabled());
  EXPECT_FALSE(view->GetUnitPopup()->IsDisabled());
  EXPECT_EQ(ToolTipOf(view->GetField()), "Off");
  Drag(view->GetLabel(), {5, 5}, {45, 5});
  EXPECT_EQ(view.Cell("a"), 1.0);

  view.Set("on", true);
  EXPECT_EQ(ToolTipOf(view->GetLabel()), "Size");
}

TEST(EditNumber, FieldsLineUpWithOtherControlsAndStayPut) {
  TestView view("interface: a: 1;", EditNumber("bind: @a, horizontal: @align_fill") + R"(
      slider(identifier: 's', name: 'A much longer label', minLength: 200);)");
  // Measured on the field's platform widget and mapped to the window, since the frame of "n" takes
  // in the label as well.
  const auto fieldFrame = [&] {
    const QWidget& field = *view.Control<UI_BixStdEditNumber>("n").GetField()->UI_GetPlatformView();
    return QRect(field.mapTo(&view.Window(), QPoint()), field.size());
  };
  const QRect before = fieldFrame();
  EXPECT_EQ(before.x(), view.Frame("s").x);
  EXPECT_EQ(before.width(), 200);

  // Fifteen digits would ask for a wider field if the layout measured the current text.
  view.Set("a", 123456789012345.0);
  view.Holder().Evaluate();
  EXPECT_EQ(fieldFrame(), before);
}

// Given in any form, "items" makes the field one that is edited in a popup; only an array fills it.
TEST(EditNumber, ItemsOfAnyKindGiveThePopup) {
  // Covers an array, a number, a string and a dictionary.
  for (const std::string items : {"[1, '-', 2]", "3", "'many'", "{}"}) {
    const NumberView view("a: 1;", "bind: @a, items: " + items);
    EXPECT_NE(view->GetEditPopup(), nullptr) << items;
  }
  const NumberView plain("a: 1;", "bind: @a");
  EXPECT_EQ(plain->GetEditPopup(), nullptr);
}

// Each case is matched by a part of its message. A slider takes its bounds from a min_max_filter
// with both ends; min_value and max_value given directly do not count for it.
TEST(EditNumber, BadParametersFailTheView) {
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  const std::string model = R"(interface: a: 1; text: 'x'; half: {min_value: 0};
                               backward: {min_value: 10, max_value: 0};)";
  const std::pair<std::string, std::string> cases[] = {
      {"use_slider: true, min_value: 0, max_value: 1", ":using a slider requires bounds."},
      {"use_slider: true, units: [{bind: @a}]", ":using a slider requires bounds."},
      {"use_slider: true, min_max_filter: @half", "without defining min and max bounds."},
      {"min_max_filter: @backward", "max_value must be greater than min_value."},
      {"units: [{bind: @a, min_max_filter: @backward}]", "max_value must be greater"},
      {"min_max_filter: @a", "bad_cast"},
      {"items: [1, 'a']", "bad_cast"},
      {"units: 3", "bad_cast"},
      {"bind_unit: @text", "bad_cast"},
      {"bind: @text", "edit number must be bound to either a number or an empty_t"},
      {"digits: -2", "negative number of digits"},
  };
  for (const auto& [parameters, error] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorOfOpening(model, EditNumber(parameters)));
  }
  // A huge count of digits and an empty list of units are no errors: the width is limited with a
  // report, and the view opens.
  EXPECT_EQ(ErrorOfOpening(model, EditNumber("bind: @a, digits: 99999999999, units: []")), "");
}

}  // namespace
}  // namespace qelvesklumo
