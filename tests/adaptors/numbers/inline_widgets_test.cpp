/*
 * Opens views with inline numbers and texts, links, unit fields, knobs and angle pickers, and
 * checks how each exchanges values with its bound cell. Input goes to the control, and the cell is
 * read back; in the other direction a cell is set and the control is read. The controls differ in
 * when they write: an inline number does so during a drag, a knob only when the button is
 * released. Other tests cover sizes, focus and parameters that keep a view from opening.
 */
#include <qelui/controls/UI_HotTextEdit.h>
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelui/controls/UI_HotTextURL.h>
#include <qelui/controls/UI_Knob.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_UnitNumberEdit.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/view/TestView.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;
using qelui::PointF32;
using qelui::utility::kShiftKey;
using Limits = std::numeric_limits<double>;

// Numbers that a model can hold but a control can hardly show. 1e308 is close to the largest
// double, so multiplying it by ten already gives infinity. The tests put them into a cell one
// after another; going through them without an exception is the main check.
const tamrel::any_regular_t kOddNumbers[] = {
    tamrel::any_regular_t(Limits::quiet_NaN()), tamrel::any_regular_t(Limits::infinity()),
    tamrel::any_regular_t(-Limits::infinity()), tamrel::any_regular_t(1e308),
    tamrel::any_regular_t(-1e308)};

// Frames of all the named controls, to compare before and after another layout.
std::vector<qelui::RectI32> FramesOf(const TestView& view, std::initializer_list<const char*> ids) {
  // Kept in the order of the ids, so that two results can be compared element by element.
  std::vector<qelui::RectI32> frames;
  for (const char* id : ids)
    frames.push_back(view.Frame(id));
  return frames;
}

// The cell follows the pointer by the increment for each pixel: 25 pixels give 100 + 25 * 2 = 150.
// With Shift it goes by shift_increment: 3 pixels to the left give 150 - 3 * 20 = 90.
TEST(InlineEditNumberWidget, ADragSetsTheCellByTheStepAndEscapePutsItBack) {
  TestView view("interface: width: 100;",
                "inline_edit_number(identifier: 'n', name: 'Width:', bind: @width, "
                "increment: 2, shift_increment: 20, label: 'px');");
  auto& number = view.Control<UI_HotTextNumber>("n");
  // The name is not part of the control's own text; 'px' comes from the "label" parameter.
  EXPECT_EQ(number.GetText(), u"");
  EXPECT_EQ(number.GetTextLabel(), u"px");

  Drag(number, {10, 10}, {35, 10});
  EXPECT_EQ(view.Cell("width"), 150.0);
  Drag(number, {10, 10}, {7, 10}, kShiftKey);
  EXPECT_EQ(view.Cell("width"), 90.0);

  // Ten pixels have already set 110 when Escape comes. It restores the 90 from before this press,
  // not the 100 the view began with, and the release that follows must not set the dragged value
  // again.
  Press(number, {.at = PointF32{10, 10}});
  MoveTo(number, {.at = PointF32{20, 10}});
  EXPECT_EQ(view.Cell("width"), 110.0);
  PressKey(Qt::Key_Escape);
  Release(number, {.at = PointF32{20, 10}});
  EXPECT_EQ(view.Cell("width"), 90.0);
}

TEST(InlineEditNumberWidget, AClickEditsItAndTextThatIsNoNumberChangesNothing) {
  TestView view("interface: angle: 15;",
                "inline_edit_number(identifier: 'n', bind: @angle, decimal_places: 1, "
                "postLabel: '\u00B0', min_max_filter: {min_value: -90, max_value: 90});");
  auto& number = view.Control<UI_HotTextNumber>("n");
  EXPECT_EQ(number.GetTextLabel(), u"\u00B0");
  Click(number, {.at = PointF32{6, 8}});
  // 22.25 is exactly halfway between 22.2 and 22.3 and is rounded away from zero.
  Type("22.25");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("angle"), 22.3);

  // "1e999" looks like a number but is too large for a double, and "12abc" only begins like one;
  // neither may be taken in part. With "" nothing is typed before Return, which must leave the
  // number as it is.
  for (const char* nonsense : {"north", "", "1e999", "12abc"}) {
    Click(number, {.at = PointF32{6, 8}});
    Type(nonsense);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(view.Cell("angle"), 22.3) << nonsense;
  }
}

