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
  // Throws bad_cast if a "bind_..." parameter is no name.
  explicit UI_ColorSwatchPairAdapter(const WidgetRequest& request);

  void measure(tamrel::extents_t& extents) const;

 private:
  void BindColor(const WidgetRequest& request, name_t cell,
                 void (qelui::controls::UI_ColorSwatchPair::*show)(qelui::paint::AbstractColorPtr),
                 tamrel::setter_t<any_regular_t>& setter);
  void BindFlag(const WidgetRequest& request, name_t cell,
                void (*show)(UI_ColorSwatchPairAdapter&, bool));
  void DisplaySmallMode(bool small);
  void SwatchClicked(name_t action, const any_regular_t& value) const;
  void SetColors(const qelui::paint::AbstractColorPtr& first,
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
