/*
 * Keeps a button's text in step with its Qt peer and draws titles on the baseline that the text
 * base class gives.
 */
#include <qelui/controls/UI_TitledButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>

#include <QAbstractButton>

namespace qelui::controls {

void UI_TitledButton::SetText(const qelcore::UTF16String& text) {
  if (text == mText) return;
  mText = text;
  QAbstractButton& peer = GetButtonPeer();
  // Qt takes a single ampersand for a mnemonic mark, so a plain one has to be escaped.
  peer.setText(qt::EscapeAmpersands(qt::ToQt(mText)));
  // An explicit accessible name would hide the new text from screen readers; without one Qt falls
  // back on the text.
  if (!mText.empty() && !peer.accessibleName().isEmpty()) peer.setAccessibleName({});
}

std::optional<float> UI_TitledButton::UI_GetBaseline(float height) const {
  return GetTextBaseline(height);
}

void UI_TitledButton::DrawTitle(paint::Painter& painter, std::u16string_view title,
                                const RectF32& rect, const paint::ColorRGBA& color,
                                ControlAlignment alignment) const {
  const TextLine line{.text = title,
                      .color = color,
                      .alignment = alignment,
                      .mnemonic = title == mText ? GetMnemonicLocation() : kNoMnemonic};
  const float baseline = GetTextBaselineExplicit(nullptr, rect, GetFontSize());
  DrawTextLine(painter.GetSurface(), GetFont(), line, rect, baseline);
}

}  // namespace qelui::controls
