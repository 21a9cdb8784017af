// How the user edits a curve plot: by the pointer and by the keys.

#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/controls/UI_CurvePlotCore.h>

#include <qelcore/debug/Assert.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>

namespace qelvesklumo::controls {
namespace {

using qelui::PointF32;
using qelui::utility::kCommandKey;
using qelui::utility::kOptionKey;
using qelui::utility::kShiftKey;

// In levels.
constexpr float kPickWidth = 4;
constexpr float kPickHeight = 10;
constexpr float kOnCurve = 8;
constexpr float kAddDistance = 25;
constexpr float kNeighbourGap = 3;
constexpr float kKeyStep = 1;
constexpr float kLargeKeyStep = 10;

// The clamp comes after the conversion to a whole number, so a level beyond the table's range
// takes the nearer end: -3 becomes 0.
std::int32_t ToLevel(float value) {
  return std::clamp(tamrel::to_integer<std::int32_t>(value), 0, UI_CurvePlotCore::kLevels - 1);
}

}  // namespace

// Follows one press, drag and release. A cancelled drag keeps what it did and sends nothing more.
class UI_CurvePlotCore::CurvePlotCapture final
    : public qelui::ui::InputCaptureOf<UI_CurvePlotCore> {
 public:
  // The last position starts at the press, so the first move edits by the distance from there and
  // not from some older position.
  CurvePlotCapture(UI_CurvePlotCore& core, const qelui::ui::MouseEvent& press)
      : InputCaptureOf(core, press), mLastPosition(core.MouseToPlot(press.position)) {}

 private:
  void OnBegin() override { GetControl().BeginInteractiveChange(); }

  // Each move is handled as the stretch from the last position to this one, which is why
  // mLastPosition is brought up to date at the end of every move, even one that edits nothing.
  bool OnPointerEvent(const qelui::ui::PointerEvent& event) override {
    UI_CurvePlotCore& core = GetControl();
    const PointF32 position = core.MouseToPlot(event.position);
    switch (event.action) {
      case qelui::ui::PointerAction::kMove:
        core.UpdateCursor(position);
        if (core.mPlotMode == kDiscreteMode) {
          // Painting the whole stretch fills the columns that a fast drag jumps over between two
          // events.
          core.PaintTable(mLastPosition, position);
          core.ContinueInteractiveChange(event.modKeys);
        } else if (!core.mSelectedPoints.empty()) {
          // The points move by the pointer's offset, not to the pointer, so a point picked beside
          // its centre does not jump and several selected points move together.
          core.MoveSelectedPoint(position - mLastPosition);
          core.ContinueInteractiveChange(event.modKeys);
        }
        mLastPosition = position;
        return true;
      case qelui::ui::PointerAction::kRelease: core.FinishedUserChange(); return true;
      default: return false;
    }
  }

  void OnEnd() override {
    if (IsCancelled()) return;
    UI_CurvePlotCore& core = GetControl();
    // Holds a reference over both calls, so that the plot outlives whatever they set off.
    const auto self = core.UI_Retain();
    core.FinishInteractiveChange();
    core.FinishedUserChange();
  }

  // Sets no cursor here: during the drag UpdateCursor() chooses it at each move.
  bool OnCursor(PointF32, qelui::utility::ModKeys) override { return true; }

  PointF32 mLastPosition;
};

// Clamped to the plot area before the conversion, so a drag that leaves the plot goes on editing
// along its edge.
PointF32 UI_CurvePlotCore::MouseToPlot(PointF32 position) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  return ViewToPlot({std::clamp(position.x, area.x, area.x + area.width),
                     std::clamp(position.y, area.y, area.y + area.height)});
}

// The answer is kept in mPointsInOrder until that is cleared. NaN is ruled out first, because it
// compares false with everything and could pass the sort check, yet would break the binary search
// in NearestPoint(). AddPointAt() can leave a kept answer alone: its insertion keeps ordered
// points ordered, and an answer of false only costs a full search.
bool UI_CurvePlotCore::ArePointsInOrder() const {
  if (!mPointsInOrder) {
    mPointsInOrder = std::ranges::all_of(
                         mPoints, [](const CurvePoint& point) { return !std::isnan(point.x); }) &&
                     std::ranges::is_sorted(mPoints, {}, &CurvePoint::x);
  }
  return *mPointsInOrder;
}

