#pragma once

#include <qelui/controls/UI_GlyphButton.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "qel_lock_button": a padlock whose cell holds its state itself, a ButtonValue, which only a host
// can put there. The view throws bad_cast for any other value; a click writes the new state.
class UI_LumoLockButtonAdapter final : public UI_LumoValueAdapter<qelui::controls::ButtonValue> {
 public:
  explicit UI_LumoLockButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const qelui::controls::ButtonValue& state) override { mLockButton->SetValue(state); }
  void ChangeNotifier() { Send(mLockButton->GetValue()); }

  boost::intrusive_ptr<qelui::controls::UI_LockButton> mLockButton;
};

}  // namespace qelvesklumo
