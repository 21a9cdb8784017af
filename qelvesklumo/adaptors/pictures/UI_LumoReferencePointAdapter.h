#pragma once

#include <qelui/controls/UI_ReferencePoint.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "ref_point": one of the nine reference points of a box, as one of the names @top_left,
// @top_middle, @top_right, @middle_left, @center, @middle_right, @bottom_left, @bottom_middle and
// @bottom_right. Any other value selects none. The control is always 24 pixels square, and is not
// registered under the widget's identifier.
class UI_LumoReferencePointAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoReferencePointAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  qelui::controls::UI_ReferencePointSharedPtr mReferencePoint;
};

}  // namespace qelvesklumo