// Points in order are searched only where they can be within reach, so that a long curve costs
// little more than a short one.
std::int32_t UI_CurvePlotCore::NearestPoint(PointF32 plot) const {
  QEL_ASSERT(mPlotMode == UI_CurvePlot::kCurveMode);
  // The tolerances are cut to whole levels and compared strictly below: a scaled width of 4.7
  // becomes 4, and a point exactly 4 levels away is not picked.
  const float width = std::trunc(ScaleTolerance(kPickWidth));
  const float height = std::trunc(ScaleTolerance(kPickHeight));
  std::size_t first = 0, last = mPoints.size();
  if (ArePointsInOrder()) {
    // With the pointer at 100 and a width of 4, only points from 96 to 104 are looked at. This
    // relies on the order checked above; without it the whole list is searched.
    first = std::ranges::lower_bound(mPoints, plot.x - width, {}, &CurvePoint::x) - mPoints.begin();
    last = std::ranges::upper_bound(mPoints, plot.x + width, {}, &CurvePoint::x) - mPoints.begin();
  }
  std::int32_t nearest = -1;
  float nearestDistance = 0;
  for (std::size_t i = first; i < last; ++i) {
    const float dx = mPoints[i].x - plot.x, dy = mPoints[i].y - plot.y;
    // Written as a negation so that a point with a NaN coordinate is skipped too.
    if (!(std::fabs(dx) < width && std::fabs(dy) < height)) continue;
    const float distance = std::hypot(dx, dy);
    // Strictly nearer wins, so of two points at the same distance the one with the lower index is
    // picked.
    if (nearest == -1 || distance < nearestDistance) {
      nearest = static_cast<std::int32_t>(i);
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Compares heights only, against the table entry in the pointer's column. The column is capped at
// 255, so a position beyond it is measured against entry 255.
bool UI_CurvePlotCore::IsNearCurve(PointF32 plot) const {
  return std::fabs(float(mLUT[ToTableIndex(std::min(plot.x, 255.0F))]) - plot.y) <
         ScaleTolerance(kOnCurve);
}

// The first case that fits decides. Discrete mode has to be ruled out before NearestPoint(), which
// asserts curve mode.
void UI_CurvePlotCore::UpdateCursor(PointF32 plot) const {
  using enum qelui::ui::Cursor;
  if (!mEnabled) {
    qelui::ui::SetCursor(kDefault);
  } else if (mPlotMode == kDiscreteMode) {
    qelui::ui::SetCursor(kPaint);
  } else if (NearestPoint(plot) != -1) {
    qelui::ui::SetCursor(kMove);
  } else {
    qelui::ui::SetCursor(IsNearCurve(plot) ? kCrosshair : kDefault);
  }
}

bool UI_CurvePlotCore::UI_DoMouseEvent(qelui::ui::UI_Node*, const qelui::ui::MouseEvent& event) {
  if (IsDisabled() || !IsUsable()) return false;
  SendHover(event);
  const PointF32 plot = MouseToPlot(event.position);
  const bool press = event.IsAction(qelui::ui::PointerAction::kPress);
  if (press || event.IsAction(qelui::ui::PointerAction::kMove)) UpdateCursor(plot);
  // Hover and cursor are kept up even where nothing can be edited; display curves or a disabled
  // plot then take the event without any change.
  if (!mDisplayCurves.empty() || !mEnabled) return true;
  if (!press) return false;

  if (mPlotMode == kDiscreteMode) {
    // The press paints its own column, since PaintTable() paints nothing while a drag stays within
    // one column.
    mLUT[ToTableIndex(plot.x)] = ToLevel(plot.y);
  } else {
    PressInCurveMode(plot, event.modKeys);
  }
  UI_Invalidate();
  // From here on the capture gets the moves and the release. It starts after the press has been
  // applied, so a drag already finds the selection that the press made.
  qelui::ui::UI_NodeManager::Get().BeginInputCapture(
      qelcore::utility::MakeRef<CurvePlotCapture>(*this, event));
  return true;
}

void UI_CurvePlotCore::PressInCurveMode(PointF32 plot, qelui::utility::ModKeys modKeys) {
  const std::int32_t index = NearestPoint(plot);
  const auto count = static_cast<std::int32_t>(mPoints.size());
  // Deletes only with Command alone, and never the first or the last point: of five points,
  // indices 1 to 3 can go. A Command-click on an end point falls through and selects it.
  if (index != -1 && modKeys == kCommandKey && index > 0 && index < count - 1) {
    DeletePoint(index);
    mSelectedPoints.clear();
    RecomputeLUT();
  } else if (index != -1) {
    // A press on a point that is selected already leaves the selection whole, so that a drag can
    // move all of it. On another point, Shift alone adds to the selection and anything else
    // replaces it.
    if (std::ranges::find(mSelectedPoints, index) == mSelectedPoints.end()) {
      if (modKeys != kShiftKey) mSelectedPoints.clear();
      mSelectedPoints.push_back(index);
    }
  } else if (!HasConstraints() &&
             std::fabs(plot.y - float(mLUT[ToTableIndex(plot.x)])) < ScaleTolerance(kAddDistance)) {
    AddPointAt(plot, modKeys.Test(kShiftKey));
  } else {
    // With the selection empty, the drag that follows moves nothing.
    mSelectedPoints.clear();
  }
}

// A point is not added where one stands already: two knots at one level would make no curve.
void UI_CurvePlotCore::AddPointAt(PointF32 plot, bool extend) {
  if (std::ranges::any_of(mPoints, [&](const CurvePoint& point) { return point.x == plot.x; })) {
    return;
  }
  const auto at =
      std::ranges::find_if(mPoints, [&](const CurvePoint& point) { return point.x >= plot.x; });
  const auto index = static_cast<std::int32_t>(at - mPoints.begin());
  mPoints.insert(at, CurvePoint{plot.x, plot.y, false});
  // The new revision makes GetOutlineCentres() collect its squares again.
  ++mPointsRevision;
  if (extend) {
    // Indices at or behind the insertion move up by one. Adding at index 2 to the selection {1, 4}
    // gives {1, 5}, and then {1, 5, 2}: the newest point stands last, where SelectNeighbour()
    // looks for it.
    for (std::int32_t& selected : mSelectedPoints) {
      if (selected >= index) ++selected;
    }
  } else {
    mSelectedPoints.clear();
  }
  mSelectedPoints.push_back(index);
  RecomputeLUT();
}

// Columns from the left one of `from` and `to` up to but not including the right one, along the
// line between them.
void UI_CurvePlotCore::PaintTable(PointF32 from, PointF32 to) {
  // Swaps its own copies, so the caller's positions stay as they are. From (10, 20) to (14, 40)
  // the step is 5, and columns 10 to 13 get 20, 25, 30 and 35; column 14 keeps its level.
  if (to.x < from.x) std::swap(from, to);
  const std::int32_t first = ToTableIndex(from.x), last = ToTableIndex(to.x);
  // Also keeps the step below from dividing by zero.
  if (first == last) return;
  const float step = (to.y - from.y) / static_cast<float>(last - first);
  float level = from.y;
  for (std::int32_t column = first; column < last; ++column, level += step)
    mLUT[column] = ToLevel(level);
  UI_Invalidate();
}

void UI_CurvePlotCore::MoveSelectedPoint(PointF32 offset) {
  QEL_ASSERT(mSelectedPoints.size() > 0);
  // Points of a constrained curve move up and down only.
  if (HasConstraints()) offset.x = 0;
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  // View coordinates grow downwards and levels upwards, so the lowest values belong to the bottom
  // left corner.
  const PointF32 low = ViewToPlot({area.x, area.y + area.height});
  const PointF32 high = ViewToPlot({area.x + area.width, area.y});
  for (std::size_t k = 0; k < mSelectedPoints.size();) {
    const std::int32_t i = mSelectedPoints[k];
    const auto count = static_cast<std::int32_t>(mPoints.size());
    // A point has to stay three levels clear of its neighbours. Between neighbours at 50 and 80 it
    // may stand from 53 to 77; moved to 78, it is deleted.
    const float lo = i > 0 ? mPoints[i - 1].x + kNeighbourGap : 0;
    const float hi = i < count - 1 ? mPoints[i + 1].x - kNeighbourGap : 255;
    CurvePoint& point = mPoints[i];
    const float x = std::clamp(point.x + offset.x, low.x, high.x);
    const float y = std::clamp(point.y + offset.y, low.y, high.y);
    if (x > hi || x < lo) {
      DeletePoint(i);
      if (mSelectedPoints.empty()) break;
      mSelectedPoints.erase(mSelectedPoints.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    point.x = x;
    point.y = y;
    ChangedInPlace(i);
    ++k;
  }
  // The table is computed once, after all the points have moved.
  RecomputeLUT();
}

bool UI_CurvePlotCore::DoKey(const qelui::ui::KeyboardEvent& event) {
  using enum qelui::ui::KeyboardCode;
  if (IsDisabled() || !IsUsable() || !mEnabled || !mDisplayCurves.empty() ||
      mPlotMode != kCurveMode) {
    return false;
  }
  const float step = event.modKeys.Test(kShiftKey) ? kLargeKeyStep : kKeyStep;
  const bool sideways = event.modKeys.Test(kOptionKey);
  const bool selected = !mSelectedPoints.empty();
  switch (event.code) {
    case kLeft:
    case kRight: {
      const int direction = event.code == kRight ? 1 : -1;
      if (!sideways) {
        EditAtOnce(event.modKeys, [&] { SelectNeighbour(direction); });
      } else if (selected) {
        // Goes the same way as a drag, so the neighbours' gap holds here too: Option, Shift and
        // Left move the selection by -10 levels and can delete a point.
        EditAtOnce(event.modKeys, [&] { MoveSelectedPoint({direction * step, 0}); });
      }
      return true;
    }
    case kUp:
    case kDown:
      if (selected) {
        const float rise = event.code == kUp ? step : -step;
        EditAtOnce(event.modKeys, [&] { MoveSelectedPoint({0, rise}); });
      }
      // The key counts as handled even with nothing selected.
      return true;
    case kDelete:
    case kBackspace:
      if (selected) EditAtOnce(event.modKeys, [&] { DeleteSelectedPoints(); });
      return true;
    default: return false;
  }
}

void UI_CurvePlotCore::SelectNeighbour(int direction) {
  const auto count = static_cast<std::int32_t>(mPoints.size());
  if (count == 0) return;
  // With nothing selected, the start lies just outside the list, so Right selects the first point
  // and Left the last. Otherwise it goes on from the point selected last. The clamp stops at the
  // ends; it does not wrap.
  const std::int32_t current =
      mSelectedPoints.empty() ? (direction > 0 ? -1 : count) : mSelectedPoints.back();
  mSelectedPoints = {std::clamp(current + direction, 0, count - 1)};
  UI_Invalidate();
}

// The first and the last point stay, as a Command-click leaves them.
void UI_CurvePlotCore::DeleteSelectedPoints() {
  std::vector<std::int32_t> doomed = mSelectedPoints;
  // From the highest index down, so that a deletion does not shift the indices still to come: for
  // {2, 5}, 5 goes before 2.
  std::ranges::sort(doomed, std::greater<>());
  mSelectedPoints.clear();
  for (const std::int32_t index : doomed) {
    if (index > 0 && index < static_cast<std::int32_t>(mPoints.size()) - 1) DeletePoint(index);
  }
  RecomputeLUT();
}

}  // namespace qelvesklumo::controls
