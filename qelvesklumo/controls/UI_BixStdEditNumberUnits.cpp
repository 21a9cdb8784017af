#include <qelvesklumo/controls/UI_BixStdEditNumber.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/widget/NumberUnits.h>

#include <algorithm>
#include <utility>

// The number edit's list of units.

namespace qelvesklumo::controls {

using namespace qelui::controls;

void UI_BixStdEditNumber::InsertUnit(qelcore::UTF16String name, tamrel::number_unit_t unit) {
  if (mUnitPopup) mUnitPopup->AddItem(name);
  mUnits.push_back({std::move(name), std::move(unit)});
  if (mUnits.size() == 1) {
    ShowOnlyUnit();
  } else if (mUnits.size() == 2) {
    ShowChoiceOfUnits();
  }
}

void UI_BixStdEditNumber::ShowOnlyUnit() {
  mCurrentUnit = mUnits.front();
  UseUnitFormat();

  if (mUnitPopup) mUnitPopup->SetValue(0);
  if (mUnitLabel) {
    mUnitLabel->SetValue(mCurrentUnit.name);
    mComposite->SetChildVisible(mUnitLabelPosition, !mCurrentUnit.name.empty());
  } else if (!mEditPopup) {
    mField->SetInlineUnit(qelcore::string::UTF8to16(mCurrentUnit.unit.short_name_m));
  }
}

void UI_BixStdEditNumber::ShowChoiceOfUnits() {
  if (!mOptions.useUnitPopup) qelcore::debug::DoSimpleAssert("mUseUnitPopup", "by definition");
  mField->SetInlineUnit({});
  if (!mUnitPopup) return;
  mComposite->SetChildVisible(mUnitLabelPosition, false);
  mComposite->SetChildVisible(mUnitPopupPosition, true);
}

void UI_BixStdEditNumber::UseUnitFormat() {
  const tamrel::number_unit_t& unit = mCurrentUnit.unit;
  SetIncrement(unit.increment_m);
  SetDecimalPlaces(unit.decimal_places_m);
  SetFormatFlags(MakeFormatFlags(unit.trailing_zeroes_m));
}

void UI_BixStdEditNumber::SetSelectedUnit(int position) {
  const auto found = std::ranges::find_if(
      mUnits, [&](const UnitInfo& info) { return std::cmp_equal(info.unit.position_m, position); });
  if (found == mUnits.end()) return;

  mCurrentUnit = *found;
  if (mUnitPopup) {
    if (mUnitPopup->GetValueString() == mCurrentUnit.name) return;
    mUnitPopup->SetValueString(mCurrentUnit.name, UI_Popup::Match::kSelectEntry);
  }
  UseUnitFormat();
  SetMinMaxAndValue(mMinimum, mMaximum, mValue);
  SendValueChangedMessage();
}

void UI_BixStdEditNumber::OnUnitPopupChanged() {
  const auto found = std::ranges::find(mUnits, mUnitPopup->GetValueString(), &UnitInfo::name);
  if (found == mUnits.end() || found->name == mCurrentUnit.name) return;

  mCurrentUnit = *found;
  UseUnitFormat();
  SendValueChangedMessage();
}

void UI_BixStdEditNumber::SetValueForUnit(double value, int identifier) {
  if (IsCurrentUnit(identifier)) SetValue(value);
}

void UI_BixStdEditNumber::SetMinValueForUnit(double minimum, int identifier) {
  if (IsCurrentUnit(identifier)) SetMinValue(minimum);
}

void UI_BixStdEditNumber::SetMaxValueForUnit(double maximum, int identifier) {
  if (IsCurrentUnit(identifier)) SetMaxValue(maximum);
}

void UI_BixStdEditNumber::SetDisabledForUnit(bool disabled, int identifier) {
  if (IsCurrentUnit(identifier)) SetDisabled(disabled);
}

}  // namespace qelvesklumo::controls
