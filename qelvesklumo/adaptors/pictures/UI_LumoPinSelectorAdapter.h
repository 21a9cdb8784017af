#pragma once

#include <qelui/controls/UI_PinSelector.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "pin_selector": one pin of nine, or of four, as its code in a number cell. A code that is no pin
// of the control is reported, and shows none.
class UI_LumoPinSelectorAdapter : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoPinSelectorAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const double& code) override;
  void ChangeNotifier();

  qelui::controls::UI_PinSelector::SizeMode mSizeMode;
  qelui::controls::UI_PinSelectorSharedPtr mPinSelector;
};

}  // namespace qelvesklumo
