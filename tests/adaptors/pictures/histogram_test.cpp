/*
 * Checks a histogram widget against the cells it is bound to: counts by channel, a selected range
 * and two display flags. Most tests set a cell and read the control, or drag across the control
 * and read the range back from the sheet. The rest feed it bad ranges, odd sizes and huge counts,
 * or cells of the same name in two sheets, and check what it falls back to or keeps.
 */
#include <qelvesklumo/controls/UI_Histogram.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <boost/algorithm/string/replace.hpp>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelui::PointF32;
using qelui::utility::kShiftKey;

constexpr std::string_view kModel = R"(interface:
    counts: {black: [0, 4, 9, 16, 9, 4]};
    colours: {red: [5], green: [6], blue: [7]};
    range: {range_start: 10, range_end: 40};
    comparing: false;
    reversed: false;)";

// The comma after the counts is fixed, so the parameters must not be empty. The checkbox that
// follows is a neighbour whose frame shows whether the histogram disturbs the layout.
std::string Histogram(std::string_view parameters) {
  return "histogram(identifier: 'h', bind: @counts, " + std::string(parameters) + ");\n" +
         "checkbox(identifier: 'below', name: 'Below', bind: @comparing);";
}

// The cell holds doubles while the control gives whole numbers, so tests compare this with pairs
// such as (100.0, 150.0).
std::pair<double, double> RangeCell(const TestView& view) {
  const auto range = view.Cell("range").cast<tamrel::dictionary_t>();
  return {tamrel::dictionary_get(range, "range_start"_name).cast<double>(),
          tamrel::dictionary_get(range, "range_end"_name).cast<double>()};
}

TEST(HistogramWidget, ShowsItsCellsAndSetsTheRangeThatTheUserSelects) {
  TestView view(kModel, Histogram("selected_range: @range, preview_active: @comparing, "
                                  "reverse_display: @reversed"));
  auto& histogram = view.Control<UI_Histogram>("h");
  EXPECT_EQ(histogram.GetChannels().size(), 1u);
  EXPECT_EQ(histogram.GetSelectedRange(), std::pair(10, 40));
  EXPECT_EQ(view.Frame("h").width, 256);
  EXPECT_EQ(view.Frame("h").height, 84);

  // Takes the value of another cell, which turns the one black channel into red, green and blue.
  view.Set("counts", view.Cell("colours"));
  EXPECT_EQ(histogram.GetChannels().size(), 3u);
  view.Set("comparing", true);
  view.Set("reversed", true);
  EXPECT_TRUE(histogram.IsPreviewActive());
  EXPECT_TRUE(histogram.IsReverseDisplay());

  // The default width of 256 gives each level one pixel, so a drag from x 100 to 150 selects 100
  // to 150, even with the reversed display on.
  Press(histogram, {.at = PointF32{100, 40}});
  MoveTo(histogram, {.at = PointF32{150, 40}});
  EXPECT_EQ(RangeCell(view), std::pair(100.0, 150.0));
  Release(histogram, {.at = PointF32{150, 40}});
  // The release closes the range up at the place where the drag ended.
  EXPECT_EQ(RangeCell(view), std::pair(150.0, 150.0));

  PressKey(Qt::Key_Left, kShiftKey);
  EXPECT_EQ(RangeCell(view), std::pair(150.0, 151.0));  // reversed: left is up

  // Both ends are brought into 0 to 255 and put in order: 300 becomes 255, -4 becomes 0, and the
  // pair reads (0, 255). The extra entry does no harm.
  view.Set("range", Value("{range_start: 300, range_end: -4, note: 'kept'}"));
  EXPECT_EQ(histogram.GetSelectedRange(), std::pair(0, 255));
}

TEST(HistogramWidget, ABadRangeLeavesTheWidgetAsItWas) {
  TestView view(kModel, Histogram("selected_range: @range"));
  auto& histogram = view.Control<UI_Histogram>("h");
  for (const std::string_view bad :
       {"{range_start: 3}", "{range_end: 3}", "{range_start: 'x', range_end: 5}"}) {
    // A missing end or one that is text throws out of Set, and the range of 10 to 40 that the
    // control read first must stay whole, with neither end changed.
    EXPECT_ANY_THROW(view.Set("range", Value(bad))) << bad;
    EXPECT_EQ(histogram.GetSelectedRange(), std::pair(10, 40)) << bad;
  }
  // The selection still reaches the cell.
  Press(histogram, {.at = PointF32{20, 40}});
  MoveTo(histogram, {.at = PointF32{30, 40}});
  EXPECT_EQ(RangeCell(view), std::pair(20.0, 30.0));
  Release(histogram, {.at = PointF32{30, 40}});
}

