#pragma once

#include <qelvesklumo/view/UI_LumoDialog.h>
#include <qelvesklumo/view/WindowSize.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/binding/key_handler.hpp>

namespace qelvesklumo {

// "dialog": the window of a view, and its root. The children go into the window's content view,
// which is what the widget's identifier names.
class UI_LumoDialogAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoDialogAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const;
  void place(const tamrel::place_data_t& place);

  // Takes no keys itself. It is how the window finds the key handlers of its children.
  static bool handle_key(tamrel::key_code_t, bool, tamrel::modifiers_t) { return false; }
  any_regular_t handler_target() const { return any_regular_t(mQelDialog.get()); }

 private:
  qelui::ui::DialogOptions MakeDialogOptions(bool resizable) const;

  int mMinWidth;
  boost::intrusive_ptr<UI_LumoDialog> mQelDialog;
  bool mPositioned = false;
  WindowSizeLimit mSizeLimit;
};

WidgetNode QEL_DialogAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
