#pragma once

#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>
#include <qelvesklumo/adaptors/containers/FrameSides.h>

namespace qelvesklumo {

// "radiogroup": a panel that holds its children in a column, and whose radio buttons exclude one
// another. Each of them binds the cell itself.
class UI_LumoRadioGroupAdapter final : public UI_LumoButtonGroupAdapter {
 public:
  explicit UI_LumoRadioGroupAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const override;

 private:
  FrameSides mFrame;
};

WidgetNode QEL_RadiogroupAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
