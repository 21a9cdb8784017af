#pragma once

#include <qelvesklumo/controls/UI_PicturePopupListBox.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

namespace qelvesklumo {

// "popup" whose items have pictures: a picture popup that shows the picture of the item whose
// "value" the cell holds, or of the first item if none does, and sets the cell to the value of the
// item that the user chooses, also when it is the one shown.
class UI_LumoPicturePopupListboxAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Throws bad_cast for an item that is no dictionary.
  explicit UI_LumoPicturePopupListboxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override;
  void ChangeNotifier(const qelui::controls::UI_ControlMessage& message);

  ItemList mItems;
  boost::intrusive_ptr<controls::UI_PicturePopupListBox> mPopup;
};

}  // namespace qelvesklumo
