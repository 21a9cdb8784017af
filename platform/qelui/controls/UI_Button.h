#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/ButtonValue.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/controls/UI_ControlView.h>

#include <map>

class QAbstractButton;

namespace qelui::controls {

// A panel that is clicked with the pointer, the space bar or its mnemonic; the base of all buttons.
// A click sends the change message. Unless the button is spring-loaded, it first flips the value.
class QELVESKLUMO_API UI_Button : public UI_ControlView, public SizedComponent {
 public:
  // A spring-loaded button with an empty face.
  UI_Button();

  // Any code is kept as it is given. Also makes the value known.
  virtual void SetValue(ButtonValue value);
  ButtonValue GetValue() const { return mValue; }
  void SetSpringLoaded(bool springLoaded);

  // A pointer clicks by pressing and then releasing. With this, as in a menu, releasing is enough.
  void SetNotificationOnMouseUp(bool notify) { mNotifyOnMouseUp = notify; }

  // The tooltip while exactly `modKeys` are held. An empty one leaves the usual tooltip.
  void InsertModifiedToolTip(utility::ModKeys modKeys, qelcore::UTF16String text);

  // "Always" holds over "never". A button that is on shows its panel in spite of "never".
  void SetDisplayBorderAlways(bool always) { Restyle(mBorderAlways, always); }
  void SetDisplayBorderNever(bool never) { Restyle(mBorderNever, never); }
  bool ShouldDisplayBorderAlways() const { return mBorderAlways; }
  bool ShouldDisplayBorderNever() const { return mBorderNever; }

  // The look of the button that Return stands for; see UI_DialogViewContainer.
  void SetDefaultAppearance(bool isDefault) { Restyle(mDefaultAppearance, isDefault); }
  bool HasDefaultAppearance() const { return mDefaultAppearance; }

  // The Tab key visits the controls of a window from the lightest to the heaviest. All start at 0.
  void SetTabWeight(int weight);

  // See ButtonComponents.
  ButtonComponents GetButtonComponents() const;
  void SetButtonChromeType(ButtonComponents::ButtonChromeTypes type) {
    Restyle(mComponents.chromeType, type);
  }
  void SetVariant(ButtonComponents::Variant variant) { Restyle(mComponents.variant, variant); }
  void SetStyle(ButtonComponents::Style style) { Restyle(mComponents.style, style); }
  void SetStaticColor(ButtonComponents::StaticColor color) {
    Restyle(mComponents.staticColor, color);
  }
  void SetIsQuiet(bool quiet) { Restyle(mComponents.isQuiet, quiet); }
  void SetIsEmphasized(bool emphasized) { Restyle(mComponents.isEmphasized, emphasized); }
  void SetIsSelected(bool selected) { Restyle(mComponents.isSelected, selected); }
  void SetHasHoldIcon(bool hasIcon) { Restyle(mComponents.hasHoldIcon, hasIcon); }
  void SetCommitAppearance(bool commit) { Restyle(mComponents.isCommit, commit); }

  // See ButtonShape.
  void SetDrawInnerBevelOutline(bool draw) { Restyle(mShape.innerBevel, draw); }
  void SetDrawOuterBevelOutline(bool draw) { Restyle(mShape.outerBevel, draw); }
  void SetInsetUndrawnSpace(bool inset) { Restyle(mShape.inset, inset); }
  void SetSemiRounded(bool semiRounded) { Restyle(mShape.semiRounded, semiRounded); }

  // A button that is on is also down.
  ControlState GetControlState() const override;
  void SetValueUnknown() override;
  void Trigger(utility::ModKeys modKeys) override;

  // The tooltip names a button that has no text to screen readers.
  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = ui::kDefaultToolTipWidth) override;
  qelcore::UTF16String UI_GetToolTip() const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;

  // Draws the panel that GetDrawParameters describes, and then the face.
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  // Texts by the bits of the modifier keys that they belong to.
  using ModifiedTexts = std::map<unsigned char, qelcore::UTF16String>;

  // The peer must be a qt::ButtonWidget.
  explicit UI_Button(qt::PeerFactory makePeer);
  QAbstractButton& GetButtonPeer() const;

  bool IsOn() const { return mValue == ButtonValue::kOn && !IsValueUnknown(); }
  // Whether the user, or SetDownState, holds the button down.
  bool IsPressed() const;
  // The entry for the keys that are held, unless there is none or it is empty.
  static const qelcore::UTF16String* FindModified(const ModifiedTexts& texts);

  // The value that a click gives a button that is not spring-loaded.
  virtual ButtonValue GetNextValue() const;
  // Tells the peer the value, for screen readers. Runs in a SilentScope.
  virtual void ShowValueOnPeer();
  // Ends each click, after the value has changed.
  virtual void SendButtonChangedMessage(utility::ModKeys modKeys);

  virtual DrawButtonParameters GetDrawParameters() const;
  virtual void DrawButtonFace(const DrawButtonParameters&, paint::Painter&) const {}

 private:
  void UpdatePeer();

  ButtonValue mValue = ButtonValue::kOff;
  ButtonComponents mComponents;
  ButtonShape mShape;
  ModifiedTexts mModifiedToolTips;
  bool mSpringLoaded = true;
  bool mNotifyOnMouseUp = false;
  bool mBorderAlways = false;
  bool mBorderNever = false;
  bool mDefaultAppearance = false;
};

using UI_ButtonSharedPtr = boost::intrusive_ptr<UI_Button>;

}  // namespace qelui::controls
