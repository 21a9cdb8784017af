#pragma once

#include <qelui/controls/UI_Button.h>

namespace qelui::controls {

// A button that holds other nodes and draws nothing of its own but, while the pointer is over
// it, its panel and, if asked, a highlight behind its children. A click anywhere on it, or on a
// child that takes no clicks itself, sends the change message once.
class UI_ClickView : public UI_Button {
 public:
  UI_ClickView();

  // Off at first. Repaints only on a change.
  void SetShowHighlight(bool show) { Restyle(mShowHighlight, show); }
  bool GetShowHighlight() const { return mShowHighlight; }

 protected:
  // The panel shows with "always", never with "never", and otherwise while the pointer is over it.
  DrawButtonParameters GetDrawParameters() const override;
  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;

 private:
  bool mShowHighlight = false;
};

using UI_ClickViewSharedPtr = boost::intrusive_ptr<UI_ClickView>;

}  // namespace qelui::controls
