/*
 * Ties a text field to a number, from which the text is formatted whenever the user is not typing.
 * During an edit it runs the other way: each text that parses is stored unconstrained, and the
 * finish constrains it and prints it again. Two flags, cleared when an edit begins, tell the
 * finish whether a number was typed at all and whether the value is still the typed one. Arrow
 * keys and the wheel share one path, which commits any open edit before it steps.
 */
#include <qelui/controls/UI_NumberEdit.h>

#include <utility>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

UI_NumberEdit::UI_NumberEdit(TextEditFlags flags) : UI_TextEdit(flags) {
  UI_TextEdit::SetValue(mData.Format(GetValue()));
}

void UI_NumberEdit::SetValue(double value) {
  if (IsEditing() && value == GetValue()) return;
  mData.SetValue(value);
  // The finish constrains typed values only, so one set by the program stays as given.
  mValueIsTyped = false;
  // A value set in answer to a change is stored without touching the text under the cursor; the
  // finish shows it.
  if (!IsEditing() || !IsReportingChange()) ShowValue();
}

void UI_NumberEdit::SetValueUnknown() {
  mData.SetValue(kNoNumber);
  UI_TextEdit::SetValueUnknown();
}

void UI_NumberEdit::SetMinMaxValue(double minimum, double maximum, double value) {
  SetMinValue(minimum);
  SetMaxValue(maximum);
  SetValue(value);
}

void UI_NumberEdit::IncrementValue(double delta, utility::ModKeys modKeys) {
  mData.IncrementValue(delta, modKeys);
  ShowValue();
}

void UI_NumberEdit::SetDecimalPlaces(int places) {
  mData.SetDecimalPlaces(places);
  UpdateText();
}

void UI_NumberEdit::SetFormatFlags(NumberFormatFlags flags) {
  const bool showsSign = mData.GetFormatFlags().Test(kNumberFormatAlwaysShowSign);
  mData.SetFormatFlags(flags.Set(kNumberFormatAlwaysShowSign, showsSign));
  UpdateText();
}

void UI_NumberEdit::SetAlwaysShowSign(bool show) {
  mData.SetFormatFlags(mData.GetFormatFlags().Set(kNumberFormatAlwaysShowSign, show));
  UpdateText();
}

void UI_NumberEdit::SetInlineUnit(UTF16String unit) {
  mInlineUnit = std::move(unit);
  UpdateText();
}

void UI_NumberEdit::SetNumericInput(bool numeric) {
  mNumericInput = numeric;
  if (numeric) ScreenEdits();
}

UTF16String UI_NumberEdit::FormatNumber(double value) const {
  UTF16String text = mData.Format(value);
  if (!text.empty() && !mInlineUnit.empty()) text += u' ' + mInlineUnit;
  return text;
}

std::optional<double> UI_NumberEdit::ParseNumber(std::u16string_view text) const {
  return UI_NumberData::Parse(text, mInlineUnit);
}

void UI_NumberEdit::UpdateText() {
  if (!IsEditing() && !IsValueUnknown()) ShowValue();
}

void UI_NumberEdit::ShowValue() { UI_TextEdit::SetValue(FormatNumber(GetValue())); }

bool UI_NumberEdit::AcceptsEdit(const UTF16String& text) const {
  // Whatever the field shows, "inf" for one, can be deleted.
  return !mNumericInput || text.size() < GetText().size() ||
         text.find_first_not_of(u"0123456789+-.eE " + UnitCharacters()) == text.npos;
}

void UI_NumberEdit::EditBeginning() {
  mValueBeforeEdit = GetValue();
  mNumberWasTyped = mValueIsTyped = false;
}

bool UI_NumberEdit::TextEdited() {
  // An allowed empty field yields NaN as a typed value, which differs from a text that does not
  // parse and leaves the value alone.
  const auto typed = mAllowsEmpty && GetText().empty() ? kNoNumber : ParseNumber(GetText());
  if (!typed) return false;
  mData.SetValue(*typed);
  mNumberWasTyped = mValueIsTyped = true;
  return true;
}

bool UI_NumberEdit::EditFinishing() {
  if (mValueIsTyped) mData.SetValue(mData.Constrain(GetValue()));
  ShowValue();
  // True even if the program has replaced the typed value since.
  return mNumberWasTyped;
}

void UI_NumberEdit::EditInterrupted() { ShowValue(); }

void UI_NumberEdit::RevertEdit(const UTF16String&) { SetValue(mValueBeforeEdit); }

void UI_NumberEdit::Step(double steps, utility::ModKeys modKeys) {
  const auto self = UI_Retain();
  // The step starts from the committed value: with a maximum of 100 and an increment of 1, typing
  // 150 and pressing down gives 100 and then 99.
  UI_CommitEdit();
  EditAtOnce(modKeys, [&] {
    IncrementValue(steps * GetIncrement(), modKeys);
    SelectAll();
  });
}

bool UI_NumberEdit::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const bool up = event.GetKeyCode() == ui::KeyboardCode::kUp;
  const bool down = event.GetKeyCode() == ui::KeyboardCode::kDown;
  if (!event.IsKeyDown() || !(up || down) || IsReadOnly()) {
    return UI_TextEdit::UI_DoKeyboardEvent(target, event);
  }
  Step(up ? 1 : -1, event.GetModKey());
  return true;
}

bool UI_NumberEdit::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (!event.IsAction(ui::PointerAction::kWheel) || !UI_HasKeyboardFocus() || IsReadOnly()) {
    return UI_TextEdit::UI_DoMouseEvent(target, event);
  }
  // A turn that does not yet make a notch steps nothing, but is still taken.
  if (const int notches = TakeWheelNotches(event)) Step(notches, event.GetModKey());
  return true;
}

}  // namespace qelui::controls
