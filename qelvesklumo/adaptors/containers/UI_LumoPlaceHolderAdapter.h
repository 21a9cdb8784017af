#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "placeholder": keeps "width" by "height" pixels free, and marks them. Its control cannot be found
// by identifier.
class UI_LumoPlaceHolderAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoPlaceHolderAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) const;
};

}  // namespace qelvesklumo
