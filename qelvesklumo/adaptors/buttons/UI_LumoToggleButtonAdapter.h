#pragma once

#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "toggle_button": a push button that stays in while its cell holds "value_on", and shows
// "on_text" or "off_text" for the value. With an "image" it is a picture button, or a tool-box
// item. A "spring_loaded" one springs back, and each click swaps the cell between the two values.
class UI_LumoToggleButtonAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoToggleButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void CreateTextButton(const DeclaredRequest& request);
  void CreatePictureButton(const DeclaredRequest& request);
  void ApplyBorder(const ParsedParameters& params) const;

  bool IsOffValue(const any_regular_t& value) const { return value == mValueOff; }
  // The text for what the button stands for now. Any value but the off one shows the on text.
  void UpdateText(const any_regular_t& value);
  qelui::PointF32 GetTextButtonSize(const qelui::controls::UI_TextButton& button) const;

  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  any_regular_t mValueOn;
  any_regular_t mValueOff;
  bool mSpringLoaded;
  qelcore::UTF16String mOnText;
  qelcore::UTF16String mOffText;
  boost::intrusive_ptr<qelui::controls::UI_Button> mButton;
};

}  // namespace qelvesklumo
