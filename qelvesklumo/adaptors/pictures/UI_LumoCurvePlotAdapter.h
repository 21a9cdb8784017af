#pragma once

#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "curveplot": a tone curve that the user edits. The bound cell holds {curve_data,
// selected_input, selected_output}: curve_data is either the 256 levels of a painted table or a
// list of points [x, y, corner], y being empty for a point of a constrained curve that has none
// yet. The widget sets the cell at every step of an edit, and then the cells that follow the
// selection. Further cells configure the plot; they are all found in the property model.
class UI_LumoCurvePlotAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = dictionary_t;

  explicit UI_LumoCurvePlotAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);
  // Throws bad_cast, before it changes anything, if "curve_data" is missing, is no array, or has
  // a point that is no array of two numbers or more (an empty y aside).
  void display(const dictionary_t& model);
  void monitor(tamrel::setter_t<dictionary_t> setter) { mSetter = std::move(setter); }
  // The bound cell's state does not matter: "enable" names the cell that does.
  void enable(bool) {}

  controls::UI_CurvePlot& GetCurvePlot() const { return *mCurvePlot; }

 private:
  void FollowSettings(const DeclaredRequest& request);
  void FollowSelection(const DeclaredRequest& request);
  void SetCurveMode(name_t mode);
  void DisplayCornerPoint(bool corner);
  bool IsEcho(const dictionary_t& model, const tamrel::any_regular_t* curve);
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  // What the plot last sent in curve mode, until the model shows it back.
  struct Echo {
    tamrel::any_regular_t curve;
    double input = -1;
    double output = -1;
  };

  controls::UI_CurvePlotSharedPtr mCurvePlot;
  qelui::PointF32 mSize;
  tamrel::setter_t<dictionary_t> mSetter;
  tamrel::setter_t<bool> mCornerPointSetter;
  tamrel::setter_t<double> mSelectedPointCountSetter;
  tamrel::setter_t<double> mSelectedPointIndexSetter;
  bool mCornerPoint = false;
  Echo mEcho;
  // The curve that the plot last sent in curve mode, from which it makes the next.
  tamrel::any_regular_t mSent;
};

}  // namespace qelvesklumo
