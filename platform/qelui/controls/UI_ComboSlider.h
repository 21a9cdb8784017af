#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/controls/UI_UnitNumberEdit.h>

#include <memory>
#include <utility>

namespace qelui::controls {

enum class ComboSliderType {
  kSlider = 0,
  // The track is a ramp from dark to light, for an amount of light or of ink.
  kColorRamp = 1,
};

// A number field with an arrow beside it that pops up a slider. The field and the slider each have
// a range of their own: what the user types is limited to the field's, what the user drags to the
// slider's. The value is the node's, as UI_Slider and UI_NumberEdit keep it.
//
// An edit in the field is reported as the field reports it. The time that the slider is open is one
// edit: it begins when the slider opens, each value that it takes continues it, and it finishes
// when the slider closes by Return, a click outside or the arrow; Escape brings back the value from
// before, in a last change, and cancels it. A finish sends the change message too. The arrow, or
// Option and Down in the field, opens the slider, which then has the keyboard.
class UI_ComboSlider : public UI_InteractiveControlView, public UI_TextControlBase {
 public:
  explicit UI_ComboSlider(ComboSliderType type = ComboSliderType::kSlider,
                          SliderDirection direction = SliderDirection::kHorizontal);

  ComboSliderType GetType() const { return mType; }
  // The popup's slider. Give it its range, its steps, its ticks and its length there; its value
  // is this control's.
  UI_Slider& GetSlider() const { return *mSlider; }
  // Give it its decimal places there.
  UI_UnitNumberEdit& GetField() const { return *mField; }

  // NaN empties the field. Sends nothing.
  void SetValue(double value);
  double GetValue() const;

  // The limits of what can be typed, in either order.
  void SetEditBoxMinMax(double minimum, double maximum);
  std::pair<double, double> GetEditBoxMinMax() const;
  // Without the field, the control is only its arrow. At first there is one.
  void ShowEditBox(bool show);
  // The field is wide enough for so many digits, at most 10,000; 0 leaves it to the field.
  void SetDigits(int digits);
  // The step of the field's arrow keys.
  void SetStep(double step);
  // The unit of the value, whose symbol follows the number in the field while it is shown. A
  // number may be typed in another length ("1 in" into millimetres), as UI_UnitNumberEdit takes.
  void SetUnit(NumberEditUnit unit);
  NumberEditUnit GetUnit() const { return mField->GetUnits(); }
  void ShowUnit(bool show);
  // Texts under the popup's slider, at its ends and in its middle.
  void SetMiniLabels(qelcore::UTF16String left, qelcore::UTF16String center,
                     qelcore::UTF16String right);

  bool IsSliderOpen() const;
  void OpenSlider();
  // With `commit` false, as Escape does.
  void CloseSlider(bool commit);

  void SetDisabled(bool disabled) override;
  void SetWantsKeyboardFocus(bool wantsFocus) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 protected:
  ~UI_ComboSlider() override;

  void FontChanged() override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  class Arrow;
  class Window;

  void MeasureField();
  void FieldEdited(const UI_InteractiveControlChangedMessage& message);
  void SliderMoved(const UI_InteractiveControlChangedMessage& message);

  ComboSliderType mType;
  UI_UnitNumberEditSharedPtr mField;
  boost::intrusive_ptr<Arrow> mArrow;
  UI_SliderSharedPtr mSlider;
  boost::intrusive_ptr<Window> mWindow;
  ui::ScopedConnection mFieldListener;
  ui::ScopedConnection mSliderListener;
  qelcore::UTF16String mLeftLabel;
  qelcore::UTF16String mCenterLabel;
  qelcore::UTF16String mRightLabel;
  double mValueBeforeOpening = 0;
  int mDigits = 0;
  bool mShowsField = true;
  bool mShowsUnit = true;
};

using UI_ComboSliderSharedPtr = boost::intrusive_ptr<UI_ComboSlider>;

}  // namespace qelui::controls
