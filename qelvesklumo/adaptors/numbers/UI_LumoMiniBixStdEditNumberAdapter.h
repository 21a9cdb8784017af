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

// One unit of an "edit_number". It keeps the value, the bounds and the enabled state of the unit's
// own cells, and passes them on to the control while they are the ones shown.
class UI_LumoMiniBixStdEditNumberAdapter {
 public:
  using model_type = any_regular_t;

  // `control` must outlive this object.
  UI_LumoMiniBixStdEditNumberAdapter(controls::UI_BixStdEditNumber& control,
                                     tamrel::number_unit_t unit);

  // Does nothing for a unit without a cell. From here on this object must not move.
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
