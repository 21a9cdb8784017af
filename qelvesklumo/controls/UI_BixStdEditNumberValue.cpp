#include <qelvesklumo/controls/UI_BixStdEditNumber.h>

#include <qelcore/string/Numbers.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_Slider.h>
#include <qelvesklumo/view/widget/NumberUnits.h>

// The number edit's value: how the children show it, and what becomes of their edits.

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelcore::string::NumberToString;

constexpr int kOtherItem = 0;
constexpr double kLinesPerPage = 10;

}  // namespace

double UI_BixStdEditNumber::ToShown(double value) const {
  return ApplyScale(mCurrentUnit.unit, value);
}

double UI_BixStdEditNumber::FromShown(double shown) const {
  return RemoveScale(mCurrentUnit.unit, shown);
}

double UI_BixStdEditNumber::RoundAndLimit(double shown) const {
  UI_NumberData unlimited;
  unlimited.SetDecimalPlaces(GetDecimalPlaces());
  const double value = FromShown(unlimited.Constrain(shown));
  return value < mMinimum ? mMinimum : value > mMaximum ? mMaximum : value;
}

void UI_BixStdEditNumber::CommitNumberEditValue() { SetValue(RoundAndLimit(mField->GetValue())); }

void UI_BixStdEditNumber::CommitSliderValue() { SetValue(RoundAndLimit(mSlider->GetValue())); }

void UI_BixStdEditNumber::SetValue(double value) {
  mValue = value;
  ShowValue();
}

void UI_BixStdEditNumber::ShowValue() {
  const double shown = ToShown(mValue);
  if (mSlider) mSlider->SetValue(shown);

  // The way through the scale and back need not end on the very number that is being typed.
  if (mField->IsEditing() && FromShown(mField->GetValue()) == mValue) return;
  if (mEditPopup) {
    ShowInPopup(shown);
  } else {
    mField->SetValue(shown);
  }
}

void UI_BixStdEditNumber::ShowInPopup(double shown) {
  mEditPopup->SetValueString(NumberToString(shown, GetDecimalPlaces()),
                             UI_Popup::Match::kSelectEntry);
  if (!mUnits.empty()) KeepAsOtherItem();
}

void UI_BixStdEditNumber::KeepAsOtherItem() {
  if (mEditPopup->GetValue() != kNoItem || mEditPopup->GetValueString().empty()) return;
  mEditPopup->SetItemString(kOtherItem, mEditPopup->GetValueString());
  mEditPopup->EnableAllItems();
  mEditPopup->SetValue(kOtherItem);
}

// The slider takes the bounds as its range once the other one is known too.
void UI_BixStdEditNumber::SetMinValue(double minimum) {
  mMinimum = minimum;
  mField->SetMinValue(ToShown(mMinimum));
  if (mSlider && mMaximum != std::numeric_limits<double>::max()) ShowSliderRange();
}

void UI_BixStdEditNumber::SetMaxValue(double maximum) {
  mMaximum = maximum;
  mField->SetMaxValue(ToShown(mMaximum));
  if (mSlider && mMinimum != std::numeric_limits<double>::lowest()) ShowSliderRange();
}

// Both bounds are given here, and the slider takes them whatever they are.
void UI_BixStdEditNumber::SetMinMaxAndValue(double minimum, double maximum, double value) {
  mMinimum = minimum;
  mMaximum = maximum;
  mField->SetMinValue(ToShown(mMinimum));
  mField->SetMaxValue(ToShown(mMaximum));
  if (mSlider) ShowSliderRange();
  SetValue(value);
}

void UI_BixStdEditNumber::ShowSliderRange() {
  mSlider->SetRange(ToShown(mMinimum), ToShown(mMaximum));
}

void UI_BixStdEditNumber::RefreshSlider() {
  if (!mSlider) return;
  using Limits = std::numeric_limits<double>;
  if (mMinimum != Limits::lowest() && mMaximum != Limits::max()) {
    mSlider->SetRange(ToShown(mMinimum), ToShown(mMaximum));
  }
  mSlider->SetValue(ToShown(mValue));
}

void UI_BixStdEditNumber::SetSliderRange(double minimum, double maximum) {
  if (mSlider) mSlider->SetRange(minimum, maximum);
}

void UI_BixStdEditNumber::SetIncrement(double increment) {
  mField->SetIncrement(increment);
  if (!mSlider) return;
  mSlider->SetLineSize(increment);
  mSlider->SetPageSize(increment * kLinesPerPage);
}

void UI_BixStdEditNumber::SetDecimalPlaces(int places) { mField->SetDecimalPlaces(places); }

int UI_BixStdEditNumber::GetDecimalPlaces() const { return mField->GetDecimalPlaces(); }

void UI_BixStdEditNumber::SetFormatFlags(NumberFormatFlags flags) {
  if (!mEditPopup) mField->SetFormatFlags(flags);
}

void UI_BixStdEditNumber::SetAllowEmptyNumberField(bool allow) {
  if (!mEditPopup) mField->SetAllowEmptyNumberField(allow);
}

void UI_BixStdEditNumber::SetAlwaysShowSign(bool show) {
  if (!mEditPopup) mField->SetAlwaysShowSign(show);
}

void UI_BixStdEditNumber::AddPopupValue(double value) {
  if (mEditPopup) mEditPopup->AddItem(NumberToString(value, GetDecimalPlaces()));
}

void UI_BixStdEditNumber::AddPopupSeparator() {
  if (mEditPopup) mEditPopup->AddItem(u"");
}

void UI_BixStdEditNumber::ScrubBy(double delta, qelui::utility::ModKeys modKeys) {
  mField->IncrementValue(delta, modKeys);
  CommitNumberEditValue();
}

// After a drag the user can type over the number. One who steps the slider by key stays on it.
void UI_BixStdEditNumber::OnSliderChanged(const ChangeMessage& message) {
  const auto self = UI_Retain();
  const InteractiveChange change = message.GetChangeMessage();
  CommitSliderValue();
  // The slider's begin stays with it. A cancel goes on, so that a listener puts the value back
  // as the slider has.
  if (change == InteractiveChange::kContinue) {
    ContinueInteractiveChange();
  } else if (change == InteractiveChange::kFinish) {
    FinishInteractiveChange();
    if (mSlider->IsDragging()) SelectEntry();
  } else if (change == InteractiveChange::kCancel) {
    CancelInteractiveChange();
  }
}

void UI_BixStdEditNumber::OnNumberEditChanged(const ChangeMessage& message) {
  if (message.GetChangeMessage() == InteractiveChange::kContinue) {
    const double typed = FromShown(mField->GetValue());
    if (typed == mValue) return;
    // The slider follows once the typing is done.
    mValue = typed;
  } else if (message.GetChangeMessage() == InteractiveChange::kFinish) {
    CommitNumberEditValue();
    if (mEditPopup) KeepAsOtherItem();
  }
  PassOn(message);
}

void UI_BixStdEditNumber::PassOn(const ChangeMessage& message) {
  SendInteractiveChange({*this, message.GetChangeMessage()});
}

}  // namespace qelvesklumo::controls
