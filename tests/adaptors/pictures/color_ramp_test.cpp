/*
 * Opens a colour ramp bound to the cell `hue` and checks the traffic between them: drags and keys
 * set the cell, and changes of the cell move the ramp. Other cases work out its range and page
 * size from the format or from a range cell, its measured size, and the colours it draws through
 * the installed colour management.
 */
#include <qelui/controls/UI_ColorRamp.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/StandardColorManagement.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::PointF32;
using qelui::PointI32;
using qelui::controls::UI_ColorRamp;

// The comma is added only when parameters follow, so an empty string gives a ramp with nothing but
// its cell.
std::string Ramp(std::string_view parameters) {
  return "color_ramp(identifier: 'r', bind: @hue" +
         (parameters.empty() ? std::string() : ", " + std::string(parameters)) + ");";
}

const char kModel[] = "interface: hue: 0; range: {min_value: 0, max_value: 10};";

TEST(ColorRampWidget, TheCellFollowsADragAndTheKeys) {
  TestView view(kModel, Ramp("format: {first: 0, last: 100}"));
  auto& ramp = view.Control<UI_ColorRamp>("r");
  std::vector<double> sent;
  // Records every value that the monitor reports for the cell, so that the steps of the drag can
  // be checked and not just its end.
  const auto connection = view.Sheet().monitor_value(
      "hue"_name, [&](const any_regular_t& value) { sent.push_back(value.cast<double>()); });
  Press(ramp, {.at = PointF32{4, 3}});
  MoveTo(ramp, {.at = PointF32{50, 3}});
  // The same place a second time, which must send nothing new.
  MoveTo(ramp, {.at = PointF32{50, 3}});
  MoveTo(ramp, {.at = PointF32{96, 3}});
  Release(ramp, {.at = PointF32{96, 3}});
  EXPECT_EQ(view.Cell("hue"), 100.0);
  // Starts at 1 because each value is compared with the one before it; with fewer than two values
  // the loop does nothing.
  for (std::size_t index = 1; index < sent.size(); ++index) {
    EXPECT_NE(sent[index], sent[index - 1]) << "none twice in a row";
  }
  PressKey(Qt::Key_Left);
  EXPECT_EQ(view.Cell("hue"), 99.0);
  view.Set("hue", 25.0);
  EXPECT_EQ(ramp.GetValue(), 25);
}

TEST(ColorRampWidget, TheFirstValueReachesTheRampEvenAtZero) {
  TestView view("interface: hue: 0;", Ramp(""));
  auto& ramp = view.Control<UI_ColorRamp>("r");
  ramp.SetValue(7);  // as a host's ramp might start
  EXPECT_EQ(ramp.GetValue(), 7);
  // The cell holds 0 already, so setting 0 is no change and the ramp is not told: it keeps the 7
  // that was set behind the cell's back.
  view.Set("hue", 0.0);
  EXPECT_EQ(ramp.GetValue(), 7) << "an equal value is skipped";
  TestView fresh("interface: hue: 0;", Ramp("format: {first: 5, last: 9}"));
  // The cell's 0 is shown although the range is 5 to 9: the first value is neither skipped nor
  // pulled into the range.
  EXPECT_EQ(fresh.Control<UI_ColorRamp>("r").GetValue(), 0);
}