// Empty and 0 are different states: only the empty cell is unknown, and setting 0 has to end that
// although 0 looks like a default.
TEST(InlineEditNumberWidget, ShowsAnEmptyCellAsADashAndThenAnyNumber) {
  TestView view("interface: size: empty;",
                "inline_edit_number(identifier: 'n', bind: @size, "
                "min_max_filter: {min_value: 0, max_value: 10});");
  auto& number = view.Control<UI_HotTextNumber>("n");
  EXPECT_TRUE(number.IsValueUnknown());
  view.Set("size", 0.0);
  EXPECT_FALSE(number.IsValueUnknown());
  EXPECT_EQ(number.GetValue(), 0);
  for (const auto& odd : kOddNumbers)
    view.Set("size", odd);
  // After the odd numbers an ordinary one must still get through, so none of them may leave the
  // control stuck.
  view.Set("size", 3.0);
  EXPECT_EQ(number.GetValue(), 3);

  // The message for reversed bounds is fixed by its beginning. For a cell that holds text it only
  // matters that the view does not open.
  EXPECT_TRUE(ErrorOfOpening("interface: size: 1;",
                             "inline_edit_number(bind: @size, "
                             "min_max_filter: {min_value: 10, max_value: 5});")
                  .starts_with("UI_HotTextNumber: max_value must be greater than min_value."));
  EXPECT_NE(ErrorOfOpening("interface: size: 'big';", "inline_edit_number(bind: @size);"), "");
}

// Two widgets share the cell, so what is typed into the first has to appear in the second. The
// count of 3 characters does not cut the input: all 17 characters arrive. The cell holds UTF-8 and
// the controls UTF-16, which the umlaut puts to the test.
TEST(InlineEditTextWidget, SetsTheCellToWhatWasTyped) {
  TestView view("interface: title: 'Draft'; saved: '';",
                "inline_edit_text(identifier: 't', name: 'Title:', bind: @title, "
                "supports_inline_editing: true, characters: 3);"
                "inline_edit_text(identifier: 'r', bind: @title);");
  auto& title = view.Control<UI_HotTextEdit>("t");
  EXPECT_EQ(title.GetText(), u"Draft");
  Click(title);
  Type("Ferien in \u00C4gypten");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("title"), std::string("Ferien in \u00C4gypten"));
  EXPECT_EQ(view.Control<UI_HotText>("r").GetText(), u"Ferien in \u00C4gypten");

  // The plain hot text takes no input.
  Click(view.Control("r"));
  Type("x");
  EXPECT_EQ(view.Cell("title"), std::string("Ferien in \u00C4gypten"));
}

// Tab reaches a plain hot text too, as it reaches the one that is edited in place.
TEST(InlineEditTextWidget, ANegativeCountOfCharactersFailsTheView) {
  EXPECT_PRED_FORMAT2(
      testing::IsSubstring, "a count of characters must not be negative",
      ErrorOfOpening("interface: t: '';", "inline_edit_text(bind: @t, characters: -3);"));
  // Zero is the smallest count accepted; only counts below it keep the view from opening.
  EXPECT_EQ(ErrorOfOpening("interface: t: '';", "inline_edit_text(bind: @t, characters: 0);"), "");
}

TEST(InlineEditTextWidget, TakesTheKeyboardAlsoWhereItIsNotEditedInPlace) {
  TestView view("interface: title: 'Draft'; other: '';",
                "edit_text(identifier: 'before', bind: @other);"
                "inline_edit_text(identifier: 'r', bind: @title);");
  // Starts at the control just before, so that a single Tab has to land on the text.
  Focus(view.Control("before"));
  view.Press(Qt::Key_Tab);
  EXPECT_TRUE(view.HasFocus("r"));
}

