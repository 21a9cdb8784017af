#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>

#include <utility>

namespace qelvesklumo {

using qelui::controls::ButtonValue;

UI_LumoOnOffButtonAdapter::UI_LumoOnOffButtonAdapter(const DeclaredRequest& request,
                                                     any_regular_t valueOn, any_regular_t valueOff)
    : UI_LumoValueAdapter(request), mValueOn(std::move(valueOn)), mValueOff(std::move(valueOff)) {}

void UI_LumoOnOffButtonAdapter::FollowCell(qelui::controls::UI_Button& button, bool setsCell) {
  mButton = &button;
  if (setsCell) Listen(button, &UI_LumoOnOffButtonAdapter::ChangeNotifier);
}

void UI_LumoOnOffButtonAdapter::Show(const any_regular_t& value) {
  if (mButton) mButton->SetValue(value == mValueOn ? ButtonValue::kOn : ButtonValue::kOff);
}

void UI_LumoOnOffButtonAdapter::ChangeNotifier() {
  if (!SetsCell()) return;
  Send(mButton->GetValue() == ButtonValue::kOn ? mValueOn : mValueOff);
}

}  // namespace qelvesklumo
