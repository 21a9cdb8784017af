#pragma once

#include <qelui/ui/Connection.h>
#include <qelvesklumo/controls/UI_CurvePlotCore.h>

namespace qelvesklumo::controls {

// A tone-curve editor: a frame with grey ramps along its left and bottom edges, around the square
// plot area (UI_CurvePlotCore) that holds the curve and reports the user's edits. The frame takes
// the focus and hands the plot area its keys; every setter and getter acts on the plot area. The
// frame passes on the plot area's interactive changes as its own, so either may be listened to.
class UI_CurvePlot : public qelui::controls::UI_InteractiveControlView {
 public:
  static constexpr std::int32_t kCurveMode = UI_CurvePlotCore::kCurveMode;
  static constexpr std::int32_t kDiscreteMode = UI_CurvePlotCore::kDiscreteMode;
  // The ramps' thickness; the plot area is this much narrower and one less high.
  static constexpr float kRampWidth = 5;

  UI_CurvePlot();
  ~UI_CurvePlot() override;

  // The frame at `frame`, kept inside its parent's first quadrant. The plot area is the largest
  // square that leaves room for the ramps.
  void SetFrame(const qelui::RectF32& frame);

  UI_CurvePlotCore& GetCore() const { return *mCore; }

  void SetLUT(const UI_CurvePlotCore::LUT& table) { mCore->SetLUT(table); }
  void SetCurve(std::vector<UI_CurvePlotCore::CurvePoint> points) {
    mCore->SetCurve(std::move(points));
  }
  void SetEnabled(bool enabled) { mCore->SetEnabled(enabled); }
  void SetPlotMode(std::int32_t mode) { mCore->SetPlotMode(mode); }
  void SetHistogram(const tamrel::dictionary_t& histogram) { mCore->SetHistogram(histogram); }
  void SetCornerPoint(bool corner) { mCore->SetCornerPoint(corner); }
  void SetInputTracker(float level) { mCore->SetInputTracker(level); }
  void SetGridSpacing(std::int32_t divisions) { mCore->SetGridSpacing(divisions); }
  void SetDisplayCurves(const tamrel::dictionary_t& curves) { mCore->SetDisplayCurves(curves); }
  void SetCurveConstraints(std::vector<std::int32_t> levels) {
    mCore->SetCurveConstraints(std::move(levels));
  }

  std::vector<UI_CurvePlotCore::CurvePoint> GetCurve() { return mCore->GetCurve(); }
  UI_CurvePlotCore::LUT GetLUT() const { return mCore->GetLUT(); }
  std::int32_t GetPlotMode() const { return mCore->GetPlotMode(); }
  bool IsSelectedPointCorner() const { return mCore->IsSelectedPointCorner(); }
  std::size_t GetSelectedPointCount() const { return mCore->GetSelectedPointCount(); }
  std::int32_t GetSelectedPointIndex() const { return mCore->GetSelectedPointIndex(); }

  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  void UI_SizeChanged(const qelui::RectF32& area) override;
  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;

 private:
  void PassOn(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  UI_CurvePlotCore* mCore;  // The only child, which owns it.
  // The plot area may outlive the frame, during a drag.
  qelui::ui::ScopedConnection mPassingOn;
};

using UI_CurvePlotSharedPtr = boost::intrusive_ptr<UI_CurvePlot>;

}  // namespace qelvesklumo::controls
