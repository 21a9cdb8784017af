/*
 * Keeps a set of radio buttons exclusive and decides which of them the Tab key reaches. Child
 * nodes go into an inner content node, while the buttons are registered separately, so a button
 * may lie at any depth below the group. The choice is not stored: it is looked up from the
 * buttons' own values whenever it is needed.
 */
#include <qelui/controls/UI_RadioGroup.h>

#include <qelui/qt/ArrowKeys.h>

#include <algorithm>

namespace qelui::controls {
namespace {

// A static inside a function is built on first use, so the setter can be called even during static
// initialisation elsewhere. While none is set, the empty function tests false.
UI_RadioGroup::GetNextIfCompositeFn& GetNextIfComposite() {
  static UI_RadioGroup::GetNextIfCompositeFn function;
  return function;
}

}  // namespace

void UI_RadioGroup::SetGetNextIfCompositeFn(GetNextIfCompositeFn function) {
  GetNextIfComposite() = std::move(function);
}

UI_RadioGroup::UI_RadioGroup(bool showBorder)
    : UI_ButtonGroup(/*childWidth=*/0, /*childHeight=*/0, showBorder) {
  // The qualified call skips this class's own override, which would try to put the content node
  // into itself.
  UI_ButtonGroup::ChildPushBack(mContent);
  mContent->UI_Show(true);
}

void UI_RadioGroup::ChildPushBack(ui::UI_NodeSharedPtr child) {
  mContent->ChildPushBack(std::move(child));
}

void UI_RadioGroup::AssociateRadioButton(UI_RadioButton& button) {
  mButtons.emplace_back(&button);
  button.mGroup = this;
  // A newly added button that is on wins over an earlier choice. The others go off before the Tab
  // stops are worked out, since those rest on the first button found on.
  if (button.GetValue() == RadioValue::kOn) TurnOffAllBut(button);
  UpdateTabStops();
}

UI_ButtonSharedPtr UI_RadioGroup::GetSelectedRadioButton() const {
  const auto selected = std::ranges::find(mButtons, RadioValue::kOn, &UI_Button::GetValue);
  return selected == mButtons.end() ? nullptr : *selected;
}

bool UI_RadioGroup::UI_GainKeyboardFocus(ui::FocusReason reason) {
  ui::UI_NodeSharedPtr first = GetSelectedRadioButton();
  if (!first) first = mContent->ChildGet(0);
  if (first && GetNextIfComposite()) first = GetNextIfComposite()(first);
  return (first && first->UI_GainKeyboardFocus(reason)) || mContent->UI_GainKeyboardFocus(reason);
}

void UI_RadioGroup::TurnOffAllBut(const UI_RadioButton& chosen) const {
  for (const UI_ButtonSharedPtr& button : mButtons) {
    if (button != &chosen && button->GetValue() != RadioValue::kOff) {
      button->SetValue(RadioValue::kOff);
    }
  }
}

void UI_RadioGroup::UpdateTabStops() const {
  const UI_ButtonSharedPtr selected = GetSelectedRadioButton();
  // If the button that is on is hidden, disabled or refuses the focus, each button becomes a Tab
  // stop; otherwise Tab could not enter the group.
  const bool reachable = selected && selected->UI_IsOnScreen() && !selected->IsDisabled() &&
                         selected->UI_WantsKeyboardFocus();
  for (const UI_ButtonSharedPtr& button : mButtons) {
    static_cast<UI_RadioButton&>(*button).SetIsTabStop(!reachable || button == selected);
  }
}

void UI_RadioGroup::SelectNeighbour(const UI_RadioButton& current, int step) const {
  if (const auto neighbour = qt::FindNeighbour(mButtons, current, step)) {
    neighbour->UI_GainKeyboardFocus(ui::FocusReason::kTabForward);
    neighbour->Trigger({});
  }
}

}  // namespace qelui::controls