// Either binding key shows the counts.
TEST(HistogramWidget, EitherBindingKeyShowsTheCounts) {
  for (const std::string_view key : {"bind", "bind_view"}) {
    TestView view(kModel, "histogram(identifier: 'h', " + std::string(key) + ": @colours);");
    EXPECT_EQ(view.Control<UI_Histogram>("h").GetChannels().size(), 3u) << key;
    view.Set("colours", Value("{black: [1]}"));
    EXPECT_EQ(view.Control<UI_Histogram>("h").GetChannels().size(), 1u) << key;
  }
}

// The cells of the range and the flags are those of the property model, though the layout's sheet
// has cells of those names too, and whichever sheet has the counts.
TEST(HistogramWidget, ItsOtherCellsAreThoseOfThePropertyModel) {
  // The layout's own range and flag differ from the model's (5 to 9 against 10 to 40, true against
  // false), so reading the wrong sheet shows at once. CELL is replaced by "counts", which only the
  // model has, or by "shown", which only the layout has.
  const std::string layout = R"(layout test {
      interface: shown: {black: [1, 2]}; range: {range_start: 5, range_end: 9}; reversed: true;
      view dialog(name: "Test") {
        histogram(identifier: 'h', bind: @CELL, selected_range: @range, reverse_display: @reversed);
      } })";
  for (const std::string_view counts : {"counts", "shown"}) {
    TestView view(kModel, boost::replace_all_copy(layout, "CELL", std::string(counts)));
    auto& histogram = view.Control<UI_Histogram>("h");
    EXPECT_EQ(histogram.GetSelectedRange(), std::pair(10, 40)) << counts;
    EXPECT_FALSE(histogram.IsReverseDisplay()) << counts;

    Press(histogram, {.at = PointF32{20, 40}});
    MoveTo(histogram, {.at = PointF32{30, 40}});
    // Asks the model's sheet directly, which checks that the drag writes to the same sheet that
    // the range was read from.
    const auto range = view.Sheet().get("range"_name).cast<tamrel::dictionary_t>();
    EXPECT_EQ(tamrel::dictionary_get(range, "range_start"_name), tamrel::any_regular_t(20.0))
        << counts;
    Release(histogram, {.at = PointF32{30, 40}});
  }
}

// Its "alt" is no tooltip, "scale" leaves it as it is, and its node keeps no identifier.
TEST(HistogramWidget, TakesNeitherATooltipNorAScale) {
  TestView view(kModel, Histogram("alt: 'Levels', scale: 2"));
  EXPECT_EQ(ToolTipOf(view.Control("h")), "");
  EXPECT_TRUE(view.Control("h").UI_GetInverseScaleMatrix().IsIdentity());
  EXPECT_EQ(view.Frame("h").width, 256);
  EXPECT_EQ(view.Control("h").UI_GetNodeID(), "");
}

// A size of 0 is taken as it is; one that is no number leaves the default.
TEST(HistogramWidget, TakesEverySizeThatIsANumber) {
  // Fractions are cut, so 40.9 gives 40. Neither 0 / 0 nor 1 / 0 is finite, so they count as no
  // number, just as text does.
  const std::pair<std::string_view, qelui::PointI32> cases[] = {
      {"width: 0, height: 0", {0, 0}},
      {"width: 40.9, height: 0", {40, 0}},
      {"width: 'wide', height: 0 / 0", {256, 84}},
      {"width: 1 / 0", {256, 84}},
  };
  for (const auto& [parameters, size] : cases) {
    const TestView view(kModel, Histogram(parameters));
    EXPECT_EQ(view.Frame("h").Size(), size) << parameters;
  }
}

TEST(HistogramWidget, TakesAbsurdCountsAndKeepsItsPlace) {
  TestView view(kModel, Histogram("width: 300, height: 60"));
  auto& histogram = view.Control<UI_Histogram>("h");
  // The first count is 10 to the 24th and the second minus 10 to the 12th, so they stop at the
  // limits of a 32-bit integer. A small negative count is kept, and 7.9 is cut to 7.
  view.Set("counts", Value("{black: [1000000000000 * 1000000000000, -1000000000000, -5, 7.9]}"));
  EXPECT_EQ(histogram.GetChannels().front(),
            (std::vector<std::int32_t>{INT32_MAX, INT32_MIN, -5, 7}));
  EXPECT_ANY_THROW(view.Set("counts", Value("{black: 'many'}")));

  const qelui::RectI32 frame = view.Frame("h");
  EXPECT_EQ(frame.width, 300);
  EXPECT_EQ(frame.height, 60);
  const qelui::RectI32 below = view.Frame("below");
  // Laying out again must move neither the histogram nor the checkbox after it.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("h"), frame);
  EXPECT_EQ(view.Frame("below"), below);

  // Without a cell for the range, a selection sets none.
  Press(histogram, {.at = PointF32{20, 40}});
  MoveTo(histogram, {.at = PointF32{30, 40}});
  Release(histogram, {.at = PointF32{30, 40}});
  // These are the model's own values, so the drag has left the unbound cell alone.
  EXPECT_EQ(RangeCell(view), std::pair(10.0, 40.0));
}

}  // namespace
}  // namespace qelvesklumo::controls
