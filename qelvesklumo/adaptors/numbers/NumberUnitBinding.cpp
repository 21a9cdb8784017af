/*
 * Ties one unit's cells to the number control that all units share. Values pass through the
 * NumberCell and reach the control under the unit's identifier, while bounds are kept here and
 * handed over only if this unit's position is the selected one. Select replays the kept state when
 * the unit comes to be shown, so what arrived earlier still takes effect.
 */
#include <qelvesklumo/adaptors/numbers/NumberUnitBinding.h>

#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FollowCell.h>

#include <utility>

namespace qelvesklumo {

NumberUnitBinding::NumberUnitBinding(controls::UI_BixStdEditNumber& control,
                                     tamrel::number_unit_t unit)
    : mBixStdEditNumber(control), mUnit(std::move(unit)) {}

void NumberUnitBinding::Bind(AdapterTies& ties, const WidgetRequest& request) {
  if (const name_t cell = GetBoundsCellName()) {
    FollowCell<dictionary_t>(ties, request, CellSheet::kPropertyModel, cell,
                             [this](const auto& filter) { SetMinMaxFilter(filter); });
  }
  if (const name_t cell = GetCellName()) {
    ConnectController(ties, request, CellSheet::kLayoutFirst, cell,
                      tamrel::poly_controller_t(this));
    FollowCell(ties, request, CellSheet::kLayoutFirst, cell,
               [this](const any_regular_t& value) { display(value); });
  }
}

void NumberUnitBinding::Select(double fallback) {
  enable(mEnabled);
  // A unit with a cell shows the last value received, which is NaN until one arrives.
  mBixStdEditNumber.SetMinMaxAndValue(mMinValue, mMaxValue,
                                      GetCellName() ? mCell.mValue : fallback);
}

void NumberUnitBinding::display(const any_regular_t& value) {
  if (mCell.Receive(value)) mBixStdEditNumber.SetValueForUnit(mCell.mValue, mUnit.identifier_m);
}

void NumberUnitBinding::enable(bool enabled) {
  mEnabled = enabled;
  mBixStdEditNumber.SetDisabledForUnit(!enabled, mUnit.identifier_m);
}

// Units that share a cell may still differ in their bounds, so the identifier is not enough here.
void NumberUnitBinding::SetMinMaxFilter(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  // A bound that the filter lacks keeps its earlier value: after 0 to 10, a filter with only a
  // maximum of 20 gives 0 to 20.
  mMinValue = bounds.mMinimum.value_or(mMinValue);
  mMaxValue = bounds.mMaximum.value_or(mMaxValue);
  bounds.CheckForEditNumber(mBixStdEditNumber.HasSlider());

  if (std::cmp_equal(mBixStdEditNumber.GetSelectedUnit(), mUnit.position_m)) {
    mBixStdEditNumber.SetMinValue(mMinValue);
    mBixStdEditNumber.SetMaxValue(mMaxValue);
  }
}

}  // namespace qelvesklumo
