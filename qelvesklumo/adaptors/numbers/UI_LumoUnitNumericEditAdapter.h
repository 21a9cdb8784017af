#pragma once

#include <qelui/controls/UI_UnitNumberEdit.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "unit_edit_number": a number edit whose number is in one of the toolkit's units, which it hands
// to the control unchanged, with a stepper, a slider handle or a menu of entries beside it. Each
// step of an edit after its beginning sets the cell, if the number is new.
class UI_LumoUnitNumericEditAdapter final : public UI_LumoValueAdapter<double> {
 public:
  // Throws bad_cast for "items" that are not dictionaries with a string "name".
  explicit UI_LumoUnitNumericEditAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  static qelui::controls::UnitNumberEditOptions ReadOptions(const ParsedParameters& params);
  void SetupSize(const ParsedParameters& params);
  void SetupNumber(const ParsedParameters& params);
  void SetupItems(const DeclaredRequest& request);
  // Replaces the entries of the menu. Leaves them as they were, and throws bad_cast, if any element
  // is not a dictionary with a string "name".
  void SetItems(const array_t& items);

  void Show(const double& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  qelui::controls::UI_UnitNumberEditSharedPtr mUnitNumberEdit;
  qelui::PointF32 mSize;
};

}  // namespace qelvesklumo
