#include <qelui/controls/UI_ControlView.h>

#include <qelui/qt/Conversions.h>
#include <qelui/qt/InputRouter.h>
#include <qelui/qt/Mnemonic.h>
#include <qelui/qt/Peer.h>

#include <QAbstractButton>
#include <QShortcut>

#include <utility>

namespace qelui::controls {
namespace {

// The shortcut is made for the first mnemonic that the control is given.
void SetMnemonicKey(UI_ControlView& control, const QKeySequence& key) {
  QWidget& widget = qt::PeerOf(control);
  const QString name = QStringLiteral("mnemonic");
  auto* shortcut = widget.findChild<QShortcut*>(name, Qt::FindDirectChildrenOnly);
  if (!shortcut) {
    shortcut = new QShortcut(&widget);
    shortcut->setObjectName(name);
    shortcut->setAutoRepeat(false);
    qt::Connect(control, *shortcut, &QShortcut::activated, [&control] {
      qt::InputRouter::CommitEditBeside(control);
      if (control.IsDisabled()) return;
      // As on the desktop, a choice takes the focus along and a command does not.
      const auto* button = qobject_cast<const QAbstractButton*>(control.UI_GetPlatformView());
      if (button && button->isCheckable())
        control.UI_GainKeyboardFocus(ui::FocusReason::kTabForward);
      control.Trigger({});
    });
    // Controls that share a mnemonic get the focus in turn.
    qt::Connect(control, *shortcut, &QShortcut::activatedAmbiguously,
                [&control] { control.UI_GainKeyboardFocus(ui::FocusReason::kTabForward); });
  }
  shortcut->setKey(key);
}

}  // namespace

ui::Connection UI_ControlView::NotifyHover(HoverListener listener) {
  return mHoverListeners.Add(std::move(listener));
}

void UI_ControlView::SendValueChangedMessage(utility::ModKeys modKeys) {
  if (SilentScope::IsActive()) return;
  if (mValueUnknown) SetValueKnown();
  SendControlMessages(mChangeListeners, UI_ControlMessage(*this, modKeys));
}

void UI_ControlView::SendHover(const ui::PointerEvent& event) {
  const bool hovered = !event.IsAction(ui::PointerAction::kLeave);
  if (hovered == mHovered || (hovered && IsDisabled())) return;
  mHovered = hovered;
  UI_Invalidate();
  SendControlMessages(mHoverListeners, UI_HoverMessage(*this, event));
}

void UI_ControlView::SetValueUnknown() { Restyle(mValueUnknown, true); }

void UI_ControlView::SetValueKnown() { Restyle(mValueUnknown, false); }

void UI_ControlView::SetDownState(bool down) { Restyle(mDown, down); }

ControlState UI_ControlView::GetControlState() const {
  const bool disabled = IsDisabled();
  return ControlState()
      .Set(kStateDown, mDown)
      .Set(kStateRollover, mHovered && !disabled)
      .Set(kStateDisabled, disabled);
}

void UI_ControlView::SetWantsKeyboardFocus(bool wantsFocus) {
  QWidget& widget = qt::PeerOf(*this);
  const bool takesText = widget.testAttribute(Qt::WA_InputMethodEnabled);
  widget.setFocusPolicy(wantsFocus ? Qt::StrongFocus : takesText ? Qt::ClickFocus : Qt::NoFocus);
}

bool UI_ControlView::UI_WantsKeyboardFocus() const {
  return (qt::PeerOf(*this).focusPolicy() & Qt::TabFocus) != 0;
}

bool UI_ControlView::UI_GainKeyboardFocus(ui::FocusReason reason) {
  // Unlike other containers, a control takes the focus itself if it can.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  return UI_Node::UI_GainKeyboardFocus(reason) || FocusChild(reason);
}

// As in Qt's own styles, the frame is for those who use the keyboard.
bool UI_ControlView::ShouldDrawFocus() const {
  const QWidget& widget = qt::PeerOf(*this);
  return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

qelcore::UTF16String UI_ControlView::UI_ProcessStringAndSetMnemonic(std::u16string_view text) {
  return UI_ProcessStringAndSetMnemonic(qelcore::UTF16String(text));
}

qelcore::UTF16String UI_ControlView::UI_ProcessStringAndSetMnemonic(qelcore::UTF16String&& text) {
  qt::MarkedText marked = qt::ParseMnemonic(std::move(text));
  const int previous = std::exchange(mMnemonicLocation, marked.mnemonic);
  if (marked.mnemonic != kNoMnemonic) {
    const QChar character(marked.text[static_cast<std::size_t>(marked.mnemonic)]);
    SetMnemonicKey(*this, QKeySequence::mnemonic(QString(u'&') + character));
  } else if (previous != kNoMnemonic) {
    SetMnemonicKey(*this, {});
  }

  if (!ShowsItsName()) UI_SetAccessibleName(marked.text);
  return std::move(marked.text);
}

bool UI_ControlView::ShowsItsName() const {
  return qobject_cast<const QAbstractButton*>(UI_GetPlatformView()) != nullptr;
}

void UI_ControlView::Trigger(utility::ModKeys) {
  UI_GainKeyboardFocus(ui::FocusReason::kTabForward);
}

}  // namespace qelui::controls
