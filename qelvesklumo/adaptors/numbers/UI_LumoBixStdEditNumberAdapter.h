#pragma once

#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/adaptors/numbers/NumberCell.h>
#include <qelvesklumo/adaptors/numbers/NumberUnitBinding.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <memory>
#include <vector>

namespace qelvesklumo {

// "edit_number": shows a cell that holds a number or is empty, and sets it at every step of an
// edit. Each of its "units" can have a cell of its own, which is then shown and set in place of the
// widget's while that unit is selected.
class UI_LumoBixStdEditNumberAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoBixStdEditNumberAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

  void display(const any_regular_t& value);
  void monitor(tamrel::setter_t<> setter) { mCell.mSetter = std::move(setter); }
  void enable(bool enabled) { mBixStdEditNumber->SetDisabled(!enabled); }

 private:
  void ConfigureTexts(const ParsedParameters& params);
  void ConfigureEntry(const ParsedParameters& params);
  void AddPresets(const ParsedParameters& params);
  void BindBounds(const DeclaredRequest& request);
  void ApplyBounds(const NumberBounds& bounds);
  void SetMinMaxFilter(const dictionary_t& filter);
  void AddUnits(const DeclaredRequest& request, const std::vector<tamrel::number_unit_t>& units);
  void RequireSliderBounds(const ParsedParameters& params) const;
  void BindUnitCell(const DeclaredRequest& request);

  // Null without units.
  NumberUnitBinding* GetCurrentUnit();
  bool IsOtherUnit(int id) const;
  void DisplayUnit(int id);
  void UnitChangeNotifier();
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  boost::intrusive_ptr<controls::UI_BixStdEditNumber> mBixStdEditNumber;
  NumberCell mCell;
  name_t mViewCell;
  name_t mBoundsCell;
  std::vector<std::unique_ptr<NumberUnitBinding>> mUnits;
  int mSelectedUnit = 0;
  tamrel::setter_t<int> mUnitSetter;
};

}  // namespace qelvesklumo
