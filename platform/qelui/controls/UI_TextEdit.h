#pragma once

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/paint/Color.h>
#include <qelui/paint/Surface.h>

#include <optional>

class QPainter;

namespace qelui::qt {
class TextField;
}

namespace qelui::controls {

enum TextEditFlag : unsigned {
  kTextEditMultiLine = 1 << 0,
  // Several lines get a scroll bar when they need one. Any text scrolls to follow the caret.
  kTextEditScrollBar = 1 << 2,
  // The text is masked, cannot be copied and is kept from screen readers. It has one line.
  kTextEditPassword = 1 << 5,
  kTextEditReadOnly = 1 << 6,
};

using TextEditFlags = qelcore::utility::Flags<unsigned>;

// A field of plain text. An edit begins with the user's first change, and each change continues it.
// Return or a move of the focus finishes it, which also sends the change message. Escape, unless an
// ancestor takes the key, brings back the text from before, in a last change, and cancels the edit.
// Passing through the field without changing it sends nothing. If the program takes the focus away,
// as by hiding or disabling the field, the edit ends where it is, without a message.
class UI_TextEdit : public UI_InteractiveControlView,
                    public UI_TextControlBase,
                    public SizedComponent {
 public:
  explicit UI_TextEdit(TextEditFlags flags = {});

  // During an edit the caret keeps its place. The text that is shown already changes nothing.
  void SetValue(qelcore::UTF16String text);
  const qelcore::UTF16String& GetValue() const { return mText; }
  // Empties the field.
  void SetValueUnknown() override;

  bool IsEditing() const { return mTextBeforeEdit.has_value(); }
  bool IsReadOnly() const { return mReadOnly; }
  void SelectAll();

  // Refuses the user's changes that lengthen the text beyond `count` characters; 0 is no limit.
  void SetMaximumCharacters(unsigned count);
  void SetPlaceHolderText(const qelcore::UTF16String& text);
  // A quiet field has a line under its text in place of a box.
  void SetIsQuiet(bool quiet);
  // At first, the text starts at the left.
  void SetTextAlignment(paint::TextAlignment alignment);

  // The least size for one line of a few characters.
  PointF32 GetDefaultSize() const;

  float GetTextBaselineExplicit(const paint::SupplierInterface* supplier, const RectF32& rect,
                                float size) const override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;

  bool UI_GainKeyboardFocus(ui::FocusReason reason) override;
  bool UI_ClaimsKey(const ui::KeyboardEvent& event) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void UI_CommitEdit() override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  // From now on a change by the user is undone on the spot, unless AcceptsEdit allows it.
  void ScreenEdits();
  // May be asked more than once for a change. To throw is to refuse.
  virtual bool AcceptsEdit(const qelcore::UTF16String& /*text*/) const { return true; }

  // The steps of an edit, each before the listeners hear of it.
  virtual void EditBeginning() {}
  // Answers whether the new text is news to the listeners.
  virtual bool TextEdited() { return true; }
  // Answers whether anything was entered. If not, the edit is cancelled.
  virtual bool EditFinishing() { return true; }
  // The program has taken the focus away. The listeners hear nothing.
  virtual void EditInterrupted() {}
  virtual void RevertEdit(const qelcore::UTF16String& textBefore) { SetValue(textBefore); }

  // Whether the listeners are being told of a change, so that what is set now is their answer.
  bool IsReportingChange() const { return mReportingChange; }

  // Fills the field behind its text with `color`, a bright one, in place of the theme's.
  void SetHighlightColor(const std::optional<paint::ColorRGBA>& color);

  void FontChanged() override;

 private:
  friend class qt::TextField;

  qt::TextField& Field() const;
  bool Allows(const qelcore::UTF16String& text) const;
  void UserChangedText(qelcore::UTF16String text);
  void RefuseChange(const qelcore::UTF16String& text);
  void FocusLost();
  void CancelEdit();
  void UpdateColors();
  void DrawOutline(QPainter& painter, const RectF32& area) const;

  qelcore::UTF16String mText;
  std::optional<qelcore::UTF16String> mTextBeforeEdit;
  std::optional<paint::ColorRGBA> mHighlightColor;
  unsigned mMaximumCharacters = 0;
  bool mMultiLine;
  bool mReadOnly;
  bool mQuiet = false;
  bool mReportingChange = false;
};

}  // namespace qelui::controls
