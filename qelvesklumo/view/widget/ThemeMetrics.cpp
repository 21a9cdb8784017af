#include <qelvesklumo/view/widget/ThemeMetrics.h>

#include <qelvesklumo/view/UI_LayoutTheme.h>
#include <qelvesklumo/view/UI_LumoManager.h>

namespace qelvesklumo {

ThemeMetrics::ThemeMetrics(name_t theme, name_t container, name_t spacing) {
  const UI_LayoutTheme& tables = UI_LumoManager::Instance()->GetLayoutTheme();
  if (theme) {
    mEntry = tables.GetThemeEntry(theme, container);
    mSpacing = mEntry->mSpacing;
  }
  if (spacing) mSpacing = tables.GetSpacingOverride(spacing, theme).mValue;
}

void ThemeMetrics::ApplySpacing(tamrel::layout_attributes_t& attributes) const {
  if (mSpacing) attributes.set_spacing(*mSpacing);
}

void ThemeMetrics::ApplyMargins(tamrel::layout_attributes_t& attributes) const {
  if (!mEntry) return;
  attributes.horizontal().margin_m = {mEntry->mLeftMargin, mEntry->mRightMargin};
  attributes.vertical().margin_m = {mEntry->mTopMargin, mEntry->mBottomMargin};
}

}  // namespace qelvesklumo
