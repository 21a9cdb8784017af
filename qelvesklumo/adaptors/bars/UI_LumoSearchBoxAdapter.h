#pragma once

#include <qelui/controls/UI_SearchBox.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "search_box": a search field under the widget's identifier, from which the host reads what the
// user types. A bound cell only enables it: the field neither shows nor sets its value. The field
// is always its own: the host's node factory is not asked for one.
class UI_LumoSearchBoxAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoSearchBoxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void display(const any_regular_t&) {}
  void monitor(tamrel::setter_t<>) {}

  void measure(tamrel::extents_t& extents);
  // "leftSpace" and "topSpace" come off the field's room, and move it unless it is at an edge.
  void place(const tamrel::place_data_t& place);

 private:
  qelui::controls::UI_SearchBoxSharedPtr mSearchBox;
  qelui::PointF32 mSize;
};

}  // namespace qelvesklumo
