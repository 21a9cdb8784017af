/*
 * Runs curve plots inside a test view whose sheet holds the curve and its companion cells, and
 * checks the binding in both directions. A test either sets a cell and looks at the control, or
 * sends pointer actions to the control's core and reads the cells back. The layout text names the
 * cells that take part, and small helpers turn levels into positions and the curve's dictionary
 * into plain numbers. Two tests with 20,000 points also measure the heap and count allocations, so
 * extra copying between a drag step and the sheet can fail them though every value is right.
 */
#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/AllocationCounter.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/HeapUsage.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <algorithm>
#include <cstdint>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelui::PointF32;
using qelui::utility::kShiftKey;
using tamrel::array_t;
using tamrel::dictionary_t;

// Tests rely on the order of the four points: index 1 is at 64 and index 2 at 128. The output cell
// hands the curve on unchanged, so that a monitor on it sees what has passed through the sheet. A
// selected level of -1 means that there is no single selected point to speak of.
constexpr std::string_view kModel = R"(interface:
    curve: {curve_data: [[0, 0], [64, 64], [128, 128], [255, 255]], selected_input: -1,
            selected_output: -1};
    grid: 4;
    mode: @curve;
    counts: {red: [1, 2, 3]};
    levels: [0, 128, 255];
    shown: {};
    editable: true;
    tracker: -1;
    corner: false;
    count: 0;
    index: -1;
output:
    result <== curve;)";

constexpr std::string_view kAllCells =
    "grid_spacing: @grid, curve_mode: @mode, histogram: @counts, display_curves: @shown, "
    "enable: @editable, input_tracker: @tracker, corner_point: @corner, "
    "selected_point_count: @count, selected_point_index: @index";

// The comma goes in only when there is something to follow it, so an empty argument gives
// "curveplot(identifier: 'c', bind: @curve);". Tests look the control up by the identifier 'c'.
std::string CurvePlot(std::string_view parameters) {
  return "curveplot(identifier: 'c', bind: @curve" +
         (parameters.empty() ? "" : ", " + std::string(parameters)) + ");";
}

// Where a level lies in the plot area of a 261-pixel plot.
PointF32 At(float x, float y) { return {x, 256 - y}; }

// Keeps the array in a static, so the reference stays good after the call. The next call
// overwrites it, so finish with one result before asking for another.
const array_t& CurveData(const TestView& view) {
  static array_t data;
  data = tamrel::dictionary_get(view.Cell("curve").cast<dictionary_t>(), "curve_data"_name)
             .cast<array_t>();
  return data;
}

// The key is "selected_input" or "selected_output". Both are entries of the curve's own
// dictionary, not cells.
double Selected(const TestView& view, std::string_view key) {
  return tamrel::dictionary_get(view.Cell("curve").cast<dictionary_t>(), tamrel::name_t(key))
      .cast<double>();
}

