#pragma once

#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>

namespace qelvesklumo {

// "reveal": a triangle with the widget's name beside it, open while its cell holds "value_on".
// Opening sets the cell to "value_on", and closing empties it.
class UI_LumoDisclosureTriangleAdapter final : public UI_LumoOnOffButtonAdapter {
 public:
  explicit UI_LumoDisclosureTriangleAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_DisclosureTriangleButton> mDisclosureTri;
};

}  // namespace qelvesklumo
