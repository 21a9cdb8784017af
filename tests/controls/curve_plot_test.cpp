#include <qelvesklumo/controls/UI_CurvePlot.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::RectF32;
using qelui::utility::kCommandKey;
using qelui::utility::kOptionKey;
using qelui::utility::kShiftKey;
using tamrel::operator""_name;
using CurvePoint = UI_CurvePlotCore::CurvePoint;
using Points = std::vector<CurvePoint>;

tamrel::any_regular_t Levels(std::size_t count, double level) {
  tamrel::array_t levels;
  for (std::size_t i = 0; i < count; ++i)
    levels.push_back(tamrel::any_regular_t(level));
  return tamrel::any_regular_t(levels);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

UI_CurvePlotSharedPtr MakeCurvePlot() {
  auto plot = MakeRef<UI_CurvePlot>();
  plot->UI_SetAccessibleName(u"Tone curve");
  return plot;
}

const bool kCurvePlotContract = JoinControlContract<UI_CurvePlot>({
    .name = "CurvePlot",
    .make = [] { return MakeCurvePlot(); },
    .set =
        [](UI_CurvePlot& plot) {
          plot.SetCurve({{0, 30}, {255, 200}});
        },
    .edit =
        [](UI_CurvePlot& plot) {
          Drag(plot.GetCore(), {128, 128}, {128, 100});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = PointF32{261, 261},
});

// A 261-pixel plot, whose area is 255 pixels wide: one pixel a level.
class CurvePlot : public testing::Test {
 protected:
  CurvePlot() : mPlot(mWindow.Add(MakeCurvePlot(), RectF32{0, 0, 261, 261})) {}

  UI_CurvePlotCore& Core() const { return mPlot->GetCore(); }
  // Where a level lies in the plot area.
  static PointF32 At(float x, float y) { return {x, 256 - y}; }
  void PressAt(float x, float y, qelui::utility::ModKeys keys = {}) {
    Press(Core(), {.at = At(x, y), .keys = keys});
  }
  void MoveToLevel(float x, float y) { MoveTo(Core(), {.at = At(x, y)}); }
  void ReleaseAt(float x, float y) { Release(Core(), {.at = At(x, y)}); }
  void ClickAt(float x, float y, qelui::utility::ModKeys keys = {}) {
    PressAt(x, y, keys);
    ReleaseAt(x, y);
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const CurvePoint& point : Core().GetPoints())
      xs.push_back(point.x);
    return xs;
  }

  HostWindow mWindow{{400, 300}};
  UI_CurvePlotSharedPtr mPlot;
};

TEST_F(CurvePlot, StartsAsTheIdentityAndLaysOutASquareArea) {
  EXPECT_EQ(Xs(), (std::vector<float>{0, 255}));
  std::vector<std::int32_t> identity(256);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(mPlot->GetLUT(), identity);
  EXPECT_EQ(Core().GetGridSpacing(), 4);
  EXPECT_EQ(Core().GetInputTracker(), -1);
  EXPECT_EQ(mPlot->GetPlotMode(), UI_CurvePlot::kCurveMode);

  mPlot->SetFrame({-4, 10, 300, 200});
  EXPECT_EQ(mPlot->UI_GetLocalRectF(true), (RectF32{0, 10, 300, 200}));
  EXPECT_EQ(Core().UI_GetLocalRectF(true), (RectF32{5, 0, 194, 194}));
  // Too small for a plot: nothing to draw and nothing to press.
  mPlot->SetFrame({0, 0, 6, 6});
  EXPECT_EQ(Core().UI_GetLocalRectF(true).width, 0);
  Screenshot(*mPlot);
}

TEST_F(CurvePlot, KeepsTheSettersValuesAsItShouldDrawThem) {
  const struct {
    float level;
    std::int32_t tracker;
  } trackers[] = {{300, -1},  {255.7F, 255}, {256, 256},
                  {-0.5F, 0}, {kNaN, -1},    {-1e30F, INT32_MIN}};
  for (const auto& [level, tracker] : trackers) {
    mPlot->SetInputTracker(level);
    EXPECT_EQ(Core().GetInputTracker(), tracker) << level;
  }

  // The grid is kept whole before the plot has a size, and limited when drawn.
  auto early = MakeCurvePlot();
  early->SetGridSpacing(8);
  EXPECT_EQ(early->GetCore().GetGridSpacing(), 8);
  early->SetGridSpacing(-3);
  EXPECT_EQ(early->GetCore().GetGridSpacing(), 0);

  // A histogram that cannot be read leaves the one before.
  mPlot->SetHistogram({{"red"_name, Levels(4, 1)}});
  EXPECT_THROW(mPlot->SetHistogram({{"blue"_name, tamrel::any_regular_t(3.0)}}), tamrel::bad_cast);
  EXPECT_EQ(Core().GetHistogram()->GetChannelName(), "red"_name);
  EXPECT_EQ(Core().GetCurveColor(), UI_Histogram::NameToColor("red"_name));
  mPlot->SetHistogram({});
  EXPECT_EQ(Core().GetCurveColor(), qelui::paint::kBlack);

  // Only a table of 256 entries is taken, each within 0..255.
  const auto before = mPlot->GetLUT();
  mPlot->SetLUT(std::vector<std::int32_t>(255, 9));
  EXPECT_EQ(mPlot->GetLUT(), before);
  EXPECT_EQ(mPlot->GetPlotMode(), UI_CurvePlot::kCurveMode);
  std::vector<std::int32_t> wild(256, 100);
  wild[0] = -40;
  wild[1] = 9000;
  mPlot->SetLUT(wild);
  EXPECT_EQ(mPlot->GetLUT()[0], 0);
  EXPECT_EQ(mPlot->GetLUT()[1], 255);
  EXPECT_EQ(mPlot->GetPlotMode(), UI_CurvePlot::kDiscreteMode);
}

TEST_F(CurvePlot, ConstraintsPlaceHiddenPointsAndKeepTheSelectionInside) {
  ClickAt(128, 128);
  ClickAt(200, 200, kShiftKey);
  ClickAt(220, 220, kShiftKey);
  ASSERT_EQ(mPlot->GetSelectedPointCount(), 3u);

  mPlot->SetCurveConstraints({0, 64, 128});
  EXPECT_EQ(Xs(), (std::vector<float>{0, 64, 128}));
  EXPECT_EQ(Core().GetPoints()[1].y, -1);
  EXPECT_EQ(Core().GetPoints()[2].y, 255);
  EXPECT_EQ(Core().GetSelectedPoints(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(mPlot->GetLUT()[64], 128);  // the line from (0, 0) to (128, 255)

  // Beside the points nothing is added, and a drag moves a point up or down only.
  ClickAt(100, mPlot->GetLUT()[100]);
  EXPECT_EQ(Core().GetPoints().size(), 3u);
  Drag(Core(), At(64, 2), At(90, 170));  // a hidden point is picked at the bottom
  EXPECT_EQ(Core().GetPoints()[1].x, 64);
  EXPECT_EQ(Core().GetPoints()[1].y, -1 + (170 - 2));

  // Without constraints, hidden points reappear on the curve, wherever their level is.
  const ExpectedReports onePoint{"count >= 2"};
  mPlot->SetCurve({{0, 0}, {300, -1}, {kNaN, -1}});
  mPlot->SetCurveConstraints({});
  EXPECT_EQ(Core().GetPoints()[1].y, float(mPlot->GetLUT()[255]));
  EXPECT_EQ(Core().GetPoints()[2].y, float(mPlot->GetLUT()[0]));
}

TEST_F(CurvePlot, APaintedTableSurvivesCornersAndConstraints) {
  mPlot->SetPlotMode(UI_CurvePlot::kDiscreteMode);
  Press(Core(), {.at = At(10, 50)});
  MoveToLevel(20, 150);
  ReleaseAt(20, 150);
  const auto painted = mPlot->GetLUT();
  for (int i = 10; i < 20; ++i)
    EXPECT_EQ(painted[i], 50 + 10 * (i - 10)) << i;

  mPlot->SetCornerPoint(true);
  mPlot->SetCurveConstraints({});
  EXPECT_EQ(mPlot->GetLUT(), painted);

  // Leaving discrete mode samples the table at nine levels.
  mPlot->SetPlotMode(UI_CurvePlot::kCurveMode);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 32, 64, 96, 128, 159, 191, 223, 255}));
  EXPECT_EQ(Core().GetPoints()[0].y, float(painted[0]));
}

