#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_NumberData.h>
#include <qelvesklumo/controls/UI_Composite.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <limits>
#include <vector>

namespace qelui::controls {
class UI_NumberEdit;
class UI_Popup;
class UI_Slider;
class UI_StaticText;
}  // namespace qelui::controls

namespace qelvesklumo::controls {

class UI_FlyoutSubView;

struct EditNumberOptions {
  bool slider = false;
  bool popupMode = false;    // The field has a menu of preset values.
  bool inlineUnits = false;  // The unit is written into the field, as long as there is only one.
  bool flyout = false;
  bool useUnitPopup = false;  // Needed for more than one unit.
  bool stretchMode = false;   // Spare width goes before the field, and not into it.
};

// A row for entering one number: a label, a slider, the field, a flyout button and the unit, all
// but the field optional. Dragging on the label, or with Command on the field, scrubs the number.
//
// The value and its bounds are in the caller's terms; the children show them through the scale of
// the current unit. NaN is an empty field. Edits are reported as interactive changes: a value that
// is being typed goes out as it is, any other rounded as shown and then limited to the bounds. The
// change message follows a change of unit and the end of a scrub.
class UI_BixStdEditNumber : public qelui::controls::UI_InteractiveControlView {
 public:
  explicit UI_BixStdEditNumber(const EditNumberOptions& options = {});

  void SetValue(double value);
  double GetValue() const { return mValue; }
  // There is no such state: an empty field stands for it.
  void SetValueUnknown() override {}

  // The slider takes the bounds as its range once both have been set, and always from
  // SetMinMaxAndValue.
  void SetMinValue(double minimum);
  void SetMaxValue(double maximum);
  double GetMaxValue() const { return mMaximum; }
  void SetMinMaxAndValue(double minimum, double maximum, double value);

  // The increment is in the terms of the unit shown. A change of unit replaces both settings.
  void SetIncrement(double increment);
  void SetDecimalPlaces(int places);
  int GetDecimalPlaces() const;

  // Ignored in popup mode.
  void SetFormatFlags(qelui::controls::NumberFormatFlags flags);
  void SetAllowEmptyNumberField(bool allow);
  void SetAlwaysShowSign(bool show);

  // Makes room for one digit more than `digits`. Throws std::length_error below -1.
  void SetDigits(int digits);
  // The text may mark a mnemonic. An empty one takes no room.
  void SetLabel(const qelcore::UTF16String& text);

  // Ignored outside popup mode. A preset is in the terms of whichever unit is shown.
  void AddPopupValue(double value);
  void AddPopupSeparator();

  // The others are ignored without a slider. The range is in the terms of the unit shown.
  bool HasSlider() const { return mSlider != nullptr; }
  void SetSliderRange(double minimum, double maximum);
  void SetMinSliderWidth(double width);
  void RefreshSlider();

  // Whether the label can be dragged, and how far a pixel to the right or up changes the number.
  void SetUseScrubby(bool use) { mUseScrubby = use; }
  void SetHorizontalScrubbyFactor(float factor) { mHorizontalScrubFactor = factor; }
  void SetVerticalScrubbyFactor(float factor) { mVerticalScrubFactor = factor; }
  // Adds `delta`, times the factors of `modKeys`, to the number shown. Sends nothing.
  void ScrubBy(double delta, qelui::utility::ModKeys modKeys);

  // The first two are for SetDisabled to choose from; the third shows a text at once.
  void SetToolTip(qelcore::UTF16String text) { mEnabledToolTip = std::move(text); }
  void SetDisabledToolTip(qelcore::UTF16String text) { mDisabledToolTip = std::move(text); }
  void ApplyToolTip(const qelcore::UTF16String& text);

  // Leaves the unit popup usable, since another unit may be enabled.
  void SetDisabled(bool disabled) override;

  // The first unit becomes the current one. Units are told apart by `name` in the popup, and by
  // their position here; a position of no unit is ignored. The cells, the format and the bounds of
  // `unit` are not used.
  void InsertUnit(qelcore::UTF16String name, tamrel::number_unit_t unit);
  // Shows the value in that unit, and sends the change message. When the user picks a unit, it is
  // for a listener to show a value in it.
  void SetSelectedUnit(int position);
  int GetSelectedUnit() const { return static_cast<int>(mCurrentUnit.unit.position_m); }

