#pragma once

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_TextControlBase.h>

namespace qelui::controls {

// A text in the colour of a link, which invites a click, with an optional plain text after it (the
// text label), such as a unit. It takes no input itself: UI_HotTextEdit, UI_HotTextNumber and
// UI_HotTextURL give it a meaning.
class UI_HotText : public UI_InteractiveControlView,
                   public UI_TextControlBase,
                   public SizedComponent {
 public:
  UI_HotText();

  // The size of a hot text of one short word in the control's font, for a widget that asks for no
  // other.
  PointF32 GetDefaultSize() const;

  // With `redraw` false the control is drawn again only with its next change.
  void SetText(const qelcore::UTF16String& text, bool redraw = true);
  const qelcore::UTF16String& GetText() const { return mText; }
  void SetTextLabel(const qelcore::UTF16String& label);
  const qelcore::UTF16String& GetTextLabel() const { return mTextLabel; }

  // A quiet hot text is underlined only while the pointer is over it.
  void SetIsQuiet(bool quiet) { Restyle(mQuiet, quiet); }

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  // What is drawn as the text: by default GetText.
  virtual qelcore::UTF16String GetShownText() const { return mText; }
  // Whether a field stands over the text for the moment, in which it is edited.
  virtual bool IsEditingInPlace() const { return false; }
  // Puts `field` over the text, leaving the text label in sight.
  void PlaceField(ui::UI_SubView& field) const;
  void UpdateAccessibleName();

  void FontChanged() override { UI_Invalidate(); }

 private:
  float GetLabelWidth() const;

  qelcore::UTF16String mText;
  qelcore::UTF16String mTextLabel;
  bool mQuiet = false;
};

using UI_HotTextSharedPtr = boost::intrusive_ptr<UI_HotText>;

}  // namespace qelui::controls
