/*
 * Holds a tone curve in two forms, points and a 256-entry table, with mPlotMode telling which one
 * leads. In curve mode a change of points ends in RecomputeLUT(), which rebuilds the table; in
 * discrete mode the table stands, and ConvertLUTToCurve() samples it when points are wanted. Code
 * that gives points anew must call ReplacedPoints(), and edits of single points ChangedInPlace(),
 * as GetChangedPoints() relies on both. Selected indices refer to mPoints and have to stay within
 * its size.
 */
#include <qelvesklumo/controls/UI_CurvePlotCore.h>

#include <qelcore/utility/RefCountedObject.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qelvesklumo::controls {
namespace {

// The levels at which a painted table is sampled into points.
constexpr std::int32_t kSampleLevels[] = {0, 32, 64, 96, 128, 159, 191, 223, 255};

}  // namespace

std::int32_t ToTableIndex(double level) {
  return std::clamp(tamrel::to_integer<std::int32_t>(level), 0, UI_CurvePlotCore::kLevels - 1);
}

UI_CurvePlotCore::UI_CurvePlotCore() : mLUT(kLevels) {
  // The identity table agrees with the default points, (0, 0) and (255, 255).
  std::iota(mLUT.begin(), mLUT.end(), 0);
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kChart);
}

UI_CurvePlotCore::~UI_CurvePlotCore() = default;

void UI_CurvePlotCore::SetLUT(const LUT& table) {
  if (table.size() != std::size_t{kLevels}) return;
  std::transform(table.begin(), table.end(), mLUT.begin(),
                 [](std::int32_t level) { return std::clamp(level, 0, kLevels - 1); });
  mPlotMode = kDiscreteMode;
  mSelectedPoints.clear();
  UI_Invalidate();
}

void UI_CurvePlotCore::SetCurve(std::vector<CurvePoint> points) {
  // Compared before the move. With the same count the selected indices stay in range and are kept.
  if (points.size() != mPoints.size()) mSelectedPoints.clear();
  mPoints = std::move(points);
  ReplacedPoints();
  mPlotMode = kCurveMode;
  RecomputeLUT();
}

void UI_CurvePlotCore::SetEnabled(bool enabled) {
  mEnabled = enabled;
  if (!enabled) {
    mSelectedPoints.clear();
    UI_Invalidate();
  }
}

void UI_CurvePlotCore::SetPlotMode(std::int32_t mode) {
  if (mode == mPlotMode) return;
  // Without this, RecomputeLUT() would replace the painted table with the curve of the old points.
  // Nine samples remain of what was painted.
  if (mPlotMode == kDiscreteMode) ConvertLUTToCurve();
  mPlotMode = mode;
  mSelectedPoints.clear();
  RecomputeLUT();
}

void UI_CurvePlotCore::SetHistogram(const tamrel::dictionary_t& histogram) {
  if (histogram.empty()) {
    mHistogram.reset();
  } else {
    // A new one, so that a histogram that throws leaves the old one whole.
    const auto shown = qelcore::utility::MakeRef<UI_Histogram>();
    shown->SetHistogram(histogram);
    shown->SetFaded(true);
    shown->UI_SetLocalRectF(UI_GetLocalRectF(false));
    mHistogram = shown;
  }
  UI_Invalidate();
}

// A painted table is the user's: in discrete mode the flags change, and the table stays.
void UI_CurvePlotCore::SetCornerPoint(bool corner) {
  for (const std::int32_t index : mSelectedPoints) {
    mPoints[index].corner = corner;
    ChangedInPlace(index);
  }
  if (mPlotMode == kDiscreteMode) {
    UI_Invalidate();
  } else {
    RecomputeLUT();
  }
}

void UI_CurvePlotCore::SetInputTracker(float level) {
  // NaN needs its own test, as it compares false with 256.
  mInputTracker = std::isnan(level) || level > 256 ? -1 : tamrel::to_integer<std::int32_t>(level);
  UI_Invalidate();
}

// Limited to the plot's width when drawn, as the plot may not have its size yet.
void UI_CurvePlotCore::SetGridSpacing(std::int32_t divisions) {
  mGridSpacing = std::max(divisions, 0);
  UI_Invalidate();
}

void UI_CurvePlotCore::SetDisplayCurves(const tamrel::dictionary_t& curves) {
  mDisplayCurves = curves;
  if (!curves.empty()) mSelectedPoints.clear();
  UI_Invalidate();
}

void UI_CurvePlotCore::SetCurveConstraints(std::vector<std::int32_t> levels) {
  mConstraints = std::move(levels);
  if (!mConstraints.empty()) {
    mPlotMode = kCurveMode;
    mPoints.assign(mConstraints.size(), CurvePoint{});
    ReplacedPoints();
    // An output of -1 marks a level as not yet set: levels 0, 64 and 255 end as (0, 0), (64, -1)
    // and (255, 255).
    for (std::size_t j = 0; j < mConstraints.size(); ++j)
      mPoints[j] = {static_cast<float>(mConstraints[j]), -1, false};
    mPoints.front().y = 0;
    mPoints.back().y = 255;
    std::erase_if(mSelectedPoints, [&](std::int32_t index) {
      return index >= static_cast<std::int32_t>(mPoints.size());
    });
  } else {
    // Lifting the constraints gives unset points the output that the table has at their level, so
    // this must come before RecomputeLUT() replaces the table.
    for (CurvePoint& point : mPoints) {
      if (point.y < 0) point.y = static_cast<float>(mLUT[ToTableIndex(point.x)]);
    }
    ReplacedPoints();
  }
  if (mPlotMode == kDiscreteMode) {
    UI_Invalidate();
  } else {
    RecomputeLUT();
  }
}

