#pragma once

#include <qelui/controls/UI_Checkbox.h>
#include <qelvesklumo/adaptors/choices/UI_LumoIndicatorAdapter.h>

namespace qelvesklumo {

// "checkbox": a box, a switch or a picture that is on while its cell holds "value_on" and off while
// it holds "value_off". Any other value looks mixed.
class UI_LumoCheckboxAdapter final : public UI_LumoIndicatorAdapter {
 public:
  explicit UI_LumoCheckboxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

 private:
  qelui::PointF32 GetBoxSize() const;
  qelui::PointF32 GetMeasuredSize() const override;

  void Show(const any_regular_t& value) override;
  any_regular_t GetControlValue() const;
  void ChangeNotifier() override { Send(GetControlValue()); }

  any_regular_t mValueOn;
  any_regular_t mValueOff;
  bool mTriState;
  boost::intrusive_ptr<qelui::controls::UI_Checkbox> mCheckbox;
};

}  // namespace qelvesklumo
