#pragma once

#include <qelui/controls/UI_GlyphButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>

namespace qelvesklumo {

// "link": a chain that is linked while its cell holds "value_on". A click sets the cell to
// "value_on" or to "value_off".
class UI_LumoLinkButtonAdapter final : public UI_LumoOnOffButtonAdapter {
 public:
  explicit UI_LumoLinkButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_LinkButton> mLinkButton;
};

}  // namespace qelvesklumo
