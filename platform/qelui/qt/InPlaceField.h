#pragma once
// For the toolkit's own sources: a field that stands over a control's text while the user edits it
// there, as a hot text does.

#include <qelui/controls/UI_TextEdit.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/KeyboardEvent.h>

#include <QApplication>

#include <functional>

namespace qelui::qt {

// `Field` is controls::UI_TextEdit or a subclass. The field keeps Return and Escape from the
// dialog: Return finishes what was typed, which sends the field's change message, and Escape drops
// it. Either, and a move of the focus elsewhere, then calls the owner's `onEnd`, which hides the
// field; with Return and a move of the focus, after the field has reported what was typed. A text
// that `acceptsText` refuses is dropped as with Escape.
template <typename Field>
class InPlaceField final : public Field {
 public:
  // Called with whether the typing stands. The field must outlive no owner that this calls.
  std::function<void(bool keep)> onEnd;
  std::function<bool(const qelcore::UTF16String& text)> acceptsText;

  InPlaceField() {
    Connect(*this, *qApp, &QApplication::focusChanged, [this](QWidget* before, QWidget*) {
      if (before == this->UI_GetPlatformView() && this->UI_IsShown()) End(/*keep=*/true);
    });
  }

  // Shows the field with its text selected, and gives it the focus.
  void Begin() {
    this->UI_Show(true);
    this->UI_GainKeyboardFocus(ui::FocusReason::kProgram);
    this->SelectAll();
  }

  bool UI_ClaimsKey(const ui::KeyboardEvent& event) const override {
    return IsEndingKey(event) || Field::UI_ClaimsKey(event);
  }

  bool UI_DoKeyboardEvent(ui::UI_Node* target, const ui::KeyboardEvent& event) override {
    if (target != this || !event.IsKeyDown() || !IsEndingKey(event)) {
      return Field::UI_DoKeyboardEvent(target, event);
    }
    End(/*keep=*/event.IsReturnOrEnter());
    return true;
  }

 private:
  static bool IsEndingKey(const ui::KeyboardEvent& event) {
    return event.IsReturnOrEnter() || event.GetKeyCode() == ui::KeyboardCode::kEscape;
  }

  void End(bool keep) {
    const auto self = this->UI_Retain();
    if (keep && acceptsText && !acceptsText(this->controls::UI_TextEdit::GetValue())) keep = false;
    if (keep) this->UI_CommitEdit();
    if (this->UI_IsShown() && onEnd) onEnd(keep);
  }
};

}  // namespace qelui::qt