std::vector<UI_CurvePlotCore::CurvePoint> UI_CurvePlotCore::GetCurve() {
  // Sampling counts as giving the points anew, so GetChangedPoints() tells nothing apart until the
  // next mark.
  if (mPlotMode == kDiscreteMode) ConvertLUTToCurve();
  return mPoints;
}

std::optional<std::vector<std::int32_t>> UI_CurvePlotCore::GetChangedPoints() const {
  if (mChangedAll || mMarkRevision != mPointsRevision) return std::nullopt;
  std::vector<std::int32_t> changed = mChangedPoints;
  std::ranges::sort(changed);
  changed.erase(std::ranges::unique(changed).begin(), changed.end());
  return changed;
}

void UI_CurvePlotCore::MarkChangedPoints() {
  mChangedPoints.clear();
  mMarkRevision = mPointsRevision;
  mChangedAll = false;
}

// Told apart while fewer than an eighth of the points changed.
void UI_CurvePlotCore::ChangedInPlace(std::int32_t index) {
  if (mChangedAll) return;
  mChangedPoints.push_back(index);
  // The limit is at least 64: 100 points allow 64 changed ones, and 800 points allow 100.
  const std::size_t most = std::max<std::size_t>(64, mPoints.size() / 8);
  if (mChangedPoints.size() <= most) return;
  // Repeats are dropped when the list grows too long, so a point dragged many times counts once
  // and does not by itself set mChangedAll.
  std::ranges::sort(mChangedPoints);
  mChangedPoints.erase(std::ranges::unique(mChangedPoints).begin(), mChangedPoints.end());
  if (mChangedPoints.size() <= most) return;
  mChangedAll = true;
  mChangedPoints.clear();
}

bool UI_CurvePlotCore::IsSelectedPointCorner() const {
  return !mSelectedPoints.empty() && mPoints[mSelectedPoints.front()].corner;
}

std::int32_t UI_CurvePlotCore::GetSelectedPointIndex() const {
  return mSelectedPoints.size() == 1 ? mSelectedPoints.front() : -1;
}

qelui::paint::ColorRGBA UI_CurvePlotCore::GetCurveColor() const {
  return mHistogram ? mHistogram->GetChannelColor() : qelui::paint::kBlack;
}

void UI_CurvePlotCore::RecomputeLUT() {
  mLUT = qelui::controls::FillSplineTable(mPoints);
  UI_Invalidate();
}

void UI_CurvePlotCore::DeletePoint(std::int32_t index) {
  // The table and the redraw are left to the caller. Deleting index 2 turns a selection of 1 and 3
  // into 1 and 2.
  mPoints.erase(mPoints.begin() + index);
  ++mPointsRevision;
  for (std::int32_t& selected : mSelectedPoints) {
    if (selected > index) --selected;
  }
  if (mPoints.size() == 1) {
    mSelectedPoints.clear();
    // The partner goes on the side that keeps x in order: a point at 200 gets (0, 0) before it,
    // and one at 100 gets (255, 255) after it.
    if (mPoints.front().x > 128) {
      mPoints.insert(mPoints.begin(), CurvePoint{0, 0, false});
    } else {
      mPoints.push_back({255, 255, false});
    }
  }
}

void UI_CurvePlotCore::ConvertLUTToCurve() {
  // Resizing keeps the corner flags of the points that remain; x and y are overwritten below.
  mPoints.resize(std::size(kSampleLevels));
  ReplacedPoints();
  for (std::size_t j = 0; j < mPoints.size(); ++j) {
    mPoints[j].x = static_cast<float>(kSampleLevels[j]);
    mPoints[j].y = static_cast<float>(mLUT[kSampleLevels[j]]);
  }
}

qelui::PointF32 UI_CurvePlotCore::ViewToPlot(qelui::PointF32 view) const {
  // Levels count upwards from 256 at the top edge: in a plot 510 wide a level is 2 units, so view
  // (510, 2) is level (255, 255).
  return {view.x * mInverseScale, 256 - view.y * mInverseScale};
}

qelui::PointF32 UI_CurvePlotCore::PlotToView(qelui::PointF32 plot) const {
  return {plot.x * mScale, mScale * (256 - plot.y)};
}

void UI_CurvePlotCore::UI_SizeChanged(const qelui::RectF32& area) {
  const float width = std::max(area.width, 0.0F);
  mScale = width / 255;
  // A width of zero makes both scales 0 instead of dividing by it, and IsUsable() is then false.
  mInverseScale = width > 0 ? 255 / width : 0;
  if (mHistogram) mHistogram->UI_SetLocalRectF(UI_GetLocalRectF(false));
}

}  // namespace qelvesklumo::controls
