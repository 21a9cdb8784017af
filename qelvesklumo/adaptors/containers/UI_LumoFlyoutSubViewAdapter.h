#pragma once

#include <qelvesklumo/controls/UI_FlyoutSubView.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "flyout_subview": a button that opens the layout in the resource "lumo_source". That is a view of
// its own, with the outer view's property model, and is released with this adapter.
class UI_LumoFlyoutSubViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  // Throws if the resource is missing, and what parsing it throws.
  explicit UI_LumoFlyoutSubViewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) const;

 private:
  // Null if there is no nested layout, or if its top widget is no "subview".
  qelui::ui::UI_SubViewSharedPtr LoadNestedView(const DeclaredRequest& request);

  boost::intrusive_ptr<controls::UI_FlyoutSubView> mSubView;
  ScopedView mNestedView;
};

}  // namespace qelvesklumo
