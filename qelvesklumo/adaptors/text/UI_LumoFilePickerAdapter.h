#pragma once

#include <qelui/controls/UI_FilePicker.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <string>

namespace qelvesklumo {

// "file_picker": a field for the path in a cell, as UTF-8, and a button that asks for another in
// the file dialog. The path is only shown and offered as the place where the dialog starts:
// nothing that it names is opened, run or created.
class UI_LumoFilePickerAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  // Throws bad_cast if "filters" is an array of anything but dictionaries of a string
  // "file_filter_description" and a string "file_filter_name", and std::logic_error if it names no
  // cell of the property model.
  explicit UI_LumoFilePickerAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Shows every path, also the one shown already.
  void display(const std::string& path);
  void measure(tamrel::extents_t& extents);

 private:
  // Leaves the filters as they were if `filters` is malformed.
  void SetFilters(const array_t& filters);

  void Show(const std::string& path) override;
  void ChangeNotifier();

  qelui::controls::UI_FilePickerSharedPtr mFilePicker;
};

}  // namespace qelvesklumo
