/*
 * Paints the optional background and outline of a sub-view, then lets the base class draw over
 * them, and chooses which draw supplier the panel uses.
 */
#include <qelvesklumo/view/UI_LumoSubView.h>

#include <qelui/paint/Painter.h>
#include <qelui/skins/SkinUtilities.h>

namespace qelvesklumo {

void UI_LumoSubView::UI_Draw(qelui::paint::Painter* painter) const {
  namespace skin = qelui::skins::utilities;

  auto& surface = painter->GetSurface();
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  // The fill goes first, since it covers the same rectangle and would paint over the outline.
  if (mDrawBackground) {
    surface.FillRect(area, skin::GetContentBackgroundColor(UI_GetCurrentTheme()));
  }
  if (mDrawOutline) {
    surface.StrokeRect(area, mOutlineColor ? GetColor(*mOutlineColor)
                                           : skin::GetListBoxBorderColor(UI_GetCurrentTheme()));
  }
  UI_SubView::UI_Draw(painter);
}

const qelui::paint::SupplierInterface* UI_LumoSubView::UI_GetDrawSupplier() const {
  return mDrawSupplier ? mDrawSupplier : UI_SubView::UI_GetDrawSupplier();
}

}  // namespace qelvesklumo
