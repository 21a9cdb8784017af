#pragma once

#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>
#include <qelvesklumo/controls/UI_ControlLink.h>

namespace qelvesklumo {

// "controllink": the bracket beside "count" rows of controls, linked while its cell holds
// "value_on". Its guides line up with the rows' baselines, and it stretches down to the last. With
// "bind" it is a button that sets the cell to "value_on" or "value_off"; without it, it only shows
// the link while linked.
class UI_LumoControlLinkAdapter final : public UI_LumoOnOffButtonAdapter {
 public:
  // A script may ask for any count; more rows than this no dialog has.
  static constexpr int kMaxLinkCount = 10'000;

  explicit UI_LumoControlLinkAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // The size of a new link, and a guide for each row: 1, and then its height for each further row.
  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  int mLinkCount;
  boost::intrusive_ptr<controls::UI_ControlLink> mControlLink;
};

WidgetNode QEL_ControllinkAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