TEST(CurvePlotWidget, ShowsTheModelAndItsCells) {
  TestView view(kModel, CurvePlot(kAllCells));
  auto& plot = view.Control<UI_CurvePlot>("c");
  UI_CurvePlotCore& core = plot.GetCore();
  EXPECT_EQ(view.Frame("c").width, 261);
  EXPECT_EQ(view.Frame("c").height, 261);
  EXPECT_EQ(core.GetPoints().size(), 4u);
  EXPECT_EQ(core.GetHistogram()->GetChannelName(), "red"_name);

  // The rows run in order on one view, so each starts from what the one before it left. Numbers
  // lose their fraction: 7.9 gives 7 and 100.5 gives 100. Out of range, the two cells differ: a
  // grid of -3.2 becomes 0 and 1e308 becomes INT32_MAX, but a tracker of 1e308 becomes -1.
  const struct {
    const char* cell;
    tamrel::any_regular_t value;
    std::function<bool()> shown;
  } cells[] = {
      {"grid", Value("7.9"), [&] { return core.GetGridSpacing() == 7; }},
      {"grid", Value("-3.2"), [&] { return core.GetGridSpacing() == 0; }},
      {"grid", tamrel::any_regular_t(1e308), [&] { return core.GetGridSpacing() == INT32_MAX; }},
      {"tracker", Value("100.5"), [&] { return core.GetInputTracker() == 100; }},
      {"tracker", tamrel::any_regular_t(1e308), [&] { return core.GetInputTracker() == -1; }},
      {"mode", Value("@discrete"),
       [&] { return plot.GetPlotMode() == UI_CurvePlot::kDiscreteMode; }},
      {"mode", Value("@curve"), [&] { return plot.GetPlotMode() == UI_CurvePlot::kCurveMode; }},
      {"editable", Value("false"), [&] { return !core.IsEnabled(); }},
      {"counts", Value("{}"), [&] { return core.GetHistogram() == nullptr; }},
  };
  for (const auto& [cell, value, shown] : cells) {
    view.Set(cell, value);
    EXPECT_TRUE(shown()) << cell << ": " << tamrel::to_bix_cel(value);
  }
  {
    // An unknown mode is reported rather than thrown, and the plot stays in the curve mode that
    // the table's last mode row set. The block keeps the expected report to this one change.
    const ExpectedReports expected{"0"};
    view.Set("mode", Value("@sideways"));
  }
  EXPECT_EQ(plot.GetPlotMode(), UI_CurvePlot::kCurveMode);
}

TEST(CurvePlotWidget, ReadsEveryFormOfCurve) {
  TestView view(kModel, CurvePlot(""));
  auto& plot = view.Control<UI_CurvePlot>("c");
  // This refers to the core's own list, so it shows the new points after each Set without being
  // fetched again.
  const auto& points = plot.GetCore().GetPoints();

  // A point is [x, y] or [x, y, corner]. An empty y is read as -1, and the third number makes a
  // corner from 1 up: 0.7 does not, 1 and 1.5 do. The selected levels may be left out.
  view.Set("curve",
           Value("{curve_data: [[10, empty], [20, 20, 1], [30, 30, 0.7], [40, 40, 1.5]]}"));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].y, -1);
  EXPECT_FALSE(points[0].corner);
  EXPECT_TRUE(points[1].corner);
  EXPECT_FALSE(points[2].corner);
  EXPECT_TRUE(points[3].corner);

  // A flat list of 256 numbers is a table, not points. It runs from 255 down to 0, so entry 0 is
  // 255, and it switches the plot to discrete mode although no mode cell is bound here.
  std::string table = "{curve_data: [";
  for (int i = 0; i < 256; ++i)
    table += (i ? ", " : "") + std::to_string(255 - i);
  view.Set("curve", Value(table + "]}"));
  EXPECT_EQ(plot.GetPlotMode(), UI_CurvePlot::kDiscreteMode);
  EXPECT_EQ(plot.GetLUT()[0], 255);

  std::string many = "{curve_data: [";
  for (int i = 0; i < 255; ++i)
    many += (i ? ", [" : "[") + std::to_string(i) + ", 5]";
  {
    // Passing the two limits is only reported: all 255 points are kept. Being points again, the
    // curve also takes the plot back from discrete to curve mode.
    const ExpectedReports expected{"kMaxCurvePoints", "kMaxSplinePoints"};
    view.Set("curve", Value(many + "]}"));
  }
  EXPECT_EQ(points.size(), 255u);
  EXPECT_EQ(plot.GetPlotMode(), UI_CurvePlot::kCurveMode);

  // A bad model changes nothing.
  for (const char* bad : {"{}", "{curve_data: 3}", "{curve_data: [[1]]}", "{curve_data: [5]}",
                          "{curve_data: [[1, 'x']]}", "{curve_data: [[0, 0], [1, 1, 'x']]}"}) {
    // The last bad curve has a good first point, so the whole curve has to be read before the
    // plot's points are touched. The 255 points are those of the curve set above.
    EXPECT_THROW(view.Set("curve", Value(bad)), tamrel::bad_cast) << bad;
    EXPECT_EQ(points.size(), 255u) << bad;
  }
}

