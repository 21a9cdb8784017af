// How the plot area of a curve plot draws itself: the field, the histogram behind, the grid, the
// curve or the curves on display, the points and the tracker. Colours follow the palette: what is
// black on a light field takes the colour of text on a dark one.

#include <qelvesklumo/controls/UI_CurvePlotCore.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/ui/ThemeClient.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qelvesklumo::controls {
namespace {

using qelui::PointF32;
using qelui::paint::ColorRGBA;
using qelui::paint::PathP;
using qelui::paint::PenP;

constexpr float kPointHalfSide = 2;
constexpr float kTrackerRadius = 4;
constexpr float kGridShade = 0.2F;
constexpr int kDrawnLevels = UI_CurvePlotCore::kLevels - 1;

// A display curve's levels, or nothing if it is no array of numbers.
std::optional<UI_CurvePlotCore::LUT> ReadDisplayCurve(const tamrel::any_regular_t& value) {
  const auto* array = value.get_if<tamrel::array_t>();
  if (!array) return std::nullopt;
  UI_CurvePlotCore::LUT levels;
  levels.reserve(std::min<std::size_t>(array->size(), kDrawnLevels));
  for (const tamrel::any_regular_t& entry : *array) {
    if (levels.size() == kDrawnLevels) break;
    const auto* level = entry.get_if<double>();
    if (!level) return std::nullopt;
    levels.push_back(ToTableIndex(*level));
  }
  return levels;
}

// False outside the plot, and for a point that is not a number.
bool IsOnThePlot(PointF32 centre, const qelui::RectF32& area) {
  return centre.x > -kPointHalfSide && centre.x < area.width + kPointHalfSide &&
         centre.y > -kPointHalfSide && centre.y < area.height + kPointHalfSide;
}

// Black shows as the text's colour on a dark field.
ColorRGBA OnField(const qelui::ui::ThemeClient& client, const ColorRGBA& color) {
  const bool dark = qelui::paint::IsDark(client.GetColor(qelui::ui::ColorID::kPlainFaceTop));
  return dark && color == qelui::paint::kBlack ? client.GetColor(qelui::ui::ColorID::kText) : color;
}

}  // namespace

void UI_CurvePlotCore::UI_Draw(qelui::paint::Painter* painter) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  if (!IsUsable() || area.height <= 0) return;
  qelui::paint::SurfaceInterface& surface = painter->GetSurface();
  const qelui::paint::SurfaceStateScope saved(surface);
  surface.FillRect(area, GetColor(qelui::ui::ColorID::kPlainFaceTop));
  if (mHistogram) mHistogram->DrawHistogram(painter);
  DrawGrid(surface);
  if (!mDisplayCurves.empty()) {
    DrawDisplayCurves(surface);
    DrawFocus(surface);
    return;
  }
  const PenP pen{OnField(*this, GetCurveColor())};
  DrawCurve(surface, pen);
  if (mPlotMode == kCurveMode) DrawPoints(surface, pen);
  DrawInputTracker(surface);
  DrawFocus(surface);
}

// The frame has the focus, and the plot area shows it.
void UI_CurvePlotCore::DrawFocus(qelui::paint::SurfaceInterface& surface) const {
  const auto* frame = dynamic_cast<const UI_ControlView*>(UI_GetParentNode());
  if (!frame || !frame->ShouldDrawFocus()) return;
  qelui::controls::DrawFocusRing(surface, UI_GetLocalRectF(false),
                                 GetColor(qelui::ui::ColorID::kPlainSelection));
}

// The grid's lines fill whole pixels, so that they stay sharp; its edges get none.
void UI_CurvePlotCore::DrawGrid(qelui::paint::SurfaceInterface& surface) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  const int divisions = std::min(mGridSpacing, static_cast<std::int32_t>(area.width));
  if (divisions <= 0) return;
  const ColorRGBA field = GetColor(qelui::ui::ColorID::kPlainFaceTop);
  const ColorRGBA line = qelui::paint::Mix(field, GetColor(qelui::ui::ColorID::kText), kGridShade);
  const float step = area.width / static_cast<float>(divisions);
  for (float position = step; position < area.width; position += step) {
    const float at = std::floor(position);
    surface.FillRect({area.x + at, area.y, 1, area.height}, line);
    surface.FillRect({area.x, area.y + at, area.width, 1}, line);
  }
}

