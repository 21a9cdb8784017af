#pragma once

#include <qelui/controls/UI_NumberData.h>
#include <qelui/controls/UI_TextEdit.h>

namespace qelui::controls {

// A field for a number. While the user types, each text that is a number becomes the value as it
// is, and continues the edit; any other text sends nothing. When the edit finishes, a typed value
// is constrained (see UI_NumberData), and the text shows the value again; an edit in which no
// number was typed ends as cancelled. The up and down arrows, and the wheel while the field has the
// focus, step the value, each step a whole edit.
//
// The field does not scrub: that is for a parent, with IncrementValue.
class UI_NumberEdit : public UI_TextEdit {
 public:
  // Shows 0.
  explicit UI_NumberEdit(TextEditFlags flags = {});

  // NaN empties the field. A value that answers the user's typing, or equals what was typed, leaves
  // the text alone until the edit ends.
  void SetValue(double value);
  double GetValue() const { return mData.GetValue(); }
  const qelcore::UTF16String& GetText() const { return UI_TextEdit::GetValue(); }
  void SetValueUnknown() override;

  void SetMinValue(double minimum) { mData.SetMinValue(minimum); }
  double GetMinValue() const { return mData.GetMinValue(); }
  void SetMaxValue(double maximum) { mData.SetMaxValue(maximum); }
  double GetMaxValue() const { return mData.GetMaxValue(); }
  void SetMinMaxValue(double minimum, double maximum, double value);

  void SetIncrement(double increment) { mData.SetIncrement(increment); }
  double GetIncrement() const { return mData.GetIncrement(); }
  // As UI_NumberData::IncrementValue. Sends nothing.
  void IncrementValue(double delta, utility::ModKeys modKeys = {});

  void SetDecimalPlaces(int places);
  int GetDecimalPlaces() const { return mData.GetDecimalPlaces(); }
  // Leaves the choice of SetAlwaysShowSign as it is.
  void SetFormatFlags(NumberFormatFlags flags);
  void SetAlwaysShowSign(bool show);
  // Follows the number after a blank. The user may type it or leave it out.
  void SetInlineUnit(qelcore::UTF16String unit);

  // Whether the user can enter NaN, by emptying the field.
  void SetAllowEmptyNumberField(bool allow) { mAllowsEmpty = allow; }
  // Whether characters that no number has are refused as they are typed.
  void SetNumericInput(bool numeric);

  const UI_NumberData& GetNumberData() const { return mData; }

  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;

 protected:
  virtual qelcore::UTF16String FormatNumber(double value) const;
  virtual std::optional<double> ParseNumber(std::u16string_view text) const;
  // With numeric input, what may be typed besides digits, signs, points, exponents and blanks.
  virtual std::u16string UnitCharacters() const { return mInlineUnit; }

  // Has the text follow a change of format, unless the user is typing.
  void UpdateText();
  // Changes the value by `steps` increments, as one whole edit by the user.
  void Step(double steps, utility::ModKeys modKeys);

  bool AcceptsEdit(const qelcore::UTF16String& text) const override;
  void EditBeginning() override;
  bool TextEdited() override;
  bool EditFinishing() override;
  void EditInterrupted() override;
  void RevertEdit(const qelcore::UTF16String& textBefore) override;

 private:
  void ShowValue();

  UI_NumberData mData;
  qelcore::UTF16String mInlineUnit;
  double mValueBeforeEdit = 0;
  bool mNumberWasTyped = false;  // At some time in this edit.
  bool mValueIsTyped = false;    // And the program has not set another since.
  bool mAllowsEmpty = false;
  bool mNumericInput = false;
};

}  // namespace qelui::controls