TEST(CurvePlotWidget, MovesTheSelectedPointByTheModelsLevels) {
  TestView view(kModel, CurvePlot(kAllCells));
  auto& plot = view.Control<UI_CurvePlot>("c");
  Click(plot.GetCore(), {.at = At(128, 128)});
  ASSERT_EQ(plot.GetSelectedPointIndex(), 2);
  EXPECT_EQ(view.Cell("index"), 2.0);

  // The curve again has four points, so the selection at index 2 lasts. Its selected_input of 100
  // then moves that point from x 128 to 100, while -1 leaves y at 128.
  view.Set("curve", Value("{curve_data: [[0, 0], [64, 64], [128, 128], [255, 255]], "
                          "selected_input: 100, selected_output: -1}"));
  EXPECT_EQ(plot.GetCore().GetPoints()[2].x, 100);
  EXPECT_EQ(plot.GetCore().GetPoints()[2].y, 128);
  // With fewer points the selection is gone, and nothing is moved.
  view.Set("curve", Value("{curve_data: [[0, 0], [255, 255]], selected_input: 100}"));
  // Index 2 has no place among two points, and the level of 100 must not land on another point
  // instead.
  EXPECT_EQ(plot.GetCore().GetPoints()[0].x, 0);
  EXPECT_EQ(plot.GetSelectedPointCount(), 0u);
}

TEST(CurvePlotWidget, SendsTheCurveAndTheSelectionAtEveryStep) {
  TestView view(kModel, CurvePlot(kAllCells));
  auto& plot = view.Control<UI_CurvePlot>("c");
  UI_CurvePlotCore& core = plot.GetCore();

  // The button stays down until the release below, so the checks in between see what the cells
  // hold in the middle of a drag.
  Press(core, {.at = At(64, 64)});
  MoveTo(core, {.at = At(64, 100)});
  EXPECT_EQ(Selected(view, "selected_output"), 100);
  EXPECT_EQ(CurveData(view)[1].cast<array_t>()[1], 100.0);
  Release(core, {.at = At(64, 100)});
  EXPECT_EQ(view.Cell("count"), 1.0);
  EXPECT_EQ(view.Cell("index"), 1.0);

  // The corner cell follows the first selected point, and sets the selected points.
  view.Set("corner", true);
  EXPECT_TRUE(core.GetPoints()[1].corner);
  // The point at 128 is no corner, so selecting it turns the cell back to false, while point 1
  // stays the corner it was made.
  Click(core, {.at = At(128, 128)});
  EXPECT_EQ(view.Cell("corner"), false);
  // Shift adds point 1, now at level 100, to the selection. With two points selected there is no
  // single index or level to give, hence the -1 in both.
  Click(core, {.at = At(64, 100), .keys = kShiftKey});
  EXPECT_EQ(view.Cell("count"), 2.0);
  EXPECT_EQ(view.Cell("index"), -1.0);
  EXPECT_EQ(Selected(view, "selected_input"), -1);

  // In discrete mode the table is sent, and the corner cell leaves it alone.
  view.Set("mode", Value("@discrete"));
  // The stroke fills in the entries it passes over: 15 is halfway from 10 to 20, so its level is
  // halfway from 50 to 150, which is 100.
  Drag(core, At(10, 50), At(20, 150));
  ASSERT_EQ(CurveData(view).size(), 256u);
  EXPECT_EQ(CurveData(view)[15], 100.0);
  EXPECT_EQ(Selected(view, "selected_input"), -1);
  const auto painted = plot.GetLUT();
  view.Set("corner", true);
  EXPECT_EQ(plot.GetLUT(), painted);

  // A constrained point that has no level yet is sent as empty.
  view.Set("curve", Value("{curve_data: [[0, 0], [255, 255]]}"));
  // The earlier references belong to the layout that is replaced here, so the control has to be
  // looked up again under the same identifier.
  view.Replace(CurvePlot("curve_constraints: @levels"));
  auto& constrained = view.Control<UI_CurvePlot>("c");
  view.Set("levels", Value("[0, 100, 255]"));  // the model's points came after the first ones
  // A click near the first point is enough to have the curve sent. It has one point for each
  // level, and the one at 100 matches no point of the curve, so its output is empty; the one at
  // 255 has kept its output.
  Click(constrained.GetCore(), {.at = At(1, 2)});
  ASSERT_EQ(CurveData(view).size(), 3u);
  EXPECT_TRUE(CurveData(view)[1].cast<array_t>()[1].empty());
  EXPECT_EQ(CurveData(view)[2].cast<array_t>()[1], 255.0);

  EXPECT_THROW(view.Set("levels", Value("[0, 'x']")), tamrel::bad_cast);
  EXPECT_EQ(constrained.GetCore().GetPoints().size(), 3u);
  const ExpectedReports onePoint{"count >= 2"};  // the others are hidden or out of order
  // Levels beyond the integer range and a repeated one still give a point each, four in all. The
  // expected report is declared before this line and lasts to the end of the test, so it covers
  // the drag as well.
  view.Set("levels", tamrel::any_regular_t(
                         array_t{tamrel::any_regular_t(1e308), tamrel::any_regular_t(-1e308),
                                 tamrel::any_regular_t(128.0), tamrel::any_regular_t(1e308)}));
  EXPECT_EQ(constrained.GetCore().GetPoints().size(), 4u);
  // Only the point at 128 can be dragged, and the table must still come out with all its 256
  // entries.
  Drag(constrained.GetCore(), At(128, 2), At(128, 90));
  EXPECT_EQ(constrained.GetLUT().size(), 256u);
}

