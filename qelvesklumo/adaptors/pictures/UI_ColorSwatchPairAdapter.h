#pragma once

#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "swatch_pair": the colours of two property-model cells, whatever values they hold, which the
// colour management turns into colours. The swap button exchanges the two cells' values and the
// defaults button sets them to "default_first" and "default_second", exactly as given. A click on
// a swatch is told to the host as "action_first" or "action_second". Its control cannot be found
// by identifier.
class UI_ColorSwatchPairAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_ColorSwatchPairAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) const;

 private:
  using Display = void (UI_ColorSwatchPairAdapter::*)(const any_regular_t& value);

  // A view and a controller of the property-model cell, whose setter goes to `setter`.
  void BindColor(const WidgetRequest& request, name_t cell, Display display,
                 tamrel::setter_t<any_regular_t>& setter);
  // A view of a property-model cell of a bool; another type throws bad_cast.
  void BindFlag(const WidgetRequest& request, name_t cell,
                void (UI_ColorSwatchPairAdapter::*show)(bool));

  // Each value is shown as a new colour, also where it equals the one before.
  void DisplayFirst(const any_regular_t& value);
  void DisplaySecond(const any_regular_t& value);
  void DisplayInvertDefaults(bool invert);
  // After construction, also lays the view out again.
  void DisplaySmallMode(bool small);

  void FirstSwatchClicked();
  void SecondSwatchClicked();
  // Both colours are read before either cell is set; a side without a cell, or whose colour did
  // not come from a value, is left alone.
  void SwapClicked();
  void DefaultsClicked();
  void SetCells(const qelui::paint::AbstractColorPtr& first,
                const qelui::paint::AbstractColorPtr& second) const;

  qelui::controls::UI_ColorSwatchPairSharedPtr mColorSwatchSelector;
  tamrel::setter_t<any_regular_t> mFirstSetter;
  tamrel::setter_t<any_regular_t> mSecondSetter;
  bool mEvaluatesOnSmallMode = false;
  name_t mFirstAction;
  any_regular_t mFirstActionValue;
  name_t mSecondAction;
  any_regular_t mSecondActionValue;
  ActionHandler mActionHandler;
};

WidgetNode QEL_ColorSwatchPairAdapterFactory(const WidgetRequest& request);
ParameterList QEL_ColorSwatchPairParameters();

}  // namespace qelvesklumo
