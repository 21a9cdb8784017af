#pragma once

#include <qelui/controls/UI_Divider.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "separator": a line across its column or, if its "orientation" is vertical, down its row.
class UI_LumoDividerAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoDividerAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const;

 private:
  boost::intrusive_ptr<qelui::controls::UI_Divider> mDivider;
};

}  // namespace qelvesklumo
