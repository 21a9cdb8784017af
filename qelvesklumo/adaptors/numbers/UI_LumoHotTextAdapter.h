#pragma once

#include <qelui/controls/UI_HotText.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <string>

namespace qelvesklumo {

// "inline_edit_text": the string in a cell as a hot text, with the widget's name to its left. With
// "supports_inline_editing" the user edits it in place, and each edit sets the cell to what was
// typed.
class UI_LumoHotTextAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  explicit UI_LumoHotTextAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const std::string& value) override;
  void ChangeNotifier();

  qelui::controls::UI_HotTextSharedPtr mHotText;
  int mCharacters;
  qelui::PointF32 mSize;  // Grows to what the texts need.
};

}  // namespace qelvesklumo
