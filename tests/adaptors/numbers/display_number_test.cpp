/*
 * Checks the text and the width that a display_number widget makes of its bound cell. Display()
 * writes the layout, and Shown() reads back the number together with its unit.
 */
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

namespace qelvesklumo {
namespace {

using namespace test_support;

constexpr std::string_view kModel = "interface: size: 12;";

std::string Display(std::string_view parameters) {
  return "display_number(identifier: 'size', bind: @size, " + std::string(parameters) + ");";
}

std::string Shown(const TestView& view) {
  const auto& control = view.Control<controls::UI_DisplayText>("size");
  return qelcore::string::UTF16to8(control.GetValueText().GetValue());
}

TEST(DisplayNumber, TakesTheLargestUnitThatTheNumberReaches) {
  TestView view(kModel, Display(R"(units: [{name: "B"}, {name: "kB", scale: [1024, 0]},
                                           {name: "MB", scale: [1048576, 0]}])"));
  // The value is divided by the largest scale it reaches and then rounded: 3145728 / 1048576 = 3.
  // A negative number reaches none of the larger scales, so -4096 stays in B.
  const std::pair<double, std::string_view> cases[] = {
      {0, "0 B"},     {2.6, "3 B"},      {1023, "1023 B"},
      {1024, "1 kB"}, {3145728, "3 MB"}, {-4096, "-4096 B"},
  };
  for (const auto& [value, text] : cases) {
    view.Set("size", value);
    EXPECT_EQ(Shown(view), text);
  }
}

TEST(DisplayNumber, ReadsItsOneUnitFromTheWidget) {
  // A scale pair is a factor and an offset: (12 - 4) / 2 = 4, which the format pads to 004. A
  // negative digit count changes nothing.
  ExpectEachShown(
      {
          {"units: []", "12"},
          {"name: 'knots'", "12 knots"},
          {"scale: [2, 4], format: '000'", "004"},
          {"digits: -7", "12"},
      },
      [](std::string_view parameters) { return Shown(TestView(kModel, Display(parameters))); });
}

TEST(DisplayNumber, ReservesRoomForItsDigitsAndRefusesText) {
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  const auto width = [](std::string_view parameters) {
    return TestView(kModel, Display(parameters)).Frame("size").width;
  };
  EXPECT_LT(width("digits: 5"), width("digits: 9"));
  // Too many digits are reported and cut to 10000.
  EXPECT_EQ(width("digits: 99999999999"), width("digits: 10000"));
  EXPECT_NE(ErrorOfOpening("interface: size: 'large';", Display("digits: 5")), "");
}

}  // namespace
}  // namespace qelvesklumo
