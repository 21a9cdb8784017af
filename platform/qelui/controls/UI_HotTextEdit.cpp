/*
 * Lets the user edit a hot text through a child field that stays hidden until it is needed. A
 * click or key leads to BeginEditInPlace, which copies font and text into the field and starts it;
 * the field answers through two callbacks, one for a changed value and one for the end. Whether an
 * edit is under way is not stored apart: it is whether the field is shown.
 */
#include <qelui/controls/UI_HotTextEdit.h>

#include <qelui/qt/InPlaceField.h>

namespace qelui::controls {

UI_HotTextEdit::UI_HotTextEdit()
    : mField(qelcore::utility::MakeRef<qt::InPlaceField<UI_TextEdit>>()) {
  SetWantsKeyboardFocus(true);
  mField->UI_Show(false);
  mField->onEnd = [this](bool) { EndEditInPlace(); };
  mField->NotifyWhenChanged([this](const UI_ControlMessage&) { FieldChanged(); });
  ChildPushBack(mField);
}

// The callback holds a bare `this`, and the field is counted by reference, so an end that came
// later would reach a control that is gone.
UI_HotTextEdit::~UI_HotTextEdit() { mField->onEnd = nullptr; }

bool UI_HotTextEdit::IsEditingInPlace() const { return mField->UI_IsShown(); }

void UI_HotTextEdit::BeginEditInPlace() {
  if (IsDisabled() || IsEditingInPlace()) return;
  mField->SetFontName(GetFontName());
  mField->SetFontSize(GetFontSize());
  PlaceField(*mField);
  mField->SetValue(GetText());
  mField->Begin();
  UI_Invalidate();
}

void UI_HotTextEdit::EndEditInPlace() {
  // Asked before the field is hidden, since hiding it loses the focus. If the user has moved the
  // focus elsewhere, it is not pulled back.
  const bool hadFocus = mField->UI_HasKeyboardFocus();
  mField->UI_Show(false);
  if (hadFocus) UI_GainKeyboardFocus(ui::FocusReason::kProgram);
  UI_Invalidate();
}

void UI_HotTextEdit::FieldChanged() {
  const qelcore::UTF16String text = mField->GetValue();
  if (text == GetText()) return;
  // The text is stored before the message goes out, so that a listener that calls GetText reads
  // the new one.
  SetText(text);
  SendValueChangedMessage();
}

void UI_HotTextEdit::SetDisabled(bool disabled) {
  if (disabled && IsEditingInPlace()) EndEditInPlace();
  UI_HotText::SetDisabled(disabled);
}

void UI_HotTextEdit::UI_SizeChanged(const RectF32&) {
  // A hidden field needs no placing here, as BeginEditInPlace places it anew.
  if (IsEditingInPlace()) PlaceField(*mField);
}

bool UI_HotTextEdit::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this || !event.IsPrimaryPress()) return UI_HotText::UI_DoMouseEvent(target, event);
  BeginEditInPlace();
  return true;
}

bool UI_HotTextEdit::UI_ClaimsKey(const ui::KeyboardEvent& event) const {
  return event.IsReturnOrEnter() || UI_HotText::UI_ClaimsKey(event);
}

bool UI_HotTextEdit::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  const bool opens = event.IsReturnOrEnter() || event.GetKeyCode() == kSpace;
  if (target != this || !event.IsKeyDown() || !opens) {
    return UI_HotText::UI_DoKeyboardEvent(target, event);
  }
  BeginEditInPlace();
  return true;
}

}  // namespace qelui::controls