TEST(ColorRampWidget, TakesItsRangeAndPageFromTheFormat) {
  // Without a count, the page is last minus first, but not below 0: 360 - 0 = 360, while 0 - 10
  // gives 0. A count is cut to a whole number, 2.9 to 2, and a negative one gives 0. A missing
  // first counts as 0.
  const struct {
    std::string format;
    std::pair<double, double> range;
    double page;
  } cases[] = {
      {"{first: 0, last: 360}", {0, 360}, 360},
      {"{first: 0, last: 1, interval_count: 4}", {0, 1}, 4},
      {"{first: 10, last: 0}", {10, 0}, 0},
      {"{first: 0, last: 1, interval_count: -3}", {0, 1}, 0},
      {"{last: 2, interval_count: 2.9}", {0, 2}, 2},
      {"{first: 0, last: 4, interval_count: 0 / 0}", {0, 4}, 4},  // No integer: as absent.
      {"{first: 0, last: 4, interval_count: 1 / 0}", {0, 4}, 4},
  };
  for (const auto& [format, range, page] : cases) {
    TestView view(kModel, Ramp("format: " + format));
    const auto& ramp = view.Control<UI_ColorRamp>("r");
    EXPECT_EQ(ramp.GetRange(), range) << format;
    EXPECT_EQ(ramp.GetPageSize(), page) << format;
  }
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast", ErrorOfOpening(kModel, Ramp("format: 3")));
  // Another type than a name is no orientation.
  EXPECT_TRUE(
      TestView(kModel, Ramp("orientation: 'vertical'")).Control<UI_ColorRamp>("r").IsHorizontal());
  EXPECT_NE(ErrorOfOpening(kModel, Ramp("format: {last: 1, interval_count: 'four'}")), "");
}

TEST(ColorRampWidget, TheRangeFollowsItsCell) {
  TestView view(kModel, Ramp("min_max_filter: @range"));
  auto& ramp = view.Control<UI_ColorRamp>("r");
  EXPECT_EQ(ramp.GetRange(), std::pair(0.0, 10.0));
  view.Set("range", Value("{min_value: 10, max_value: 10}"));
  EXPECT_EQ(ramp.GetRange(), std::pair(10.0, 10.0));
  // The page follows the new range: 10 - 10 = 0.
  EXPECT_EQ(ramp.GetPageSize(), 0);
  view.Set("range", Value("{min_value: 3}"));
  EXPECT_EQ(ramp.GetRange(), std::pair(10.0, 10.0)) << "a bound is missing";
  // Stands before the change that causes the report. The reversed range is reported and still
  // taken, as the next check shows.
  const ExpectedReports expected{"min_value <= max_value"};
  view.Set("range", Value("{min_value: 5, max_value: 1}"));
  EXPECT_EQ(ramp.GetRange(), std::pair(5.0, 1.0));
}

TEST(ColorRampWidget, MeasuresItsLengthAndThickness) {
  // Across, the ramp measures 8 pixels more than its thickness, which is cut to a whole number: 10
  // gives 18, and 5.9 gives 5 + 8 = 13. A vertical ramp swaps the two sides.
  const struct {
    std::string parameters;
    PointI32 size;
  } cases[] = {
      {"", {100, 13}},
      {"thickness: 5.9", {100, 13}},
      {"minLength: 150, thickness: 10", {150, 18}},
      {"orientation: @vertical", {13, 100}},
  };
  for (const auto& [parameters, size] : cases) {
    TestView view(kModel, Ramp(parameters));
    EXPECT_EQ(view.Frame("r").Size(), size) << parameters;
    const auto frame = view.Frame("r");
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("r"), frame) << parameters;
  }
}

TEST(ColorRampWidget, ShowsTheColourManagementsPictureOfItsRampCell) {
  // Installed before the view opens, so that the ramp has it from its first drawing.
  const ScopedColorManagement management(StandardColorManagement);
  TestView view("interface: hue: 0; colours: [{r: 1, g: 0, b: 0}, {r: 0, g: 0, b: 1}];",
                Ramp("ramp: @colours, minLength: 200, thickness: 9, thumb_color: 0x00ff00"));
  const QImage drawn = Screenshot(view.Control("r"));
  EXPECT_EQ(drawn.pixelColor(4, 4), QColor(Qt::red)) << "at the thumb's first place";
  // The ramp is 200 pixels long, so 195 is as far from the right edge as 4 is from the left: 199 -
  // 4 = 195.
  EXPECT_EQ(drawn.pixelColor(195, 4), QColor(Qt::blue)) << "at its last";
  view.Set("colours", Value("[{r: 0, g: 1, b: 0}]"));
  // A list of one colour fills the whole ramp, so its middle is green too.
  EXPECT_EQ(Screenshot(view.Control("r")).pixelColor(100, 4), QColor(Qt::green));
}

}  // namespace
}  // namespace qelvesklumo
