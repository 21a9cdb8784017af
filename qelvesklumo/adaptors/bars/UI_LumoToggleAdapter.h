#pragma once

#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Toggle.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "toggler": a button that shows the text "on_text" or "off_text", and the other when it is
// clicked. It starts on, unless only "value_off" is true. A bound cell only enables it: the toggler
// neither shows nor sets its value. Its control is always its own: the host's node factory is not
// asked for one.
class UI_LumoToggleAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoToggleAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void display(const any_regular_t&) {}
  void monitor(tamrel::setter_t<>) {}

  void measure(tamrel::extents_t& extents);

 private:
  // A view of the text, or null for none.
  boost::intrusive_ptr<qelui::controls::UI_StaticText> MakeTextView(
      const ParsedParameters& params, const Parameter<std::string>& parameter);
  // Makes the view as wide as its text, and one font size high.
  void SizeTextView(qelui::controls::UI_StaticText& view) const;

  qelui::controls::UI_ToggleSharedPtr mToggle;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mOnText;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mOffText;
};

}  // namespace qelvesklumo