// A curve of many points, in the form that the plot sends.
tamrel::any_regular_t LongCurve(int count) {
  array_t points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    // The levels run evenly from 0 for the first point to 255 for the last. The count must be at
    // least 2, as 1 would divide by zero.
    const double level = 255.0 * i / (count - 1);
    points.push_back(tamrel::any_regular_t(array_t{
        tamrel::any_regular_t(level), tamrel::any_regular_t(level), tamrel::any_regular_t(0.0)}));
  }
  return tamrel::any_regular_t(
      dictionary_t{{"curve_data"_name, tamrel::any_regular_t(std::move(points))}});
}

// Each step of a drag sends the curve through the setter, the sheet and its observers, which pass
// it on as it is: while they run, the new curve has taken the old one's place, and there is no
// copy of either.
TEST(CurvePlotWidget, PassesALongCurveOnWithoutCopyingIt) {
  constexpr int kPoints = 20'000;
  const ExpectedReports tooMany{"kMaxCurvePoints", "kMaxSplinePoints"};
  TestView view(kModel, CurvePlot(""));
  std::int64_t heap = GetHeapInUse();
  tamrel::any_regular_t curve = LongCurve(kPoints);
  // The growth of the heap while the curve is built is the weight of one curve, the yardstick for
  // the steps below.
  const std::int64_t oneCurve = GetHeapInUse() - heap;
  view.Set("curve", curve);
  // Lets go of the test's own hold on the curve. If it were kept, the old points would stay on the
  // heap when the plot sends new ones, and the peak would rise by a whole curve.
  curve = {};
  UI_CurvePlotCore& core = view.Control<UI_CurvePlot>("c").GetCore();

  std::int64_t peak = 0;
  int sent = 0;
  const auto connection =
      view.Sheet().monitor_value("result"_name, [&](const tamrel::any_regular_t&) {
        peak = std::max(peak, GetHeapInUse());
        ++sent;
      });
  // The peak starts from the heap as it is just before the action, so only this step's growth
  // counts. The limit of half a curve leaves room for small allocations, but a single full copy
  // goes over it.
  const auto step = [&](auto action, PointF32 at) {
    heap = GetHeapInUse();
    peak = heap;
    sent = 0;
    action(core, Pointer{.at = at});
    EXPECT_EQ(sent, 1);
    EXPECT_LT(peak - heap, oneCurve / 2);
  };
  step(Press, At(128, 128));
  step(MoveTo, At(128, 140));
  // The callback refers to locals that are destroyed before the view is, so it is cut off first.
  connection.disconnect();
}

