#pragma once

#include <qelui/controls/UI_NumberEdit.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <vector>

namespace qelvesklumo {

class UI_LumoPopupAdapter;

// "qel_edit_number": a plain field for the number in a cell, which it shows through the scale of a
// unit. With several units, a popup beside the field chooses one; that choice is in no cell.
class UI_LumoNumericEditAdapter final : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoNumericEditAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);
  void enable(bool enabled);

 private:
  void SetupSize(const ParsedParameters& params);
  void SetupLabel(const DeclaredRequest& request);
  void SetupUnitPopup(const DeclaredRequest& request);
  void ApplyUnit();
  double GetValueInBaseUnits() const;

  void Show(const double& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void UnitChanged();
  void FocusOnLabelClick();

  boost::intrusive_ptr<qelui::controls::UI_NumberEdit> mNumberEdit;
  int mFieldWidth = 0;  // The least size of the field, without the label and the units.
  int mFieldHeight = 0;
  std::vector<tamrel::number_unit_t> mUnits;  // Never empty.
  std::size_t mUnitIndex = 0;
  UI_LumoPopupAdapter* mUnitPopup = nullptr;  // The view owns it.
  int mUnitPopupWidth = 0;                    // As last measured.
};

}  // namespace qelvesklumo
