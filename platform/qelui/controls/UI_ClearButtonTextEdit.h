#pragma once

#include <qelui/controls/UI_TextEdit.h>

namespace qelui::controls {

// A field with a button that empties it, shown while there is text. A field of several lines has
// no such button.
class UI_ClearButtonTextEdit : public UI_TextEdit {
 public:
  explicit UI_ClearButtonTextEdit(TextEditFlags flags = {});

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  bool TextEdited() override;
};

}  // namespace qelui::controls
