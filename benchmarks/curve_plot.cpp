#include <qelcore/debug/Assert.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/PointerEvent.h>
#include <qelui/ui/UI_Node.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <array>
#include <cmath>
#include <sstream>

namespace {

using qelvesklumo::controls::UI_CurvePlot;
using namespace tamrel::literals;

constexpr int kSide = 256;

// One step of a drag: a selected point moves a level up or down, the spline and the table follow,
// and the plot area is painted into a picture: its field, the grid, the table's 256 levels as one
// line, and the squares of the five points. Its peer paints a line of as many points, and neither
// a grid nor points.
void CurveDrag(benchmark::State& state) {
  state.SetLabel("One step of dragging a point of a 256-wide curve: spline, table, drawing");
  const auto plot = qelcore::utility::MakeRef<UI_CurvePlot>();
  plot->SetFrame(
      {0, 0, kSide + UI_CurvePlot::kRampWidth + 1, kSide + UI_CurvePlot::kRampWidth + 1});
  plot->SetCurve({{0, 0}, {64, 50}, {128, 140}, {192, 210}, {255, 255}});
  auto& core = plot->GetCore();
  core.UI_Show(true);
  QWidget& widget = *core.UI_GetPlatformView();
  QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);

  // The middle point is selected, as the keys select it.
  qelui::ui::KeyboardEvent right;
  right.code = qelui::ui::KeyboardCode::kRight;
  for (int i = 0; i < 3; ++i)
    core.DoKey(right);
  if (core.GetSelectedPointIndex() != 2) state.SkipWithError("No point is selected.");
  int step = 0;
  for (auto _ : state) {
    core.MoveSelectedPoint({0, step++ % 2 == 0 ? 1.0F : -1.0F});
    widget.render(&picture);
  }
  benchmark::DoNotOptimize(picture.bits());
}
BENCHMARK(CurveDrag);

// A plain widget that draws a polyline of 256 points; each step computes the points again, as the
// spline gives them to ours, and paints the widget into a picture of the same size.
class Polyline : public QWidget {
 public:
  std::array<double, kSide> levels{};

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QPainterPath path;
    path.moveTo(0, kSide - levels[0]);
    for (int i = 1; i < kSide; ++i)
      path.lineTo(i, kSide - levels[i]);
    painter.strokePath(path, QPen(Qt::black, 1));
  }
};

void CurveDrag_QPainterPath(benchmark::State& state) {
  Polyline widget;
  widget.resize(kSide, kSide);
  QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  int step = 0;
  for (auto _ : state) {
    const double lift = double(step++ % 2);
    for (int i = 0; i < kSide; ++i)
      widget.levels[i] = i + lift * std::sin(i / 81.0);
    widget.render(&picture);
  }
  benchmark::DoNotOptimize(picture.bits());
}
BENCHMARK(CurveDrag_QPainterPath);

// A curve of `count` points in a view, bound to a cell: half of them at input levels up to 120,
// half from 136 on, and one at 128 between, which is dragged. Each step moves it a level up or
// down, as a move of the pointer does: the plot finds what is under the pointer, moves the point,
// sends the curve to the cell, which shows it back, and the plot area is painted into a picture;
// the steps are those after the first. Both of the pair do exactly that; only the length of the
// curve differs: a million points, and 255 (of 256 entries, "curve_data" would be a table of
// levels).
class CurveInAView {
 public:
  explicit CurveInAView(int count) {
    std::istringstream model("sheet curves { interface: curve: {}; }");
    std::istringstream layout(
        "layout curves { view dialog(name: 'Curves') {"
        "  curveplot(identifier: 'plot', bind: @curve); } }");
    const auto sheet = mLumo.ParseVeskScript(model, nullptr, "curves.vsk");
    sheet->set("curve"_name, Curve(count));
    sheet->update();
    mLumo.ParseLumoScript(layout, sheet, nullptr)->GetRootContainer()->UI_Show(true);
    mPlot = boost::static_pointer_cast<UI_CurvePlot>(mLumo.GetUINodePtr("plot", true));
  }
  ~CurveInAView() {
    qelui::ui::UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
    mLumo.ReleaseLumoResources();
  }

  UI_CurvePlot& GetPlot() const { return *mPlot; }

 private:
  static tamrel::any_regular_t Curve(int count) {
    tamrel::array_t points;
    points.reserve(static_cast<std::size_t>(count));
    const int half = count / 2;
    const auto add = [&](double x) {
      points.push_back(tamrel::any_regular_t(
          tamrel::array_t{tamrel::any_regular_t(x), tamrel::any_regular_t(x)}));
    };
    for (int i = 0; i < half; ++i)
      add(120.0 * i / std::max(half - 1, 1));
    add(128);
    for (int i = half + 1; i < count; ++i)
      add(136 + 119.0 * (i - half - 1) / std::max(count - half - 2, 1));
    return tamrel::any_regular_t(
        tamrel::dictionary_t{{"curve_data"_name, tamrel::any_regular_t(std::move(points))},
                             {"selected_input"_name, tamrel::any_regular_t(-1.0)},
                             {"selected_output"_name, tamrel::any_regular_t(-1.0)}});
  }

  qelvesklumo::UI_Lumo mLumo{nullptr};
  boost::intrusive_ptr<UI_CurvePlot> mPlot;
};

void DragInAView(benchmark::State& state, int count) {
  // A long curve is reported once, as it is opened.
  const qelcore::debug::AssertSink quiet =
      qelcore::debug::SetAssertSink([](const qelcore::debug::FailedAssertion&) {});
  {
    CurveInAView view(count);
    auto& core = view.GetPlot().GetCore();
    QWidget& widget = *core.UI_GetPlatformView();
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);

    qelui::ui::MouseEvent press;
    press.action = qelui::ui::PointerAction::kPress;
    press.position = core.PlotToView(128, 128);
    core.UI_DoMouseEvent(&core, press);
    if (core.GetSelectedPointIndex() != count / 2) state.SkipWithError("No point is selected.");
    const auto drag = [&](int step) {
      const float rise = step % 2 == 0 ? 1.0F : -1.0F;
      core.UpdateCursor(core.MouseToPlot(core.PlotToView(128, 128 + rise)));
      core.MoveSelectedPoint({0, rise});
      core.ContinueInteractiveChange({});
      widget.render(&picture);
    };
    // The first step of a drag sends and draws the whole curve, which the next steps share.
    drag(1);
    int step = 0;
    for (auto _ : state)
      drag(step++);
    benchmark::DoNotOptimize(picture.bits());
  }
  qelcore::debug::SetAssertSink(quiet);
}

void CurveCellDrag(benchmark::State& state) {
  state.SetLabel("One step of dragging a point of a curve of a million points in a view");
  DragInAView(state, 1'000'000);
}
BENCHMARK(CurveCellDrag)->Unit(benchmark::kMicrosecond);

void CurveCellDrag_255Points(benchmark::State& state) { DragInAView(state, 255); }
BENCHMARK(CurveCellDrag_255Points)->Unit(benchmark::kMicrosecond);

}  // namespace
