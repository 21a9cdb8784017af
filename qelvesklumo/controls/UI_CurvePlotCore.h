#pragma once

#include <qelui/controls/SplineSolver.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/paint/Path.h>
#include <qelvesklumo/controls/UI_Histogram.h>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qelvesklumo::controls {

// The plot area of a curve plot: a square in which levels 0 to 255 map inputs to outputs. It holds
// the curve's points and its 256-entry lookup table, and lets the user edit one or the other.
//
// In curve mode the table is the spline through the points. A press on a point selects it (Shift
// adds it to the selection, Command deletes an inner point); a press near the curve adds a point
// there; a drag moves the selected points, and one dragged to within 3 levels of a neighbour is
// deleted. In discrete mode a drag paints the table itself. Escape during a drag ends it where it
// is, and no finish is reported. Keys reach it through its frame (see UI_CurvePlot).
//
// Every edit by the user is reported as an interactive change; nothing that the program sets is.
// The plot keeps the points as they are given, however odd: whatever indexes the table is limited
// to 0 to 255, and the spline leaves out points that it cannot use.
class UI_CurvePlotCore : public qelui::controls::UI_InteractiveControlView {
 public:
  using CurvePoint = qelui::controls::CurvePoint;
  using LUT = std::vector<std::int32_t>;

  static constexpr int kLevels = 256;
  static constexpr int kMaxCurvePoints = 64;
  static constexpr std::int32_t kCurveMode = 0;
  static constexpr std::int32_t kDiscreteMode = 1;

  UI_CurvePlotCore();
  ~UI_CurvePlotCore() override;

  // Each redraws when it changes something, and none sends a change message.
  void SetLUT(const LUT& table);  // A table of other than 256 entries is ignored.
  void SetCurve(std::vector<CurvePoint> points);
  void SetEnabled(bool enabled);
  void SetPlotMode(std::int32_t mode);
  // Creates, replaces or, with an empty dictionary, removes the histogram behind the curve. Throws
  // what UI_Histogram::SetHistogram throws, and then keeps the histogram that it had.
  void SetHistogram(const tamrel::dictionary_t& histogram);
  void SetCornerPoint(bool corner);
  void SetInputTracker(float level);
  void SetGridSpacing(std::int32_t divisions);
  void SetDisplayCurves(const tamrel::dictionary_t& curves);
  void SetCurveConstraints(std::vector<std::int32_t> levels);

  // In discrete mode the table is first sampled into nine points, which are kept.
  std::vector<CurvePoint> GetCurve();
  const std::vector<CurvePoint>& GetPoints() const { return mPoints; }
  const LUT& GetLUT() const { return mLUT; }
  std::int32_t GetPlotMode() const { return mPlotMode; }
  bool IsEnabled() const { return mEnabled; }
  bool IsSelectedPointCorner() const;
  std::size_t GetSelectedPointCount() const { return mSelectedPoints.size(); }
  // The selected point if exactly one is selected, else -1.
  std::int32_t GetSelectedPointIndex() const;
  const std::vector<std::int32_t>& GetSelectedPoints() const { return mSelectedPoints; }
  // The points that edits have changed in place (moved, or made corners or smooth) since
  // MarkChangedPoints(), in order of index; none where points were also added, deleted or given
  // anew since then, or where so many changed that they are not worth telling apart.
  std::optional<std::vector<std::int32_t>> GetChangedPoints() const;
  void MarkChangedPoints();
  std::int32_t GetGridSpacing() const { return mGridSpacing; }
  std::int32_t GetInputTracker() const { return mInputTracker; }
  bool HasConstraints() const { return !mConstraints.empty(); }
  const UI_Histogram* GetHistogram() const { return mHistogram.get(); }
  qelui::paint::ColorRGBA GetCurveColor() const;

  // Fills the table from the points, and redraws.
  virtual void RecomputeLUT();
  // Keeps at least two points: the last but one gets a partner at the far end.
  virtual void DeletePoint(std::int32_t index);
  virtual void ConvertLUTToCurve();

  // Between plot levels (y up) and the plot's own coordinates.
  qelui::PointF32 ViewToPlot(qelui::PointF32 view) const;
  qelui::PointF32 PlotToView(qelui::PointF32 plot) const;
  qelui::PointF32 PlotToView(float x, float y) const { return PlotToView({x, y}); }
  virtual float ScaleTolerance(float tolerance) const { return tolerance; }