// An inline number is at least 40 wide, or as wide as its "width"; a link is as large as it
// prefers, whatever its "width".
TEST(InlineWidgets, MeasureAsLargeAsTheirKindsAsk) {
  TestView view("interface: v: 1; topic: '';",
                "column(child_horizontal: align_left) {"
                "  inline_edit_number(identifier: 'n', bind: @v, min_max_filter: {min_value: 0, "
                "max_value: 5});"
                "  inline_edit_number(identifier: 'wide', bind: @v, width: 90, min_max_filter: "
                "{min_value: 0, max_value: 5});"
                "  hot_text_url(identifier: 'u', name: 'Help', bind: @topic, width: 300);"
                "}");
  EXPECT_EQ(view.Frame("n").width, 40);
  EXPECT_EQ(view.Frame("wide").width, 90);
  // The preferred width can be a fraction while frames are whole pixels, so it is rounded up: 27.2
  // would give a frame of 28. Rounding down would leave too little room for the text.
  const float preferred = view.Control<UI_HotTextURL>("u").UI_GetPreferredSize().x;
  EXPECT_EQ(view.Frame("u").width, static_cast<int>(std::ceil(preferred)));
  EXPECT_LT(view.Frame("u").width, 300);
}

// While the cell is an empty string the link shows its name, and once the cell has text it shows
// that. A click opens the address and leaves the cell alone.
TEST(HotTextURLWidget, OpensItsAddressAndShowsTheCellsText) {
  TestView view("interface: topic: '';",
                "hot_text_url(identifier: 'u', name: 'Help', bind: @topic, "
                "url: 'https://example.org/resize?from=dialog');");
  auto& link = view.Control<UI_HotTextURL>("u");
  EXPECT_EQ(link.GetText(), u"Help");
  std::vector<std::u16string> opened;
  // The opener belongs to the class, not to this link, and the lambda refers to a local vector.
  // The former opener is therefore put back straight after the click, before anything else could
  // call this one.
  const auto before = UI_HotTextURL::ReplaceURLOpener([&](std::u16string_view url) {
    opened.emplace_back(url);
    return true;
  });
  Click(link);
  UI_HotTextURL::ReplaceURLOpener(before);
  EXPECT_EQ(opened, std::vector<std::u16string>{u"https://example.org/resize?from=dialog"});
  EXPECT_EQ(view.Cell("topic"), std::string());

  view.Set("topic", std::string("Resizing"));
  EXPECT_EQ(link.GetText(), u"Resizing");
}

// The link and the inline text are always the adapters' own controls.
TEST(HotTextURLWidget, NeitherItNorTheInlineTextAsksTheHostForAControl) {
  // The factory would hand out this control if it were asked for a link, so a wrongly used factory
  // shows twice: in the list of kinds asked for and in the identity of the view's control. Both
  // objects are declared before the view and so outlive it, as the factory refers to them.
  const boost::intrusive_ptr own = new UI_HotTextURL;
  std::vector<std::string> asked;
  const auto factory = [&](tamrel::name_t kind, const auto&...) -> qelui::ui::UI_Node* {
    asked.emplace_back(kind.view());
    return kind == "hot_text_url"_name ? own.get() : nullptr;
  };
  TestView view("interface: topic: ''; title: 'T';",
                "hot_text_url(identifier: 'u', name: 'Help', bind: @topic, url: 'https://x.org');"
                "inline_edit_text(identifier: 't', bind: @title);",
                {.configure = [&](auto& host) { host.SetClientWidgetNodeFactory(factory); }});
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "hot_text_url"), 0);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "inline_edit_text"), 0);
  EXPECT_NE(&view.Control("u"), own.get());
  EXPECT_EQ(view.Control<UI_HotTextURL>("u").GetText(), u"Help");
  view.Set("topic", std::string("Resizing"));
  EXPECT_EQ(view.Control<UI_HotTextURL>("u").GetText(), u"Resizing");
}

