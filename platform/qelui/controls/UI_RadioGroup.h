#pragma once

#include <qelui/controls/UI_ButtonGroup.h>
#include <qelui/controls/UI_RadioButton.h>

#include <functional>
#include <vector>

namespace qelui::controls {

// A panel in which at most one of the associated radio buttons is on, and in which the arrow keys
// move the choice. The Tab key stops only at the button that is on, as long as that can take the
// focus. Only the button that the user turns on sends a message.
class UI_RadioGroup : public UI_ButtonGroup {
 public:
  using GetNextIfCompositeFn = std::function<ui::UI_NodeSharedPtr(ui::UI_NodeSharedPtr)>;

  // Has every group look through a child that only wraps a control, when it passes the focus on.
  static void SetGetNextIfCompositeFn(GetNextIfCompositeFn function);

  explicit UI_RadioGroup(bool showBorder);

  // `child` goes into a content node that fills the group.
  void ChildPushBack(ui::UI_NodeSharedPtr child) override;

  // Makes `button`, which lies anywhere below the group, the last of its choices.
  void AssociateRadioButton(UI_RadioButton& button);

  // Null if all are off.
  UI_ButtonSharedPtr GetSelectedRadioButton() const;

  // Prefers the button that is on.
  bool UI_GainKeyboardFocus(ui::FocusReason reason) override;

 protected:
  void UI_SizeChanged(const RectF32& area) override { mContent->UI_SetLocalRectF(area); }

 private:
  friend class UI_RadioButton;

  void TurnOffAllBut(const UI_RadioButton& chosen) const;
  void UpdateTabStops() const;
  void SelectNeighbour(const UI_RadioButton& current, int step) const;

  ui::UI_SubViewSharedPtr mContent = new ui::UI_SubView;
  std::vector<UI_ButtonSharedPtr> mButtons;
};

}  // namespace qelui::controls