  // Editing, as the pointer or the keys ask for it.
  qelui::PointF32 MouseToPlot(qelui::PointF32 position) const;
  std::int32_t NearestPoint(qelui::PointF32 plot) const;
  bool IsNearCurve(qelui::PointF32 plot) const;
  void UpdateCursor(qelui::PointF32 plot) const;
  virtual void MoveSelectedPoint(qelui::PointF32 offset);
  // With the focus on its frame: Left and Right select the point before or after, Up and Down move
  // the selected points by a level (by 10 with Shift), Option with Left or Right moves them
  // sideways, and Delete removes the selected inner points. Answers whether it used the key.
  bool DoKey(const qelui::ui::KeyboardEvent& event);

  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoCursor(qelui::ui::UI_Node*, qelui::PointF32, qelui::utility::ModKeys) override {
    return true;
  }
  void UI_SizeChanged(const qelui::RectF32& area) override;
  void UI_Draw(qelui::paint::Painter* painter) const override;

 private:
  class CurvePlotCapture;

  bool IsUsable() const { return mScale > 0; }
  // Whether each point's x is a number no smaller than the one before. The edits of the user keep
  // that, so only the program's setting of points makes it to be found out again.
  bool ArePointsInOrder() const;
  // After the points were given anew, in any order.
  void ReplacedPoints() {
    ++mPointsRevision;
    mPointsInOrder.reset();
  }
  void ChangedInPlace(std::int32_t index);
  const std::vector<qelui::PointF32>& GetOutlineCentres() const;
  void PressInCurveMode(qelui::PointF32 plot, qelui::utility::ModKeys modKeys);
  void AddPointAt(qelui::PointF32 plot, bool extend);
  void PaintTable(qelui::PointF32 from, qelui::PointF32 to);
  void SelectNeighbour(int direction);
  void DeleteSelectedPoints();

  void DrawGrid(qelui::paint::SurfaceInterface& surface) const;
  void DrawCurve(qelui::paint::SurfaceInterface& surface, const qelui::paint::PenP& pen) const;
  void DrawLUT(qelui::paint::SurfaceInterface& surface, const qelui::paint::PenP& pen,
               const LUT& table) const;
  void DrawPoints(qelui::paint::SurfaceInterface& surface, const qelui::paint::PenP& pen) const;
  static void AddSquare(qelui::paint::PathP& path, qelui::PointF32 centre);
  void DrawDisplayCurves(qelui::paint::SurfaceInterface& surface) const;
  void DrawInputTracker(qelui::paint::SurfaceInterface& surface) const;
  void DrawFocus(qelui::paint::SurfaceInterface& surface) const;

  std::vector<CurvePoint> mPoints{{0, 0, false}, {255, 255, false}};
  LUT mLUT;
  std::int32_t mGridSpacing = 4;
  std::int32_t mInputTracker = -1;
  std::vector<std::int32_t> mSelectedPoints;
  std::vector<std::int32_t> mConstraints;
  bool mEnabled = true;
  std::int32_t mPlotMode = kCurveMode;
  UI_HistogramSharedPtr mHistogram;
  tamrel::dictionary_t mDisplayCurves;
  // Counts the changes of the points other than the moves of the selected ones.
  std::uint64_t mPointsRevision = 0;
  mutable std::optional<bool> mPointsInOrder;
  // The points changed in place since the mark, unless all may have changed.
  std::vector<std::int32_t> mChangedPoints;
  std::uint64_t mMarkRevision = 0;
  bool mChangedAll = true;
  // The squares of the points that are not selected, one to a pixel, as they were last drawn: a
  // drag moves only the selected points, so that a long curve is not walked again at each step.
  struct Outlines {
    std::uint64_t revision = 0;
    std::vector<std::int32_t> selection;
    qelui::RectF32 area;
    std::vector<qelui::PointF32> centres;
  };
  mutable std::optional<Outlines> mOutlines;
  float mScale = 0;
  float mInverseScale = 0;
};

// The entry of the table for a level: toward zero and within 0 to 255; NaN gives 0.
std::int32_t ToTableIndex(double level);

using UI_CurvePlotCoreSharedPtr = boost::intrusive_ptr<UI_CurvePlotCore>;

}  // namespace qelvesklumo::controls
