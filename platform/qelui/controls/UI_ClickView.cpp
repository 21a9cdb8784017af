#include <qelui/controls/UI_ClickView.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/skins/ControlSkins.h>

#include <QWidget>

namespace qelui::controls {

UI_ClickView::UI_ClickView() { UI_SetNodeID("UI_ClickView"); }

DrawButtonParameters UI_ClickView::GetDrawParameters() const {
  DrawButtonParameters parameters = UI_Button::GetDrawParameters();
  parameters.drawContainer = !ShouldDisplayBorderNever() && parameters.state.Test(kStateRollover);
  if (ShouldDisplayBorderAlways()) parameters.drawContainer = true;
  return parameters;
}

void UI_ClickView::DrawButtonFace(const DrawButtonParameters& parameters,
                                  paint::Painter& painter) const {
  if (!mShowHighlight || !parameters.state.Test(kStateRollover)) return;
  if (const auto* skin = UI_GetCurrentSkinSet().GetSkin<UI_ClickView>()) {
    // The colour is opaque: it stays inside the panel's border.
    const RectF32 inside = parameters.drawContainer ? parameters.rect.Inset(1, 1) : parameters.rect;
    painter.GetSurface().FillRect(inside, skin->GetHighlightColor(*this));
    return;
  }
  // Without a skin, a light wash of the desktop's highlight.
  QColor highlight = qt::PeerOf(*this).palette().color(QPalette::Active, QPalette::Highlight);
  highlight.setAlphaF(0.25F);
  painter.GetSurface().FillRect(parameters.rect, qt::FromQt(highlight));
}

}  // namespace qelui::controls
