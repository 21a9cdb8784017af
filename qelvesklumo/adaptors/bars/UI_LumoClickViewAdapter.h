#pragma once

#include <qelui/controls/UI_ClickView.h>
#include <qelvesklumo/view/widget/ButtonState.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "button_view": the widgets inside it, as one button. A click runs the button action of its
// "bind", "bind_output" and "action" with its "value" and the values that contribute to "bind",
// whose invariants enable it.
class UI_LumoClickViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoClickViewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  // Adds nothing: the view is as large as what it holds.
  void measure(tamrel::extents_t&) const {}

  void SetAction(ButtonAction action) { mAction = std::move(action); }
  void SetContributing(const dictionary_t& contributing) { mContributing = contributing; }

 private:
  // The action may release the view, and so this adapter, while it runs.
  void ChangeNotifier();

  qelui::controls::UI_ClickViewSharedPtr mButton;
  ButtonAction mAction;
  any_regular_t mValue;
  dictionary_t mContributing;
};

WidgetNode QEL_ButtonViewAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