// The cell stays in millimetres whatever unit is shown. Choosing inches turns the text 25.4 mm
// into 1 in and leaves the cell at 25.4; typing 2 then sets 2 * 25.4 = 50.8.
TEST(UnitEditNumberWidget, ShowsTheCellInItsUnitAndConvertsInTheMenu) {
  TestView view("interface: width: 25.4;",
                "unit_edit_number(identifier: 'w', name: 'Width:', bind: @width, "
                "unit: 'NumberEditUnit_MM', decimal_places: 2, stepper: true);");
  auto& edit = view.Control<UI_UnitNumberEdit>("w");
  EXPECT_EQ(edit.GetText(), u"25.4 mm");
  edit.OpenMenu();
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("in")});
  EXPECT_EQ(edit.GetText(), u"1 in");
  EXPECT_EQ(view.Cell("width"), 25.4);

  Focus(edit);
  edit.SelectAll();
  Type("2");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("width"), 50.8);
  // The step is made in the cell's unit, not in the one shown: Up adds one millimetre to 50.8, not
  // an inch.
  PressKey(Qt::Key_Up);
  EXPECT_EQ(view.Cell("width"), 51.8);
  for (const auto& odd : kOddNumbers)
    view.Set("width", odd);
}

// A chosen entry is read as a number with its unit and converted to the widget's: '10 cm' sets 100
// in millimetres.
TEST(UnitEditNumberWidget, TheItemsCellReplacesTheEntries) {
  TestView view("interface: v: 0; presets: [{name: 'Small'}, {name: '10 cm'}];",
                "unit_edit_number(identifier: 'w', bind: @v, items: @presets, "
                "unit: 'NumberEditUnit_MM');");
  auto& edit = view.Control<UI_UnitNumberEdit>("w");
  EXPECT_EQ(edit.GetPopupList(), (std::vector<std::u16string>{u"Small", u"10 cm"}));
  edit.OpenMenu();
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("10 cm")});
  EXPECT_EQ(view.Cell("v"), 100.0);

  view.Set("presets", Value("[{name: '\u00BD inch'}]"));
  EXPECT_EQ(edit.GetPopupList(), std::vector<std::u16string>{u"\u00BD inch"});
  // The 3 is no dictionary, and the exception comes out of the call that sets the cell. The old
  // list has to stay whole; the valid 'A' ahead of the 3 must not get in.
  EXPECT_THROW(view.Set("presets", Value("[{name: 'A'}, 3]")), tamrel::bad_cast);
  EXPECT_EQ(edit.GetPopupList(), std::vector<std::u16string>{u"\u00BD inch"});
}

// The bound cell wins over the "value" parameter. A zero in the cell must not be mistaken for a
// missing value, which would let the 7 through.
TEST(UnitEditNumberWidget, TheFirstValueIsShownEvenIfItIsZero) {
  TestView view("interface: v: 0;", "unit_edit_number(identifier: 'w', bind: @v, value: 7);");
  EXPECT_EQ(view.Control<UI_UnitNumberEdit>("w").GetValue(), 0);
}

// During the drag the cell keeps 10 and changes only with the release. How far 40 pixels upwards
// turn the knob is left open; the value just has to grow.
TEST(KnobWidget, SetsTheCellWhenADragFinishesAndAtEachStep) {
  TestView view("interface: gain: 10; range: {min_value: 0, max_value: 200};",
                "knob(identifier: 'k', name: 'Gain', bind: @gain, value_range: @range, "
                "increment: 5, shift_increment: 50);");
  auto& knob = view.Control<UI_Knob>("k");
  EXPECT_EQ(knob.GetMaxValue(), 200);
  Press(knob);
  MoveTo(knob, {.at = PointF32{10, -40}});
  EXPECT_EQ(view.Cell("gain"), 10.0);
  Release(knob, {.at = PointF32{10, -40}});
  EXPECT_GT(view.Cell("gain").cast<double>(), 10);

  // Back to a known value, as the drag's result is not fixed. The keys then set the cell at once:
  // 10 + 5 + 50 = 65, the second step by shift_increment.
  view.Set("gain", 10.0);
  Focus(knob);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Up, kShiftKey);
  EXPECT_EQ(view.Cell("gain"), 65.0);
  view.Set("range", Value("{min_value: 0, max_value: 50}"));
  EXPECT_EQ(knob.GetMaxValue(), 50);
  for (const auto& odd : kOddNumbers)
    view.Set("gain", odd);
}

