#include <qelui/controls/UI_ClearButtonTextEdit.h>

#include <qelui/qt/Peer.h>

#include <QLineEdit>

namespace qelui::controls {

UI_ClearButtonTextEdit::UI_ClearButtonTextEdit(TextEditFlags flags) : UI_TextEdit(flags) {
  if (auto* line = qobject_cast<QLineEdit*>(UI_GetPlatformView())) {
    line->setClearButtonEnabled(true);
  }
}

PointF32 UI_ClearButtonTextEdit::UI_GetPreferredSize(
    const paint::SupplierInterface* supplier) const {
  constexpr float kButtonWidth = 26;
  PointF32 size = UI_TextEdit::UI_GetPreferredSize(supplier);
  size.x += kButtonWidth;
  return size;
}

// The button takes no focus, and an edit without the focus would never finish.
bool UI_ClearButtonTextEdit::TextEdited() {
  if (GetValue().empty()) UI_GainKeyboardFocus(ui::FocusReason::kClick);
  return true;
}

}  // namespace qelui::controls
