#pragma once

#include <qelui/controls/UI_RadioButton.h>
#include <qelvesklumo/adaptors/choices/UI_LumoIndicatorAdapter.h>

namespace qelvesklumo {

// "radio_button": is on while its cell holds its "value", and puts that value there when it is
// chosen. It joins the nearest "radiogroup" around it.
class UI_LumoRadioButtonAdapter final : public UI_LumoIndicatorAdapter {
 public:
  explicit UI_LumoRadioButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

 private:
  static boost::intrusive_ptr<qelui::controls::UI_RadioButton> MakeTextButton(
      const DeclaredRequest& request);
  void JoinGroup() const;
  qelui::PointF32 GetMeasuredSize() const override;
  void Show(const any_regular_t& value) override;
  void ChangeNotifier() override;

  any_regular_t mButtonValue;
  boost::intrusive_ptr<qelui::controls::UI_RadioButton> mRadioButton;
};

}  // namespace qelvesklumo