// A range comes in either order, without a word.
TEST(KnobWidget, TakesABackwardRangeAsItIs) {
  // Unlike the inline number, which refuses a minimum above its maximum, the knob keeps both ends
  // as given.
  TestView view("interface: gain: 10;",
                "knob(identifier: 'k', bind: @gain, value_range: {min_value: 10, max_value: 0});");
  EXPECT_EQ(view.Control<UI_Knob>("k").GetMinValue(), 10);
  EXPECT_EQ(view.Control<UI_Knob>("k").GetMaxValue(), 0);
}

// A drag straight up, from y 18 to y 2 at the same x, gives 90 degrees. The arrow key moves by 1
// in spite of the increment of 100: 135 becomes 136.
TEST(AnglePickerWidget, TakesADraggedAndATypedAngle) {
  TestView view("interface: angle: 0;",
                "angle_picker(identifier: 'a', name: 'Angle:', bind: @angle, show_editbox: true, "
                "value_range: {min_value: 0, max_value: 360}, increment: 100);");
  auto& picker = view.Control<UI_AnglePicker>("a");
  // An assertion that ends the test, because the edit box is dereferenced further down.
  ASSERT_TRUE(picker.IsEditBoxShown());
  Drag(picker, {18, 18}, {18, 2});
  EXPECT_EQ(view.Cell("angle"), 90.0);
  Focus(*picker.GetEditBox());
  // Without the selection, 135 would be added to the 90 already in the box.
  picker.GetEditBox()->SelectAll();
  Type("135");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("angle"), 135.0);
  Focus(picker);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(view.Cell("angle"), 136.0);
}

// A control that measures itself from its present size or text could grow or shift a little with
// each layout. Evaluating again without any change to the model has to give the same frames.
TEST(InlineWidgets, LayOutTheSameWhenLaidOutAgain) {
  TestView view("interface: w: 640; u: 10; k: 5; a: 30; t: 'Photo';",
                "inline_edit_number(identifier: 'n', name: 'Width:', bind: @w, label: 'px', "
                "min_max_filter: {min_value: 1, max_value: 30000});"
                "unit_edit_number(identifier: 'u', name: 'Print:', bind: @u, popuplist: true, "
                "unit: 'NumberEditUnit_CM', digits: 5);"
                "knob(identifier: 'k', name: 'Sharpen:', bind: @k, width: 40);"
                "angle_picker(identifier: 'a', name: 'Rotate:', bind: @a, show_editbox: true);"
                "inline_edit_text(identifier: 't', name: 'Name:', bind: @t);"
                "hot_text_url(identifier: 'h', name: 'Help');"
                "slider(identifier: 's', name: 'Level:', bind: @k, max_value: 10);"
                "qel_edit_number(identifier: 'q', name: 'Count:', bind: @u);"
                "display_number(identifier: 'd', name: 'Total:', bind: @w);"
                "edit_number(identifier: 'e', name: 'Size:', bind: @u, units: [{name: 'px'}]);");
  // A label that is a control of its own is found by its widget's identifier followed by "_label",
  // and is compared too.
  const auto ids = {"n", "n_label", "u", "u_label", "k",       "k_label", "a", "a_label",
                    "t", "h",       "s", "q",       "q_label", "d",       "e"};
  const auto before = FramesOf(view, ids);
  view.Holder().Evaluate();
  EXPECT_EQ(FramesOf(view, ids), before);
  // The labels of the dials are level with their middles.
  const auto knob = view.Frame("k");
  const auto label = view.Frame("k_label");
  EXPECT_NEAR(label.y + label.height / 2.0, knob.y + 20 / 2.0, 3);
}

}  // namespace
}  // namespace qelvesklumo
