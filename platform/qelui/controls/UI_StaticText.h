#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/paint/Surface.h>

#include <boost/container/small_vector.hpp>

namespace qelui::controls {

// Plain text that the user cannot edit. It starts at the top of the frame, so its baseline does not
// depend on the height; a frame that is too low for one line does not cut that line off. A press of
// the primary button sends the change message. The medium size has a slightly larger font.
class QELVESKLUMO_API UI_StaticText : public UI_ControlView,
                                      public UI_TextControlBase,
                                      public SizedComponent {
 public:
  // Empty, and one line high.
  UI_StaticText();

  void SetValue(const qelcore::UTF16String& text);
  const qelcore::UTF16String& GetValue() const { return mText; }
  // The width of the whole text on one line; of a text too long for any frame, that of a start of
  // it at least 10,000 pixels wide, as if the rest were as wide character for character.
  float GetTextWidth() const;

  void SetAlignment(ControlAlignment alignment);
  // For the text of a row or a cell, which belongs in the middle of its frame.
  void SetVerticallyCentered(bool centered);
  void SetTextHasShadow(bool hasShadow);
  // On a selected row of a list, the text takes the palette's colour for selected text.
  void SetOnSelection(bool onSelection);

  // Several lines wrap at the frame's width. One line is truncated, by default with an ellipsis.
  // Text that no frame of 10,000 pixels could show, beyond so long a line or so many lines, is not
  // shaped: it is measured as if it were as wide as the start, character for character.
  void SetIsMultiline(bool multiline);
  bool GetIsMultiline() const { return mMultiline; }
  void SetTextTruncation(paint::TextTruncation truncation);

  // Underlines the character at `location`, the mnemonic of the control that this text names.
  void RegisterMnemonicForDisplay(int location);
  // Whether a press ends here. Otherwise it also reaches the parent, such as a row or a button.
  void SetEnableControlEvents(bool enable) { mConsumesPresses = enable; }
  // Whether DoMeasure gives the end of the text as a horizontal guide.
  void UI_SetEmitLabelGuide(bool emits) { mEmitsLabelGuide = emits; }

  float GetTextBaselineExplicit(const paint::SupplierInterface* supplier, const RectF32& rect,
                                float size) const override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;
  void DoMeasure(ui::LayoutExtents& extents) override;
  void DoMeasureVertical(ui::LayoutExtents& extents, const ui::LayoutPlaceData& placed) override;

  // A mnemonic of the text's own gives the focus to the control that follows it.
  void Trigger(utility::ModKeys modKeys) override;
  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;

 protected:
  bool ShowsItsName() const override { return true; }
  float GetDefaultFontSize() const override;
  void FontChanged() override { UI_Invalidate(); }
  void PlacePeer(const RectI32& geometry) override;

 private:
  // The lines of as much of the text as can be shown, and how many times as long the whole is.
  // Most texts are one line, which needs no allocation.
  struct ShownLines {
    using Lines = boost::container::small_vector<std::u16string_view, 1>;
    Lines lines;
    float scale = 1;
  };
  ShownLines GetLines(const paint::FontP& font, float width) const;
  void DrawLines(paint::SurfaceInterface& surface, const RectF32& rect,
                 const paint::ColorRGBA& color) const;

  qelcore::UTF16String mText;
  ControlAlignment mAlignment = ControlAlignment::kLeft;
  paint::TextTruncation mTruncation = paint::TextTruncation::kEndEllipsis;
  int mShownMnemonic = kNoMnemonic;
  bool mVerticallyCentered = false;
  bool mHasShadow = false;
  bool mOnSelection = false;
  bool mMultiline = false;
  bool mConsumesPresses = false;
  bool mEmitsLabelGuide = false;
};

}  // namespace qelui::controls
