#pragma once

#include <qelui/controls/UI_Button.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// The base of the buttons that are on while their cell holds one value: a click sets the cell to
// that value, or to the other.
class UI_LumoOnOffButtonAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Those of a link between two values.
  static constexpr auto kLinkedValue =
      shared::kValueOn.WithDefault(kNoDefault, "What the cell holds while linked.");
  static constexpr auto kUnlinkedValue =
      shared::kValueOff.WithDefault(kNoDefault, "What the cell holds while not.");

 protected:
  UI_LumoOnOffButtonAdapter(const DeclaredRequest& request, any_regular_t valueOn,
                            any_regular_t valueOff);

  // Has `button`, which the derived adapter keeps, show the cell; with `setsCell`, a click sets it.
  void FollowCell(qelui::controls::UI_Button& button, bool setsCell = true);

 private:
  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  const any_regular_t mValueOn;
  const any_regular_t mValueOff;
  qelui::controls::UI_Button* mButton = nullptr;
};

}  // namespace qelvesklumo
