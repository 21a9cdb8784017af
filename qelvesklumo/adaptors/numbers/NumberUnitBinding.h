#pragma once

#include <qelvesklumo/adaptors/numbers/NumberCell.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <limits>

namespace qelvesklumo {

class AdapterTies;
struct WidgetRequest;

namespace controls {
class UI_BixStdEditNumber;
}

// Binds one unit of an "edit_number" to the unit's own cells. It keeps their value, bounds and
// enabled state, and passes them on to the control while that unit is the one shown.
//
// The sheet calls it back through its address, so it cannot be copied or moved.
class NumberUnitBinding {
 public:
  using model_type = any_regular_t;

  // `control` must outlive this object.
  NumberUnitBinding(controls::UI_BixStdEditNumber& control, tamrel::number_unit_t unit);
  NumberUnitBinding(const NumberUnitBinding&) = delete;
  NumberUnitBinding& operator=(const NumberUnitBinding&) = delete;

  // Does nothing for a unit without a cell. Otherwise its cells call this object until `ties` ends
  // their connections.
  void Bind(AdapterTies& ties, const WidgetRequest& request);

  // Each is the empty name if there is no such cell.
  name_t GetCellName() const { return mUnit.bind_m; }
  name_t GetBoundsCellName() const { return mUnit.bind_m ? mUnit.min_max_filter_m : name_t(); }
  NumberCell& GetCell() { return mCell; }

  // For when the control has switched to this unit. Without a cell it shows `fallback`.
  void Select(double fallback);

  void display(const any_regular_t& value);
  void monitor(tamrel::setter_t<> setter) { mCell.mSetter = std::move(setter); }
  void enable(bool enabled);

 private:
  void SetMinMaxFilter(const dictionary_t& filter);

  controls::UI_BixStdEditNumber& mBixStdEditNumber;
  tamrel::number_unit_t mUnit;
  NumberCell mCell{.mValue = std::numeric_limits<double>::quiet_NaN()};
  double mMinValue = std::numeric_limits<double>::lowest();
  double mMaxValue = std::numeric_limits<double>::max();
  bool mEnabled = true;
};

}  // namespace qelvesklumo
