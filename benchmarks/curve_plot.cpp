#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/controls/UI_CurvePlot.h>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <array>
#include <cmath>

namespace {

using qelvesklumo::controls::UI_CurvePlot;

constexpr int kSide = 256;

// One step of a drag: a selected point moves a level up or down, the spline and the table follow,
// and the plot area is painted into a picture.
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

}  // namespace
