#include <qelui/controls/UI_ClickView.h>

#include <qelui/paint/Painter.h>
#include <qelui/skins/ControlSkins.h>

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
  // The colour is opaque: it stays inside the panel's border. Without a skin it is the theme's
  // plain highlight.
  const RectF32 inside = parameters.drawContainer ? parameters.rect.Inset(1, 1) : parameters.rect;
  const auto* skin = UI_GetCurrentSkinSet().GetSkin<UI_ClickView>();
  painter.GetSurface().FillRect(
      inside, skin ? skin->GetHighlightColor(*this) : GetColor(ui::ColorID::kPlainHighlight));
}

}  // namespace qelui::controls
