#pragma once

#include <qelvesklumo/controls/UI_FlyoutMenu.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

namespace qelvesklumo {

// "flyout_menu": a small picture button that opens a menu of items, each of which runs an action
// or sets a cell (see UI_FlyoutMenu). The items and the disabled values are given, or follow a
// cell. The widget has a fixed size, binds no cell of its own and has no identifier in the view.
class UI_LumoFlyoutMenuAdapter final : public UI_LumoNodeAdapterBase {
 public:
  // Throws std::logic_error if "items" names a cell that the property model lacks. Items or
  // disabled items of another type are reported at the widget's place in its script.
  explicit UI_LumoFlyoutMenuAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) const;

 private:
  void FollowItems(const DeclaredRequest& request);
  void FollowDisabledItems(const DeclaredRequest& request);

  boost::intrusive_ptr<controls::UI_FlyoutMenu> mFlyoutMenu;
  qelui::PointF32 mSize;
};

}  // namespace qelvesklumo
