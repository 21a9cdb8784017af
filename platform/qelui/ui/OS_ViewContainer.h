#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_SubView.h>

namespace qelui::ui {

// The outermost view of a window, or of a part of one that belongs to the host:
//
//   hostLayout->addWidget(container->UI_GetPlatformView());
class QELVESKLUMO_API OS_ViewContainer : public UI_SubView {
 public:
  // Puts the view into `host`, or with null takes it out again. It keeps its frame.
  void UI_HostIn(PlatformView host);
  // Whether the peer lies in a widget of the host.
  bool UI_IsHosted() const;

  // Gives the peer the palette of `theme`, which its children follow unless they name a theme of
  // their own. For a view in a host that is themed otherwise than its desktop.
  void UI_FollowPalette(const Theme& theme);

  // The name by which a screen reader announces the view.
  void UI_SetTitle(std::u16string_view title) { UI_SetAccessibleName(title); }

  // Whether a press that no node consumes goes on to the host's widget beneath.
  virtual bool UI_WantsToLetMouseDownPassThroughAtPoint(PointF32) const { return false; }

  bool UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) override;
};

}  // namespace qelui::ui