// After the first step of a drag, a step costs what it changes: the curve that it sends shares the
// points that stayed with the one sent before, and is the whole curve all the same.
TEST(CurvePlotWidget, SendsALongCurveAtTheCostOfThePointsThatMoved) {
  constexpr int kPoints = 20'000;
  const ExpectedReports tooMany{"kMaxCurvePoints", "kMaxSplinePoints"};
  TestView view(kModel, CurvePlot(kAllCells));
  // Points up to 120 and from 136 on, and one at 128 between them, which is dragged.
  array_t curve;
  for (int i = 0; i < kPoints; ++i) {
    // In both halves i is divided by the full count, so the first half ends just under 60 and the
    // second starts at about 195.5. The wide gap leaves the point at 128 as the only one near the
    // press.
    const double x = i < kPoints / 2 ? 120.0 * i / kPoints : 136 + 119.0 * i / kPoints;
    curve.push_back(tamrel::any_regular_t(array_t{tamrel::any_regular_t(x), 10.0}));
  }
  curve[kPoints / 2] = tamrel::any_regular_t(array_t{128.0, 128.0});
  view.Set("curve", tamrel::any_regular_t(dictionary_t{{"curve_data"_name, curve}}));
  UI_CurvePlotCore& core = view.Control<UI_CurvePlot>("c").GetCore();
  // Builds the curve that should have been sent from the core's own points. Coordinates are
  // widened to double, the type that the cell's numbers have.
  const auto sentPoints = [&] {
    array_t points;
    for (const auto& point : core.GetPoints()) {
      points.push_back(tamrel::any_regular_t(
          array_t{tamrel::any_regular_t(double(point.x)), tamrel::any_regular_t(double(point.y)),
                  tamrel::any_regular_t(point.corner ? 1.0 : 0.0)}));
    }
    return points;
  };

  Press(core, {.at = At(128, 128)});
  const std::int32_t moved = core.GetSelectedPointIndex();
  ASSERT_EQ(moved, kPoints / 2);
  // This step comes before the counting starts, because the first one may still have to build the
  // whole curve.
  MoveTo(core, {.at = At(128, 140)});
  for (const float level : {150.0F, 120.0F}) {
    // A new counter for each step. The limit of 200 is one allocation for every hundred points, so
    // building each point's array again would go far past it.
    const test_support::AllocationCounter allocations;
    MoveTo(core, {.at = At(128, level)});
    EXPECT_LT(allocations.Count(), 200u);
  }
  EXPECT_EQ(CurveData(view)[moved].cast<array_t>()[1], core.GetPoints()[moved].y);
  EXPECT_EQ(CurveData(view), sentPoints());

  // The corner cell's change goes with the next step, and a deleted point makes a new curve.
  view.Set("corner", true);
  MoveTo(core, {.at = At(128, 121)});
  EXPECT_EQ(CurveData(view)[moved].cast<array_t>()[2], 1.0);
  EXPECT_EQ(CurveData(view), sentPoints());
  Release(core, {.at = At(128, 121)});
  // The deleted point lies after the dragged one, whose index therefore stays the same. The curve
  // sent before is now one point too long, so the next drag cannot build on it.
  core.DeletePoint(moved + 1);
  Drag(core, At(128, 121), At(128, 125));
  EXPECT_EQ(CurveData(view).size(), std::size_t{kPoints - 1});
  EXPECT_EQ(CurveData(view), sentPoints());
}

