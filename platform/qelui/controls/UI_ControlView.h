#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/ControlState.h>
#include <qelui/controls/UI_ControlMessage.h>
#include <qelui/ui/UI_SubView.h>

#include <concepts>
#include <utility>

namespace qelui::controls {

// The index of no character.
inline constexpr int kNoMnemonic = -1;

// A view that the user operates, and that tells listeners of it. What the program sets sends
// nothing. A listener may do anything, including releasing the control; see ui::ListenerList.
class QELVESKLUMO_API UI_ControlView : public ui::UI_SubView {
 public:
  // A control that draws nothing and takes no focus until told otherwise.
  UI_ControlView() = default;

  // The font of a control that has been given no other.
  static constexpr ui::TextSizeID DefaultTextSizeId() { return ui::kTextSizeDefault; }
  static float DefaultTextSize() { return ui::GetFontSize(DefaultTextSizeId()); }

  // Calls `listener` once for each edit by the user, after the value has changed.
  template <std::invocable<const UI_ControlMessage&> Listener>
  ui::Connection NotifyWhenChanged(Listener listener) {
    return mChangeListeners.Add(std::move(listener));
  }
  // Calls `listener` when the pointer comes over the control, and when it leaves.
  ui::Connection NotifyHover(HoverListener listener);

  // For the control itself. The caller may have been released by the time these return, unless it
  // runs inside a hook or holds UI_Retain().
  void SendValueChangedMessage(utility::ModKeys modKeys = utility::GetCurrentModKeys());
  // The toolkit does this as the pointer comes and goes. It sends only if that is news.
  void SendHover(const ui::PointerEvent& event);

  virtual void SetDisabled(bool disabled) { UI_SetDisabled(disabled); }
  bool IsDisabled() const { return UI_IsDisabled(); }

  // A control that shows no value, as for a selection of things that differ. Setting a value, or an
  // edit by the user, makes it known again.
  virtual void SetValueUnknown();
  virtual void SetValueKnown();
  bool IsValueUnknown() const { return mValueUnknown; }

  // Makes the control look pressed.
  virtual void SetDownState(bool down);
  // A disabled control is never in the rollover state.
  virtual ControlState GetControlState() const;

  // Whether Tab and a click bring the focus here. A text field can always be clicked into.
  void SetWantsKeyboardFocus(bool wantsFocus) override;
  bool UI_WantsKeyboardFocus() const override;
  bool UI_GainKeyboardFocus(ui::FocusReason reason) override;
  // For a control that draws itself: whether to draw the focus frame now.
  bool ShouldDrawFocus() const;

  // In `text`, "&" marks the next character as the mnemonic, and "&&" is an ampersand. Gives the
  // text to show, and has Option with that character call Trigger. The text also names the control
  // to screen readers, unless the control shows it itself (ShowsItsName); a button's peer, which
  // does, must not keep the shortcut that Qt derives from that text.
  qelcore::UTF16String UI_ProcessStringAndSetMnemonic(std::u16string_view text);
  // The same, reusing `text`'s characters for the text to show.
  qelcore::UTF16String UI_ProcessStringAndSetMnemonic(qelcore::UTF16String&& text);
  qelcore::UTF16String UI_ProcessStringAndSetMnemonic(const char16_t* text) {
    return UI_ProcessStringAndSetMnemonic(std::u16string_view(text));
  }
  // The mnemonic's index in the text to show, or kNoMnemonic.
  int GetMnemonicLocation() const { return mMnemonicLocation; }

  // What the mnemonic does, and Return or Escape to a dialog's button. This version takes the
  // focus; a button clicks. Not called on a disabled control.
  virtual void Trigger(utility::ModKeys modKeys);

  void UI_DoHoverEvent(const ui::PointerEvent& event) override { SendHover(event); }

 protected:
  explicit UI_ControlView(qt::PeerFactory makePeer) : UI_SubView(makePeer) {}

  // Whether the peer shows the text that names the control, so that screen readers take the name
  // from it: by default, whether the peer is a button.
  virtual bool ShowsItsName() const;

  // Assigns a member on which the look depends.
  template <typename T>
  void Restyle(T& member, const std::type_identity_t<T>& value) {
    if (member == value) return;
    member = value;
    UI_Invalidate();
  }

  // Delivers `message`, unless a SilentScope exists, and keeps the control alive meanwhile.
  template <typename Message>
  void SendControlMessages(const ui::ListenerList<const Message&>& listeners,
                           const std::type_identity_t<Message>& message) {
    if (SilentScope::IsActive()) return;
    const auto self = UI_Retain();
    listeners.Notify(message);
  }

 private:
  ui::ListenerList<const UI_ControlMessage&> mChangeListeners;
  ui::ListenerList<const UI_HoverMessage&> mHoverListeners;
  int mMnemonicLocation = kNoMnemonic;
  bool mValueUnknown = false;
  bool mDown = false;
  bool mHovered = false;
};

using UI_ControlViewSharedPtr = boost::intrusive_ptr<UI_ControlView>;

}  // namespace qelui::controls
