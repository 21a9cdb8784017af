/*
 * Opens views that hold one or two pin selectors and checks how pin codes pass between the control
 * and its bound cells. Each view is built from two texts, the cells of a property model and a
 * layout, and the tests reach the control through its identifier 'pins'. Clicks and keys drive it
 * from the user's side, setting a cell from the model's side. Codes run row by row from the left
 * top, so 2 is the right top and 8 the right bottom.
 */
#include <qelui/controls/UI_PinSelector.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <limits>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;

// Writes a comma after the identifier whatever follows, so parameters must hold at least one
// entry.
std::string PinSelector(std::string_view parameters) {
  return "pin_selector(identifier: 'pins', " + std::string(parameters) + ");";
}

TEST(PinSelectorWidget, ExchangesThePinsCodeWithItsCell) {
  TestView view("interface: pin: 0;", PinSelector("bind: @pin, value: 4"));
  auto& pins = view.Control<UI_PinSelector>("pins");
  // The cell's 0 wins over the value 4 beside it, which would select the centre pin.
  EXPECT_EQ(pins.GetSelection(), NINE_PIN_LEFT_TOP);

  Click(pins, {.at = pins.GetPinCentre(NINE_PIN_RIGHT_BOTTOM)});
  EXPECT_EQ(view.Cell("pin"), 8.0);
  // No target is named here, so the click before it matters: the key moves on from pin 8 to 7.
  PressKey(Qt::Key_Left);
  EXPECT_EQ(view.Cell("pin"), 7.0);

  // The fraction is cut off, not rounded: 2.9 selects pin 2, where rounding would give 3.
  view.Set("pin", 2.9);
  EXPECT_EQ(pins.GetSelection(), NINE_PIN_RIGHT_TOP);
}

// Shown from one cell and sent to another, the pin that is selected already goes nowhere.
TEST(PinSelectorWidget, PickingTheSelectedPinSendsNothing) {
  TestView view("interface: sent: -1; shown: 4;",
                PinSelector("bind_view: @shown, bind_controller: @sent, value: 4"));
  auto& pins = view.Control<UI_PinSelector>("pins");
  EXPECT_EQ(pins.GetSelection(), NINE_PIN_CENTER);
  Click(pins, {.at = pins.GetPinCentre(NINE_PIN_CENTER)});
  // No pin has the code -1, so finding it still there proves that nothing was written.
  EXPECT_EQ(view.Cell("sent"), -1.0);
  // Another pin does reach the cell, so the silence before was not a missing binding.
  Click(pins, {.at = pins.GetPinCentre(NINE_PIN_CENTER_TOP)});
  EXPECT_EQ(view.Cell("sent"), 1.0);
}

TEST(PinSelectorWidget, ReadsItsKindAndSize) {
  const struct {
    std::string parameters;
    int pins;
    bool large;
  } cases[] = {
      {"selector_type: 'PinSelector_FourPinType'", 4, false},
      {"selector_type: 'pinselector_fourpintype'", 9, false},
      {"selector_type: '', is_large: true", 9, true},
  };
  const float small = UI_PinSelector::GetRecommendedSize(UI_PinSelector::SizeMode::kSmall);
  for (const auto& [parameters, count, large] : cases) {
    TestView view("", PinSelector(parameters));
    auto& pins = view.Control<UI_PinSelector>("pins");
    EXPECT_EQ(pins.GetPinCount(), count) << parameters;
    EXPECT_EQ(view.Frame("pins").width > small, large) << parameters;
    EXPECT_EQ(pins.GetSelection(), 0) << parameters;
  }
}

// Its page says which type each parameter takes; another fails the view in words.
// A parameter of another type counts as absent: nine small pins, none chosen.
TEST(PinSelectorWidget, AParameterOfAnotherTypeCountsAsAbsent) {
  const TestView plain("", PinSelector("selector_type: 'PinSelector_NinePinType'"));
  // In turn a name where a string belongs, a string for a number, a number that is NaN, and a
  // number for a boolean.
  for (const char* parameters : {"selector_type: @PinSelector_FourPinType", "value: 'three'",
                                 "value: 0 / 0", "is_large: 1"}) {
    const TestView view("", PinSelector(parameters));
    EXPECT_EQ(view.Frame("pins"), plain.Frame("pins")) << parameters;
  }
}

// Placed larger than it asked, it keeps that size when the view is laid out again, also once what
// made it larger is gone.
TEST(PinSelectorWidget, KeepsTheSizeThatItWasPlacedAt) {
  TestView view("interface: t: 'A line much wider than the pins'; pin: 0;",
                "column(horizontal: align_fill) { static_text(name: @t); "
                "pin_selector(identifier: 'pins', bind: @pin, horizontal: align_fill); }");
  const qelui::RectI32 placed = view.Frame("pins");
  EXPECT_GT(placed.width, UI_PinSelector::GetRecommendedSize(UI_PinSelector::SizeMode::kLarge));
  // The long text alone made the column wide, so shortening it takes away the reason for the
  // width.
  view.Set("t", "x");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("pins").Size(), placed.Size());
}

TEST(PinSelectorWidget, ACodeThatIsNoPinIsReportedAndSelectsNone) {
  TestView view("interface: pin: 1;", PinSelector("bind: @pin"));
  auto& pins = view.Control<UI_PinSelector>("pins");
  // NaN and 1e300 have no int value, so the range has to be checked before a code is converted.
  for (const double code : {-1.0, 10.0, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    // Has to exist before the Set that causes the report, and is made anew for each code.
    const ExpectedReports expected{"NINE_PIN_INVALID_SELECTION"};
    view.Set("pin", code);
    EXPECT_EQ(pins.GetSelection(), NINE_PIN_INVALID_SELECTION) << code;
  }
  EXPECT_THROW(view.Set("pin", any_regular_t(std::string("two"))), std::exception);
}

TEST(PinSelectorWidget, LinesUpWithItsLabelAndStaysWhereItIs) {
  TestView view("interface: pin: 1;", "column() { " + PinSelector("bind: @pin, label: '&Anchor:'") +
                                          "pin_selector(identifier: 'other', bind: @pin); }");
  const qelui::RectI32 before = view.Frame("pins");
  const qelui::RectI32 other = view.Frame("other");
  // Only the first selector has a label, yet both start at the same x.
  EXPECT_EQ(before.x, other.x);
  view.Holder().Evaluate();
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("pins"), before);
  EXPECT_EQ(view.Frame("other"), other);
}

}  // namespace
}  // namespace qelvesklumo