TEST(CurvePlotWidget, SetsNoCellWithoutABoundCell) {
  TestView view(kModel,
                "curveplot(identifier: 'c', selected_point_count: @count, "
                "selected_point_index: @index, corner_point: @corner);");
  Click(view.Control<UI_CurvePlot>("c").GetCore(), {.at = At(128, 128)});
  // These are the values that the model starts with, so the click has written to neither cell.
  EXPECT_EQ(view.Cell("count"), 0.0);
  EXPECT_EQ(view.Cell("index"), -1.0);
}

TEST(CurvePlotWidget, ItsEditMayReleaseTheView) {
  TestView view(kModel, CurvePlot(kAllCells));
  auto& core = view.Control<UI_CurvePlot>("c").GetCore();
  // Releases the view from within the plot's own notification. The check is there because a click
  // may notify more than once.
  const auto release = core.NotifyWhenChangedInteractively([&](const auto&) {
    if (!view.IsReleased()) view.Release();
  });
  Click(core, {.at = At(128, 128)});
  ProcessEvents();
  // The core may be gone by now, so only the view is asked.
  EXPECT_TRUE(view.IsReleased());
}

// Its "alt" is no tooltip, "scale" leaves it as it is, and a parameter of another type than its
// page gives counts as absent.
TEST(CurvePlotWidget, TakesNeitherATooltipNorAScaleAndReadsItsParametersByType) {
  TestView view(kModel, CurvePlot("alt: 'Curve', scale: 2"));
  EXPECT_EQ(ToolTipOf(view.Control("c")), "");
  EXPECT_TRUE(view.Control("c").UI_GetInverseScaleMatrix().IsIdentity());
  EXPECT_EQ(view.Frame("c").width, 261);

  // Text is no width, 0 / 0 is no number, and a plain value stands where a grid spacing or corner
  // cell would be bound. Each leaves the default size as it was.
  for (const char* parameters :
       {"width: 'wide'", "height: 0 / 0", "grid_spacing: 4", "corner_point: 'corner'"}) {
    TestView other(kModel, CurvePlot(parameters));
    EXPECT_EQ(other.Frame("c").width, 261) << parameters;
    EXPECT_EQ(other.Frame("c").height, 261) << parameters;
  }
}

TEST(CurvePlotWidget, MeasuresItsSizeAndLaysOutTheSameAgain) {
  // A fractional width is cut, so 300.9 gives 300. The second plot has no size of its own and
  // shows that its neighbour's leaves the default alone.
  TestView view(kModel, "row() { " + CurvePlot("width: 300.9, height: 200") +
                            " curveplot(identifier: 'd', bind: @curve); }");
  EXPECT_EQ(view.Frame("c").width, 300);
  EXPECT_EQ(view.Frame("c").height, 200);
  EXPECT_EQ(view.Frame("d").width, 261);
  EXPECT_EQ(view.Frame("d").height, 261);
  const auto& core = view.Control<UI_CurvePlot>("c").GetCore();
  // The plot area is square and follows the shorter side: a height of 200 gives 194 by 194, though
  // the width is 300.
  EXPECT_EQ(core.UI_GetLocalRectF(true), (qelui::RectF32{5, 0, 194, 194}));
  const auto before = std::pair(view.Frame("c"), view.Frame("d"));
  view.Holder().Evaluate();
  EXPECT_EQ(std::pair(view.Frame("c"), view.Frame("d")), before);
  EXPECT_EQ(core.UI_GetLocalRectF(true), (qelui::RectF32{5, 0, 194, 194}));
}

}  // namespace
}  // namespace qelvesklumo::controls