// The curve that is drawn is the table, not the spline.
void UI_CurvePlotCore::DrawCurve(qelui::paint::SurfaceInterface& surface, const PenP& pen) const {
  if (mPlotMode == kDiscreteMode) {
    DrawLUT(surface, pen, mLUT);
    return;
  }
  // Where the table rises by the same step level after level, one line covers the run: the same
  // line, in fewer pieces.
  PathP path;
  path.MoveTo(PlotToView(0, float(mLUT[0])));
  for (int i = 1; i < kDrawnLevels; ++i) {
    const bool runGoesOn = i + 1 < kDrawnLevels && mLUT[i + 1] - mLUT[i] == mLUT[i] - mLUT[i - 1];
    if (!runGoesOn) path.LineTo(PlotToView(float(i), float(mLUT[i])));
  }
  surface.Stroke(path, pen);
}

// A tick one level high at each input level.
void UI_CurvePlotCore::DrawLUT(qelui::paint::SurfaceInterface& surface, const PenP& pen,
                               const LUT& table) const {
  PathP path;
  const int count = std::min(static_cast<int>(table.size()), kDrawnLevels);
  for (int i = 0; i < count; ++i) {
    const float level = static_cast<float>(table[i]);
    path.MoveTo(PlotToView(float(i), level)).LineTo(PlotToView(float(i), level + 1));
  }
  surface.Stroke(path, pen);
}

// Hidden points of a constrained curve are not drawn, nor twice a square where one is drawn
// already, so that a curve of very many points still draws quickly.
const std::vector<PointF32>& UI_CurvePlotCore::GetOutlineCentres() const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  if (mOutlines && mOutlines->revision == mPointsRevision && mOutlines->area == area &&
      mOutlines->selection == mSelectedPoints) {
    return mOutlines->centres;
  }
  mOutlines.emplace(Outlines{mPointsRevision, mSelectedPoints, area, {}});
  const int width = static_cast<int>(area.width) + 1, height = static_cast<int>(area.height) + 1;
  std::vector<bool> drawn(std::size_t(width) * height);
  for (std::size_t i = 0; i < mPoints.size(); ++i) {
    const CurvePoint& point = mPoints[i];
    if (HasConstraints() && point.y < 0) continue;
    const PointF32 centre = PlotToView(point.x, point.y);
    if (!IsOnThePlot(centre, area)) continue;
    const bool selected =
        std::ranges::find(mSelectedPoints, static_cast<std::int32_t>(i)) != mSelectedPoints.end();
    const int column = std::clamp(static_cast<int>(std::lround(centre.x)), 0, width - 1);
    const int row = std::clamp(static_cast<int>(std::lround(centre.y)), 0, height - 1);
    const auto cell = std::size_t(row) * width + column;
    if (drawn[cell] && !selected) continue;
    drawn[cell] = true;
    if (!selected) mOutlines->centres.push_back(centre);
  }
  return mOutlines->centres;
}

// The selected points are drawn where they are now, filled, over the others.
void UI_CurvePlotCore::DrawPoints(qelui::paint::SurfaceInterface& surface, const PenP& pen) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  PathP outlines, fills;
  for (const PointF32 centre : GetOutlineCentres())
    AddSquare(outlines, centre);
  for (const std::int32_t index : mSelectedPoints) {
    if (index < 0 || static_cast<std::size_t>(index) >= mPoints.size()) continue;
    const CurvePoint& point = mPoints[index];
    if (HasConstraints() && point.y < 0) continue;
    const PointF32 centre = PlotToView(point.x, point.y);
    if (IsOnThePlot(centre, area)) AddSquare(fills, centre);
  }
  surface.Stroke(outlines, pen);
  surface.Stroke(fills, pen);
  surface.Fill(fills, {pen.color});
}

void UI_CurvePlotCore::AddSquare(PathP& path, PointF32 centre) {
  path.MoveTo({centre.x - kPointHalfSide, centre.y - kPointHalfSide})
      .LineTo({centre.x + kPointHalfSide, centre.y - kPointHalfSide})
      .LineTo({centre.x + kPointHalfSide, centre.y + kPointHalfSide})
      .LineTo({centre.x - kPointHalfSide, centre.y + kPointHalfSide})
      .Close();
}

// A channel whose value is no array of numbers is left out.
void UI_CurvePlotCore::DrawDisplayCurves(qelui::paint::SurfaceInterface& surface) const {
  for (const auto& [channel, value] : mDisplayCurves) {
    if (const auto levels = ReadDisplayCurve(value)) {
      DrawLUT(surface, {OnField(*this, UI_Histogram::NameToColor(channel))}, *levels);
    }
  }
}

void UI_CurvePlotCore::DrawInputTracker(qelui::paint::SurfaceInterface& surface) const {
  if (mInputTracker < 0 || mInputTracker >= kLevels) return;
  ColorRGBA color = OnField(*this, qelui::paint::kBlack);
  color.alpha = 0.5F;
  PathP circle;
  circle.AddCircle(PlotToView(float(mInputTracker), float(mLUT[mInputTracker])), kTrackerRadius);
  surface.Stroke(circle, {color});
}

}  // namespace qelvesklumo::controls
