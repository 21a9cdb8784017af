#pragma once

#include <qelui/controls/UI_Checkbox.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "checkbox": a box, a switch or a picture that is on while its cell holds "value_on" and off while
// it holds "value_off". Any other value looks mixed.
class UI_LumoCheckboxAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoCheckboxAdapter(const WidgetRequest& request);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_Checkbox> MakeImageCheckbox(
      const WidgetRequest& request);
  qelui::PointF32 GetInitialSize(const dictionary_t& params) const;
  qelui::PointF32 GetMeasuredSize() const;

  void ShowName();
  void SetDynamicName(const any_regular_t& value) override;

  void Show(const any_regular_t& value) override;
  any_regular_t GetControlValue() const;
  void ChangeNotifier() { Send(GetControlValue()); }

  any_regular_t mValueOn;
  any_regular_t mValueOff;
  bool mTriState;
  qelui::PointF32 mInitialSize;
  boost::intrusive_ptr<qelui::controls::UI_Checkbox> mCheckbox;
};

WidgetNode QEL_CheckboxAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
