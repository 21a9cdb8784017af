#pragma once

#include <qelui/controls/UI_HotText.h>
#include <qelui/controls/UI_NumberData.h>

namespace qelui::qt {
template <typename Field>
class InPlaceField;
}

namespace qelui::controls {

class UI_NumberEdit;
// A number shown as a hot text, which the user changes by dragging over it (scrubbing) or edits in
// place.
//
// A drag begins once the pointer has gone 3 pixels from the press. From then on each pixel to the
// right adds the horizontal increment scale times the step, and each pixel up the vertical one
// times the step: the step is the increment, or with Command held the command increment, or with
// Shift the shift increment. The sum is constrained as UI_NumberData says. The drag is one
// interactive change (a begin, a continue and the change message for each new value, a finish);
// Escape brings back the value from before, in a last continue and change message, and cancels it.
//
// A click without a drag, or Return or Space with the focus, puts a field over the number, as in
// UI_HotTextEdit; a typed number is constrained and becomes the value, as a whole edit.
// The arrow keys step the value, each step a whole edit.
class UI_HotTextNumber : public UI_HotText {
 public:
  UI_HotTextNumber();
  ~UI_HotTextNumber() override;

  // NaN is no number, shown as a dash.
  void SetValue(double value);
  double GetValue() const { return mData.GetValue(); }
  void SetValueUnknown() override;
  void SetMinValue(double minimum) { mData.SetMinValue(minimum); }
  void SetMaxValue(double maximum) { mData.SetMaxValue(maximum); }
  const UI_NumberData& GetNumberData() const { return mData; }
  void SetIncrement(double increment) { mData.SetIncrement(increment); }

  void SetDecimalPlaces(int places);
  int GetDecimalPlaces() const { return mData.GetDecimalPlaces(); }
  // Those of the field in which the number is edited in place.
  void SetInPlaceEditDecimalPlaces(int places) { mInPlaceDecimalPlaces = places; }

  void SetCmdModifierIncrement(double increment) { mCmdIncrement = increment; }
  double GetCmdModifierIncrement() const { return mCmdIncrement; }
  void SetShiftModifierIncrement(double increment) { mShiftIncrement = increment; }
  double GetShiftModifierIncrement() const { return mShiftIncrement; }
  // How much a pixel counts, across and up; at first 1 and 1.
  void SetIncrementScale(float horizontal, float vertical);
  float GetHorizontalIncrementScale() const { return mHorizontalScale; }
  float GetVerticalIncrementScale() const { return mVerticalScale; }
  // The step for a drag or an arrow key with `modKeys` held.
  double GetStep(utility::ModKeys modKeys) const;

  // Whether the field of an edit in place covers the text label too; at first true.
  bool mOverwritePostLabel = true;

  // The room that the design-system look puts between the number and its label, and around both.
  static int GetLabelGapMetric();
  static int GetExtraWidthMetric();

  bool IsEditingInPlace() const override;
  void BeginEditInPlace();
  bool IsScrubbing() const { return mScrubbing; }

  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_ClaimsKey(const ui::KeyboardEvent& event) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  bool UI_DoCursor(UI_Node* target, PointF32 point, utility::ModKeys modKeys) override;
  void SetDisabled(bool disabled) override;

 protected:
  qelcore::UTF16String GetShownText() const override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  class ScrubCapture;

  void ShowValue();
  void Step(double steps, utility::ModKeys modKeys);
  void PlaceNumberField();
  void FieldChanged();
  void EndEditInPlace();

  UI_NumberData mData;
  boost::intrusive_ptr<qt::InPlaceField<UI_NumberEdit>> mField;
  int mInPlaceDecimalPlaces = 0;
  double mCmdIncrement = 0.1;
  double mShiftIncrement = 10;
  float mHorizontalScale = 1;
  float mVerticalScale = 1;
  bool mScrubbing = false;
};

using UI_HotTextNumberSharedPtr = boost::intrusive_ptr<UI_HotTextNumber>;

}  // namespace qelui::controls
