#pragma once

#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "subview" and "subview_root": a panel for the widget's children. As a layout's top widget it is
// the view's root, which a host can put into a window of its own.
class UI_LumoSubViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoSubViewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // With a label it is a leaf of the layout, its children under it.
  bool IsLabelled() const { return HasLabel(); }

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  void BecomeRoot(const FactoryToken& token);

  boost::intrusive_ptr<UI_LumoSubView> mSubView;
};

WidgetNode QEL_SubviewAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
