/*
 * Joins a button that draws itself to a Qt button that takes the clicks and carries the checked
 * state. Clicks and toggles of the peer lead to Trigger, which moves to the next value unless the
 * button is spring-loaded, and then sends the message. In the other direction, changes of the
 * value or mode reach the peer through UpdatePeer, inside a SilentScope because setChecked itself
 * emits the toggled signal.
 */
#include <qelui/controls/UI_Button.h>

#include <qelui/qt/ButtonWidget.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TabOrder.h>

#include <QPushButton>

#include <utility>

namespace qelui::controls {
namespace {

// Return belongs to the dialog, also when that is a QDialog of the host.
class PushButton : public qt::ButtonWidget<QPushButton> {
 public:
  explicit PushButton(QWidget* parent = nullptr) : ButtonWidget(parent) { setAutoDefault(false); }
};

}  // namespace

UI_Button::UI_Button() : UI_Button(qt::MakePeer<PushButton>) {}

UI_Button::UI_Button(qt::PeerFactory makePeer) : UI_ControlView(makePeer) {
  qt::Connect(*this, GetButtonPeer(), &QAbstractButton::clicked,
              [this] { Trigger(utility::GetCurrentModKeys()); });
  // A screen reader toggles the peer without clicking it.
  qt::Connect(*this, GetButtonPeer(), &QAbstractButton::toggled, [this] {
    // The peer has already changed, but mValue has not. The peer is first put back to mValue, and
    // Trigger then makes the change in the same way as for a click.
    UpdatePeer();
    Trigger({});
  });
}

QAbstractButton& UI_Button::GetButtonPeer() const { return qt::PeerOf<QAbstractButton>(*this); }

void UI_Button::SetValue(ButtonValue value) {
  SetValueKnown();
  Restyle(mValue, value);
  UpdatePeer();
}

void UI_Button::SetSpringLoaded(bool springLoaded) {
  mSpringLoaded = springLoaded;
  UpdatePeer();
}

void UI_Button::SetTabWeight(int weight) { qt::SetTabWeight(GetButtonPeer(), weight); }

void UI_Button::SetValueUnknown() {
  UI_ControlView::SetValueUnknown();
  UpdatePeer();
}

// The first text for a combination of keys stays; a later one for the same keys is ignored.
void UI_Button::InsertModifiedToolTip(utility::ModKeys modKeys, qelcore::UTF16String text) {
  mModifiedToolTips.try_emplace(modKeys.Bits(), std::move(text));
}

ButtonComponents UI_Button::GetButtonComponents() const {
  ButtonComponents components = mComponents;
  components.size = GetDesiredSizeVariation();
  return components;
}

// A button that is on counts as down even when nobody presses it.
ControlState UI_Button::GetControlState() const {
  return UI_ControlView::GetControlState().Set(kStateDown, IsOn() || IsPressed());
}

// The reference keeps the button alive if a listener lets go of it during the message. The value
// is set first, so that listeners read the new one.
void UI_Button::Trigger(utility::ModKeys modKeys) {
  const auto self = UI_Retain();
  if (!mSpringLoaded) SetValue(GetNextValue());
  SendButtonChangedMessage(modKeys);
}

void UI_Button::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  const QAbstractButton& peer = GetButtonPeer();
  // Decided before the tooltip changes, as it compares the name with the old one. A button without
  // text takes its tooltip as its accessible name, as long as that name is empty or came from the
  // tooltip; a name given otherwise stays. The base class's getter is used so that a held modifier
  // key does not bring in another text.
  const bool namedByToolTip =
      peer.text().isEmpty() &&
      (peer.accessibleName().isEmpty() ||
       peer.accessibleName() == QStringView(UI_ControlView::UI_GetToolTip()));
  UI_ControlView::UI_SetToolTip(text, width);
  if (namedByToolTip && !text.empty()) UI_SetAccessibleName(text);
}

qelcore::UTF16String UI_Button::UI_GetToolTip() const {
  const auto* modified = FindModified(mModifiedToolTips);
  return modified ? *modified : UI_ControlView::UI_GetToolTip();
}

bool UI_Button::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  const bool released = target == this && event.IsButton(ui::MouseButton::kPrimary) &&
                        event.IsAction(ui::PointerAction::kRelease);
  // Covers a release over the button when the peer is not held down, as after a press that began
  // elsewhere. When the peer is down, its own click calls Trigger, and doing so here would report
  // twice.
  if (mNotifyOnMouseUp && released && !GetButtonPeer().isDown() &&
      UI_GetLocalRectF(/*inParent=*/false).Contains(event.GetPosition())) {
    Trigger(event.GetModKey());
    return true;
  }
  return UI_ControlView::UI_DoMouseEvent(target, event);
}

void UI_Button::UI_Draw(paint::Painter* painter) const {
  const DrawButtonParameters parameters = GetDrawParameters();
  DrawButtonPanel(parameters, *painter);
  DrawButtonFace(parameters, *painter);
}

bool UI_Button::IsPressed() const {
  // The base class is named explicitly, as this class's GetControlState calls IsPressed and would
  // recurse without end.
  return GetButtonPeer().isDown() || UI_ControlView::GetControlState().Test(kStateDown);
}

// The keys held must match an entry exactly; an entry with empty text counts as none.
const qelcore::UTF16String* UI_Button::FindModified(const ModifiedTexts& texts) {
  const auto found = texts.find(utility::GetCurrentModKeys().Bits());
  return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

ButtonValue UI_Button::GetNextValue() const {
  return IsOn() ? ButtonValue::kOff : ButtonValue::kOn;
}

void UI_Button::ShowValueOnPeer() {
  QAbstractButton& peer = GetButtonPeer();
  // The order matters: Qt ignores setChecked on a button that is not checkable.
  peer.setCheckable(!mSpringLoaded);
  peer.setChecked(IsOn());
}

void UI_Button::SendButtonChangedMessage(utility::ModKeys modKeys) {
  SendValueChangedMessage(modKeys);
}

DrawButtonParameters UI_Button::GetDrawParameters() const {
  DrawButtonParameters parameters{.control = *this,
                                  .rect = UI_GetLocalRectF(/*inParent=*/false),
                                  .state = GetControlState(),
                                  .components = GetButtonComponents(),
                                  .shape = mShape,
                                  .defaultAppearance = mDefaultAppearance,
                                  .drawFocus = ShouldDrawFocus()};
  bool& selected = parameters.components.isSelected;
  selected = selected || IsOn();
  const bool touched = parameters.state.Test(kStateDown | kStateRollover);
  // A button that is on shows its container even with mBorderNever, and mBorderAlways overrules
  // the rest. Otherwise a quiet button shows it only while touched.
  parameters.drawContainer =
      mBorderAlways || selected || (!mBorderNever && (!mComponents.isQuiet || touched));
  return parameters;
}

void UI_Button::UpdatePeer() {
  const SilentScope silent;
  ShowValueOnPeer();
}

}  // namespace qelui::controls