  // Each acts only while the current unit has `identifier`.
  void SetValueForUnit(double value, int identifier);
  void SetMinValueForUnit(double minimum, int identifier);
  void SetMaxValueForUnit(double maximum, int identifier);
  void SetDisabledForUnit(bool disabled, int identifier);

  // The children. Only the label and the field are never null.
  qelui::controls::UI_StaticText* GetLabel() const { return mLabel.get(); }
  qelui::controls::UI_Slider* GetSlider() const { return mSlider.get(); }
  qelui::controls::UI_NumberEdit* GetField() const { return mField.get(); }
  qelui::controls::UI_Popup* GetEditPopup() const { return mEditPopup.get(); }
  qelui::controls::UI_Popup* GetUnitPopup() const { return mUnitPopup.get(); }
  qelui::controls::UI_StaticText* GetUnitLabel() const { return mUnitLabel.get(); }

  // With a label, the horizontal guide is where the label's room ends.
  void DoMeasure(qelui::ui::LayoutExtents& extents) override;
  void DoPlace(const qelui::ui::LayoutPlaceData& place) override;

  // Applies to each child that can take the keyboard: the field or the edit popup, the slider and
  // the unit popup.
  void SetWantsKeyboardFocus(bool wantsFocus) override;
  bool UI_GainKeyboardFocus(qelui::ui::FocusReason reason) override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoCursor(UI_Node* target, qelui::PointF32 point,
                   qelui::utility::ModKeys modKeys) override;
  void UI_DoHoverEvent(const qelui::ui::PointerEvent& event) override;

 protected:
  ~UI_BixStdEditNumber() override;

  void UI_SizeChanged(const qelui::RectF32&) override { PlaceRow(); }

 private:
  friend class BixStdEditNumberCapture;

  using ChangeMessage = qelui::controls::UI_InteractiveControlChangedMessage;

  struct UnitInfo {
    qelcore::UTF16String name;
    tamrel::number_unit_t unit;
  };

  void AddLabel();
  void AddSlider();
  void AddField();
  void AddEditPopup();
  void AddFlyout();
  void AddUnitControls();
  tamrel::layout_attributes_t GetTrailingAttributes() const;
  void PlaceRow();

  // The field, or the popup around it.
  qelui::controls::UI_InteractiveControlView& GetEntry() const;
  bool SelectEntry();

  double ToShown(double value) const;
  double FromShown(double shown) const;
  double RoundAndLimit(double shown) const;
  void CommitNumberEditValue();
  void CommitSliderValue();
  void ShowValue();
  void ShowInPopup(double shown);
  void KeepAsOtherItem();
  void ShowSliderRange();
  void OnSliderChanged(const ChangeMessage& message);
  void OnNumberEditChanged(const ChangeMessage& message);
  void PassOn(const ChangeMessage& message);

  void ShowOnlyUnit();
  void ShowChoiceOfUnits();
  void UseUnitFormat();
  void OnUnitPopupChanged();
  bool IsCurrentUnit(int identifier) const { return identifier == mCurrentUnit.unit.identifier_m; }

  bool CanScrubOn(const UI_Node* target, qelui::utility::ModKeys modKeys) const;

  EditNumberOptions mOptions;
  UI_CompositeSharedPtr mComposite;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mLabel;
  boost::intrusive_ptr<qelui::controls::UI_Slider> mSlider;
  boost::intrusive_ptr<UI_FlyoutSubView> mFlyout;
  boost::intrusive_ptr<qelui::controls::UI_NumberEdit> mField;
  boost::intrusive_ptr<qelui::controls::UI_Popup> mEditPopup;
  boost::intrusive_ptr<qelui::controls::UI_Popup> mUnitPopup;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mUnitLabel;
  UI_Composite::Position mLabelPosition;
  UI_Composite::Position mUnitPopupPosition;
  UI_Composite::Position mUnitLabelPosition;
  // The children may outlive this control.
  std::vector<qelui::ui::ScopedConnection> mConnections;

  double mValue = 0;
  double mMinimum = std::numeric_limits<double>::lowest();
  double mMaximum = std::numeric_limits<double>::max();
  std::vector<UnitInfo> mUnits;
  UnitInfo mCurrentUnit;

  qelcore::UTF16String mEnabledToolTip;
  qelcore::UTF16String mDisabledToolTip;
  int mLabelRoom = 0;  // As last measured.
  int mIndent = 0;     // As last placed.
  float mHorizontalScrubFactor = 1;
  float mVerticalScrubFactor = 0;
  bool mUseScrubby = true;
};

}  // namespace qelvesklumo::controls
