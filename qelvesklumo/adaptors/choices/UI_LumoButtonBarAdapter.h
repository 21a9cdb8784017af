#pragma once

#include <qelui/controls/UI_ButtonBar.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <optional>
#include <vector>

namespace qelvesklumo {

// "button_bar": a button for each of its "items", of which the one that stands for the cell's value
// is pressed. A value that none stands for is reported, and throws std::exception.
class UI_LumoButtonBarAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoButtonBarAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  // Replaces the buttons. Throws bad_cast for an item that is no dictionary.
  void SetButtonList(const array_t& items);
  qelui::controls::UI_Button* AddButton(const ItemEntry& entry);

  void SupplyButtonImage(const dictionary_t& images,
                         qelui::controls::UI_PictureSupplyMessage& message) const;
  std::optional<std::size_t> FindButton(const any_regular_t& value) const;
  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  boost::intrusive_ptr<qelui::controls::UI_ButtonBar> mButtonBar;
  std::vector<any_regular_t> mValues;  // By the number of the button.
  bool mWasPlaced = false;
};

}  // namespace qelvesklumo