TEST_F(CurvePlot, PaintsWithinTheLevelsAtEveryEdge) {
  mPlot->SetPlotMode(UI_CurvePlot::kDiscreteMode);
  Press(Core(), {.at = PointF32{30, 0}});  // at the top edge, and then beyond every edge
  MoveTo(Core(), {.at = PointF32{300, -20}});
  EXPECT_EQ(mPlot->GetLUT()[30], 255);
  EXPECT_EQ(mPlot->GetLUT()[254], 255);
  MoveTo(Core(), {.at = PointF32{-40, 400}});
  Release(Core(), {.at = PointF32{-40, 400}});
  const auto table = mPlot->GetLUT();
  EXPECT_TRUE(std::ranges::all_of(table, [](std::int32_t v) { return v >= 0 && v <= 255; }));
  EXPECT_EQ(table[0], 1);  // the bottom edge is level 1
}

TEST_F(CurvePlot, AddsSelectsDeletesAndDragsPoints) {
  // No second point at the level of another: the two would make no curve.
  ClickAt(0, 15);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 255}));
  ClickAt(128, 128);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 128, 255}));
  EXPECT_EQ(mPlot->GetSelectedPointIndex(), 1);
  Drag(Core(), At(128, 128), At(128, 148));
  EXPECT_EQ(Core().GetPoints()[1].y, 148);
  EXPECT_EQ(mPlot->GetLUT()[128], 148);

  // 30 levels off the curve selects nothing; 20 adds a point.
  const float curve = float(mPlot->GetLUT()[60]);
  ClickAt(60, curve + 30);
  EXPECT_EQ(mPlot->GetSelectedPointCount(), 0u);
  EXPECT_EQ(Core().GetPoints().size(), 3u);
  ClickAt(60, curve + 20, kShiftKey);
  ClickAt(128, 148, kShiftKey);
  EXPECT_EQ(Core().GetSelectedPoints(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(mPlot->GetSelectedPointIndex(), -1);

  // Command deletes an inner point, and only selects an end.
  ClickAt(128, 148, kCommandKey);
  EXPECT_EQ(Core().GetPoints().size(), 3u);
  EXPECT_EQ(mPlot->GetSelectedPointCount(), 0u);
  ClickAt(254, 254, kCommandKey);
  EXPECT_EQ(Core().GetPoints().size(), 3u);
  EXPECT_EQ(mPlot->GetSelectedPointIndex(), 2);

  // A point dragged to within 3 levels of its neighbour goes; exactly 3 keeps it.
  const float neighbour = Core().GetPoints()[0].x;
  Drag(Core(), At(Core().GetPoints()[1].x, Core().GetPoints()[1].y),
       At(neighbour + 3, Core().GetPoints()[1].y));
  EXPECT_EQ(Core().GetPoints().size(), 3u);
  Drag(Core(), At(neighbour + 3, Core().GetPoints()[1].y), At(neighbour + 2, 100));
  EXPECT_EQ(Xs(), (std::vector<float>{0, 255}));
}

TEST_F(CurvePlot, KeepsTwoPointsWhenADragDeletesOne) {
  const struct {
    Points curve;
    PointF32 from, to;
    std::vector<float> xs;
  } cases[] = {
      {{{0, 0}, {255, 255}}, {0, 0}, {253, 0}, {0, 255}},
      {{{100, 50}, {255, 255}}, {255, 255}, {101, 255}, {100, 255}},
  };
  for (const auto& [curve, from, to, xs] : cases) {
    mPlot->SetCurve(curve);
    Drag(Core(), At(from.x, from.y), At(to.x, to.y));
    EXPECT_EQ(Xs(), xs);
    EXPECT_EQ(mPlot->GetSelectedPointCount(), 0u);
  }
}

TEST_F(CurvePlot, EscapeEndsADragWhereItIsAndSendsNothingMore) {
  std::vector<qelui::controls::InteractiveChange> changes;
  const auto connection = Core().NotifyWhenChangedInteractively(
      [&](const auto& message) { changes.push_back(message.GetChangeMessage()); });
  Press(Core(), {.at = At(128, 128)});
  MoveToLevel(128, 200);
  ASSERT_EQ(Core().GetPoints().size(), 3u);
  const std::size_t sent = changes.size();
  PressKey(Qt::Key_Escape);
  Release(Core(), {.at = At(128, 200)});
  EXPECT_EQ(Xs(), (std::vector<float>{0, 128, 255}));
  EXPECT_EQ(mPlot->GetLUT()[128], 200);
  EXPECT_EQ(changes.size(), sent);
}

TEST_F(CurvePlot, EditsByKeys) {
  mPlot->SetCurve({{0, 0}, {64, 64}, {192, 192}, {255, 255}});
  Focus(*mPlot);
  int edits = 0;
  const auto connection = mPlot->NotifyWhenChangedInteractively([&](const auto& message) {
    edits += message.GetChangeMessage() == qelui::controls::InteractiveChange::kFinish;
  });
  PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(mPlot->GetSelectedPointIndex(), 1);
  PressKey(Qt::Key_Up, kShiftKey);
  PressKey(Qt::Key_Up);
  EXPECT_EQ(Core().GetPoints()[1].y, 75);
  PressKey(Qt::Key_Right, kOptionKey);
  EXPECT_EQ(Core().GetPoints()[1].x, 65);
  PressKey(Qt::Key_Delete);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 192, 255}));
  EXPECT_EQ(edits, 6);

  // A disabled plot and one that only shows curves take no edits.
  mPlot->SetEnabled(false);
  PressKey(Qt::Key_Right);
  ClickAt(100, 100);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 192, 255}));
  mPlot->SetEnabled(true);
  mPlot->SetDisplayCurves({{"red"_name, tamrel::any_regular_t(tamrel::array_t{})}});
  ClickAt(100, 100);
  EXPECT_EQ(Xs(), (std::vector<float>{0, 192, 255}));
  EXPECT_EQ(edits, 6);
}

