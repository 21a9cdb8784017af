#pragma once

#include <qelui/controls/UI_PopupListBox.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/binding/controller.hpp>

namespace qelvesklumo {

// "popup_listbox": an empty popup whose list drops down, for the host to fill and read through
// the view's control of the widget's identifier. A bound cell only enables and disables it. Its
// label is the "name", shown as written.
class UI_LumoPopupListBoxAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoPopupListBoxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // As wide as the widest entry that the host has put in, and at least "width".
  void measure(tamrel::extents_t& extents);
  void display(const any_regular_t&) {}
  void monitor(tamrel::setter_t<any_regular_t>) {}

 private:
  boost::intrusive_ptr<qelui::controls::UI_PopupListBox> mPopupListBox;
  qelui::PointF32 mSize;
};

}  // namespace qelvesklumo
