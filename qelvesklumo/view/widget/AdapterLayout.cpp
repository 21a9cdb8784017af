/*
 * Measures the control together with its label and later divides the placed area between them.
 * MeasureControl writes the size first and then the baselines, into which the label's own measure
 * is worked last. On placing, PlaceLabel positions the label and returns what remains, which
 * becomes the control's rectangle. Spacing and the label gap come from ThemeMetrics for the view's
 * layout theme.
 */
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/ThemeMetrics.h>

#include <algorithm>

// The adapter base's share of measuring and placing.

namespace qelvesklumo {

using qelui::PointF32;

// Zero means that no size was set, for each axis by itself: a width of 120 and a height of 0 with
// a fallback of 80 by 22 give 120 by 22.
PointF32 UI_LumoNodeAdapterBase::GetSizeOr(PointF32 fallback) const {
  return {mWidth != 0 ? static_cast<float>(mWidth) : fallback.x,
          mHeight != 0 ? static_cast<float>(mHeight) : fallback.y};
}

void UI_LumoNodeAdapterBase::MeasureControl(tamrel::extents_t& extents, PointF32 size,
                                            float fontSize) {
  SetLengths(extents, size);
  CalculateBaselines(extents, size, fontSize);
}

void UI_LumoNodeAdapterBase::CalculateBaselines(tamrel::extents_t& extents, PointF32 size,
                                                float fontSize) {
  // Guides from an earlier measuring would otherwise add up, as AddControlGuide appends to this
  // set.
  extents.horizontal().guide_set_m.clear();
  // Beside an image label the vertical guides are left as they were.
  if (!mLabel.GetImage()) {
    extents.vertical().guide_set_m = {CeilToPixels(GetControlBaseline(size, fontSize))};
  }
  if (HasLabel()) mLabel.Measure(extents, GetLabelGap());
}

void UI_LumoNodeAdapterBase::AddControlGuide(tamrel::extents_t& extents) const {
  if (!HasLabel()) extents.horizontal().guide_set_m.push_back(0);
}

int UI_LumoNodeAdapterBase::GetLabelGap() const {
  return ThemeMetrics(mViewHolder.GetLayoutTheme(), name_t(), mSpacingOverride).GetLabelGap();
}

float UI_LumoNodeAdapterBase::GetControlBaseline(PointF32 size, float fontSize) const {
  // The control's own baseline wins, if a control is installed and has one.
  if (const auto own = mInstalled ? mInstalled->UI_GetBaseline(size.y) : std::nullopt) return *own;
  // The cap keeps the baseline of a tall control from moving down as it grows: with a standard
  // height of 20, controls 40 and 60 high both use a box of 20.
  const float height = std::min(size.y, GetDefaultStandardHeightForBaseline());
  return qelui::GetFontBaseline(GetUIFont(fontSize), {0, 0, size.x, height});
}

qelui::RectF32 UI_LumoNodeAdapterBase::PlaceLabel(const tamrel::place_data_t& place) const {
  const bool asGiven = mPlaceRule == PlaceRule::kAsGiven;
  mLabel.Place(place, asGiven);
  qelui::RectF32 frame = GetPlacedRect(place);
  // Takes only the origin from the layout; the size stays that of GetPlacedRect.
  if (asGiven) {
    frame.x = static_cast<float>(place.left());
    frame.y = static_cast<float>(place.top());
  }
  const auto taken = static_cast<float>(mLabel.GetRoom(place));
  // The right edge stays put: with x 10, width 200 and 60 taken by the label, the control gets x
  // 70 and width 140, which still ends at 210.
  frame.x += taken;
  frame.width -= taken;
  return frame;
}

void UI_LumoNodeAdapterBase::place(const tamrel::place_data_t& place) {
  const qelui::RectF32 frame = PlaceLabel(place);
  if (mInstalled) mInstalled->UI_SetLocalRectF(frame);
}

// Fills in spacing and margins for the given container and returns the label gap, which unlike
// GetLabelGap's is also that container's.
int UI_LumoNodeAdapterBase::GetLayoutThemeAndSpacingValues(tamrel::layout_attributes_t& attributes,
                                                           name_t container) const {
  const ThemeMetrics metrics(mViewHolder.GetLayoutTheme(), container, mSpacingOverride);
  metrics.ApplySpacing(attributes);
  metrics.ApplyMargins(attributes);
  return metrics.GetLabelGap();
}

bool UI_LumoNodeAdapterBase::ShouldRelayout(int newWidth, int oldWidth) const {
  // kAlways ignores the widths. Otherwise equal widths do not count as larger, which is why
  // SetDynamicName adds 1 to the new one.
  return mDialogResize == DialogResize::kAlways ||
         (mDialogResize == DialogResize::kIfNewNameLarger && newWidth > oldWidth);
}

void UI_LumoNodeAdapterBase::ReEvaluateLumoView() const { mViewHolder.Evaluate(); }

}  // namespace qelvesklumo
