#pragma once

#include <qelvesklumo/controls/UI_PopupWindow.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/library/binding/controller.hpp>

namespace qelvesklumo {

// "popup_window": a picture button that opens a window holding the layout in the resource
// "lumo_source". That layout is a view of its own, with this view's property model and action
// handler, and is released with this adapter. The bound cell gives the button's picture, and is
// never set.
class UI_LumoPopupWindowAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  // Throws what parsing the nested layout throws, and std::runtime_error for a layout that is
  // already being built further out, which would include itself for ever, or for one more than the
  // view's budget of layouts (see UI_LumoManager::SpendLayoutBudget).
  explicit UI_LumoPopupWindowAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  // An image-state dictionary, or the name of the image for every state.
  void display(const any_regular_t& value);
  void monitor(tamrel::setter_t<any_regular_t>) {}

 protected:
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

 private:
  // An empty sub-view where there is no layout to show, or its top widget is no "subview".
  qelui::ui::UI_SubViewSharedPtr BuildContent(const DeclaredRequest& request);
  void ApplyBorder(const ParsedParameters& params);

  boost::intrusive_ptr<controls::UI_PopupWindow> mPopup;
  dictionary_t mImages;
  ScopedView mContentView;
};

}  // namespace qelvesklumo
