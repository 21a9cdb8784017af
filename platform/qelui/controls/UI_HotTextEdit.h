#pragma once

#include <qelui/controls/UI_HotText.h>

namespace qelui::qt {
template <typename Field>
class InPlaceField;
}

namespace qelui::controls {

class UI_TextEdit;
// A hot text that the user edits in place. A click, or Return or Space while it has the focus,
// puts a field over the text. Return, or a move of the focus, takes what was typed and sends the
// change message; Escape drops it. The text that was shown already sends nothing.
class UI_HotTextEdit : public UI_HotText {
 public:
  UI_HotTextEdit();
  ~UI_HotTextEdit() override;

  bool IsEditingInPlace() const override;
  void BeginEditInPlace();

  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_ClaimsKey(const ui::KeyboardEvent& event) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void SetDisabled(bool disabled) override;

 protected:
  void UI_SizeChanged(const RectF32& area) override;

 private:
  void FieldChanged();
  void EndEditInPlace();

  boost::intrusive_ptr<qt::InPlaceField<UI_TextEdit>> mField;
};

}  // namespace qelui::controls
