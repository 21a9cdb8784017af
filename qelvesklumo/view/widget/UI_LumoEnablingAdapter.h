#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// The base of an adapter whose bound cell only enables and disables it: the control neither shows
// nor sets the cell's value.
class UI_LumoEnablingAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  void display(const any_regular_t& /*value*/) {}
  void monitor(tamrel::setter_t<> /*setter*/) {}

 protected:
  using UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase;
};

}  // namespace qelvesklumo
