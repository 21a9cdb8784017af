#pragma once

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <string>
#include <vector>

namespace qelvesklumo {

class UI_Composite;

// "combobox": a field for the string in a cell, with a menu of "items" beside it. Choosing an item
// sets the cell to the item's value; a typed text that is no item's name sets it to the text. A
// value from the cell shows its item, or else itself.
class UI_LumoComboBoxAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  // Throws bad_cast if "items" is an array of anything but dictionaries of a string "name" and a
  // string "value", and std::logic_error if it names no cell of the property model.
  explicit UI_LumoComboBoxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  struct Item {
    std::string name;  // Not yet localized.
    std::string value;
  };

  static std::vector<Item> ReadItems(const array_t& items);
  void Configure(const ParsedParameters& params);
  // Leaves the items as they were if `items` is malformed.
  void SetItems(const array_t& items);

  void InstallInComposite(const DeclaredRequest& request);
  void Show(const std::string& value) override;
  void ChangeNotifier();

  std::vector<Item> mItems;
  qelui::controls::UI_PopupSharedPtr mPopup;
  boost::intrusive_ptr<UI_Composite> mComposite;
  int mFieldWidth = 0;  // The least size of the popup itself.
  int mFieldHeight = 0;
};

}  // namespace qelvesklumo