TEST_F(CurvePlot, StaysUsableWithAbsurdNumbers) {
  const Points cases[] = {
      {{kNaN, kNaN}, {kInfinity, 5}, {1e30F, -kInfinity}, {-1e30F, 1e30F}},
      {{40, 30}, {40, 90}, {20, 10}, {255, 255}},  // a repeated x, and one out of order
      {{128, 128}},
      {},
      Points(200'000, CurvePoint{3, 3, true}),
  };
  const ExpectedReports onePoint{"count >= 2"};
  for (const Points& curve : cases) {
    SCOPED_TRACE(curve.size());
    mPlot->SetCurve(curve);
    const auto table = mPlot->GetLUT();
    ASSERT_EQ(table.size(), 256u);
    EXPECT_TRUE(std::ranges::all_of(table, [](std::int32_t v) { return v >= 0 && v <= 255; }));
    mPlot->SetCurveConstraints({});
    mPlot->SetCornerPoint(true);
    Screenshot(*mPlot);
    ClickAt(128, 128);
    Drag(Core(), At(128, 128), At(300, -40));
  }
  mPlot->SetCurve({{40, 30}, {40, 90}, {255, 255}});
  EXPECT_EQ(mPlot->GetLUT()[0], 30);  // the repeated x is left out of the table

  mPlot->SetDisplayCurves({{"red"_name, Levels(3, 1e308)},
                           {"blue"_name, tamrel::any_regular_t(tamrel::string_t("no levels"))},
                           {"green"_name, Levels(100'000, -1e308)}});
  Screenshot(*mPlot);
}

// A drag redraws only the points that it moves; what it shows is what a plot given the moved curve
// shows. A curve of a thousand points per level has as many hits as it has points under the
// pointer.
TEST_F(CurvePlot, ADraggedPointIsDrawnWhereItIsAmongTheOthers) {
  const Points curve{{0, 0}, {64, 64}, {128, 128}, {192, 192}, {255, 255}};
  mPlot->SetCurve(curve);
  Drag(Core(), At(128, 128), At(140, 170));
  const Points moved = Core().GetPoints();
  ASSERT_EQ(moved.size(), 5u);
  EXPECT_EQ(moved[2].x, 140);
  const QImage dragged = Screenshot(*mPlot);

  mPlot->SetCurve(curve);
  mPlot->SetCurve(moved);
  ClickAt(140, 170);
  EXPECT_EQ(mPlot->GetSelectedPointIndex(), 2);
  EXPECT_EQ(Screenshot(*mPlot), dragged);

  Points dense;
  for (int i = 0; i <= 255'000; ++i) {
    const float level = static_cast<float>(i) / 1000;
    dense.push_back({level, level});
  }
  const ExpectedReports tooManyForTheSpline{"kMaxSplinePoints"};
  mPlot->SetCurve(dense);
  EXPECT_EQ(Core().NearestPoint({100, 100}), 100'000);
  EXPECT_EQ(Core().NearestPoint({100, 120}), -1);
  dense.push_back({50.5F, 250});  // out of order: the search looks at every point
  mPlot->SetCurve(dense);
  EXPECT_EQ(Core().NearestPoint({50.5F, 250}), 255'001);
}

// The field, the grid, the curve and a selected point, in light and in dark palettes.
TEST_F(CurvePlot, DrawsInThePalettesColours) {
  InLightAndDark([&](bool dark) {
    HostWindow window{{300, 300}};
    auto plot = window.Add(MakeCurvePlot(), RectF32{0, 0, 261, 261});
    plot->SetGridSpacing(2);
    plot->SetHistogram({{"black"_name, Levels(64, 1)}});  // full bars for the levels below 64
    Click(plot->GetCore(), {.at = At(100, 100)});
    Focus(*plot);
    PressKey(Qt::Key_Up);
    SaveScreenshot(window.Widget(), dark ? "curve-plot-dark" : "curve-plot-light");

    const QImage image = Screenshot(plot->GetCore());
    const int field = qGray(QApplication::palette().color(QPalette::Base).rgb());
    // The most of three pixels above one another, as a line may fall between two.
    const auto contrast = [&](int x, int y) {
      int most = 0;
      for (int dy = -1; dy <= 1; ++dy)
        most = std::max(most, std::abs(qGray(image.pixel(x, y + dy)) - field));
      return most;
    };
    EXPECT_GT(contrast(180, 256 - plot->GetLUT()[180]), 100) << dark;  // the curve
    EXPECT_GT(contrast(100, 256 - 101), 100) << dark;                  // inside the selected point
    EXPECT_GT(contrast(127, 20), 10) << dark;                          // the grid's one line
    EXPECT_LT(contrast(127, 20), 100) << dark;
    EXPECT_GT(contrast(30, 20), 10) << dark;  // a faint bar of the histogram
    EXPECT_LT(contrast(30, 20), 100) << dark;
    EXPECT_LT(contrast(200, 20), 5) << dark;  // the field
  });
}

}  // namespace
}  // namespace qelvesklumo::controls
