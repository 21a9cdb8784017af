#pragma once

#include <qelui/controls/UI_GlyphButton.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "link": a chain that is linked while its cell holds "value_on". A click sets the cell to
// "value_on" or to "value_off".
class UI_LumoLinkButtonAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoLinkButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  any_regular_t mValueOn;
  any_regular_t mValueOff;
  boost::intrusive_ptr<qelui::controls::UI_LinkButton> mLinkButton;
};

WidgetNode QEL_LinkAdapterFactory(const WidgetRequest& request);
ParameterList QEL_LinkParameters();

}  // namespace qelvesklumo
