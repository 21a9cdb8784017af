#pragma once

#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cstddef>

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
  static constexpr std::size_t kSideCount = 2;

  // What the adapter keeps of one swatch.
  struct SideState {
    tamrel::setter_t<any_regular_t> mSetter;  // Empty without a cell.
    name_t mAction;
    any_regular_t mActionValue;
  };

  // A view and a controller of the property-model cell of the first or second swatch.
  void BindColor(const WidgetRequest& request, name_t cell, std::size_t side);
  // A view of a property-model cell of a bool; another type throws bad_cast.
  void BindFlag(const WidgetRequest& request, name_t cell,
                void (UI_ColorSwatchPairAdapter::*show)(bool));

  void DisplayInvertDefaults(bool invert);
  // After construction, also lays the view out again.
  void DisplaySmallMode(bool small);

  void SwatchClicked(std::size_t side);
  // Both colours are read before either cell is set; a side without a cell, or whose colour did
  // not come from a value, is left alone.
  void SwapClicked();
  void DefaultsClicked();
  void SetCells(const qelui::paint::AbstractColorPtr& first,
                const qelui::paint::AbstractColorPtr& second) const;

  qelui::controls::UI_ColorSwatchPairSharedPtr mColorSwatchSelector;
  SideState mSides[kSideCount];
  bool mEvaluatesOnSmallMode = false;
  ActionHandler mActionHandler;
};

}  // namespace qelvesklumo
