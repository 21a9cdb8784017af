#pragma once

#include <qelui/controls/UI_ArrangementView.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "arrangement": flows its widgets in rows or columns, wrapping or not, as its "arrangementType"
// says, and takes the size that shows them all. Its bound cell only enables and disables it.
class UI_LumoArrangementAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoArrangementAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  // Takes the placed frame, and flows the widgets in it once the layout has placed them.
  void place(const tamrel::place_data_t& place);

  void display(const any_regular_t& /*value*/) {}
  void monitor(tamrel::setter_t<any_regular_t> /*setter*/) {}

 private:
  void Configure(const ParsedParameters& params);
  // Lays the view out again if the best size is no longer the one measured.
  void Rearranged();

  qelui::controls::UI_ArrangementViewSharedPtr mArrangementView;
  qelui::PointF32 mMeasuredSize;
};

}  // namespace qelvesklumo
