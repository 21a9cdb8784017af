#include <qelui/controls/UI_HotText.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// Room for the focus ring around the text.
constexpr float kPadding = 2;
// Between the text and its label.
constexpr float kLabelGap = 4;
// The least width of a field that edits the text in place.
constexpr float kLeastFieldWidth = 32;

}  // namespace

UI_HotText::UI_HotText() {
  UI_GetPlatformView()->setCursor(Qt::PointingHandCursor);
  UI_SetAccessibleRole(ui::AccessibleRole::kButton);
  const PointF32 size = GetDefaultSize();
  UI_SetLocalRectF({0, 0, size.x, size.y});
}

PointF32 UI_HotText::GetDefaultSize() const {
  return {21, std::max(21.0F, std::ceil(GetFont().GetLineHeight()) + 2 * kPadding)};
}

void UI_HotText::SetText(const qelcore::UTF16String& text, bool redraw) {
  if (text == mText) return;
  mText = text;
  UpdateAccessibleName();
  if (redraw) UI_Invalidate();
}

void UI_HotText::SetTextLabel(const qelcore::UTF16String& label) {
  if (label == mTextLabel) return;
  mTextLabel = label;
  UpdateAccessibleName();
  UI_Invalidate();
}

void UI_HotText::UpdateAccessibleName() {
  qelcore::UTF16String name = GetShownText();
  if (!mTextLabel.empty()) name += u' ' + mTextLabel;
  UI_GetPlatformView()->setAccessibleName(qt::ToQt(name));
}

float UI_HotText::GetLabelWidth() const {
  return mTextLabel.empty() ? 0 : kLabelGap + std::ceil(GetFont().GetWidth(mTextLabel));
}

PointF32 UI_HotText::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const auto font = GetFont();
  return {std::ceil(font.GetWidth(GetShownText())) + 2 * kPadding + GetLabelWidth(),
          std::ceil(font.GetLineHeight()) + 2 * kPadding};
}

std::optional<float> UI_HotText::UI_GetBaseline(float height) const {
  return GetTextBaseline(height);
}

void UI_HotText::PlaceField(ui::UI_SubView& field) const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  field.UI_SetLocalRectF(
      {0, 0, std::max(frame.width - GetLabelWidth(), kLeastFieldWidth), frame.height});
}

void UI_HotText::UI_Draw(paint::Painter* painter) const {
  auto& surface = painter->GetSurface();
  const auto font = GetFont();
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  const float baseline = GetTextBaseline(frame.height);
  const auto plain = GetLabelColor(*this);
  const qelcore::UTF16String shown = GetShownText();
  const float textWidth = std::min(std::ceil(font.GetWidth(shown)) + 2 * kPadding,
                                   std::max(0.0F, frame.width - GetLabelWidth()));

  if (!IsEditingInPlace()) {
    const auto link = qt::FromQt(UI_GetPlatformView()->palette().color(QPalette::Link));
    const bool down = GetControlState().Test(kStateDown);
    const auto color = IsDisabled() ? plain : down ? paint::Mix(link, plain, 0.5F) : link;
    const RectF32 text{frame.x + kPadding, frame.y, textWidth - 2 * kPadding, frame.height};
    DrawTextLine(surface, font, {.text = shown, .color = color}, text, baseline);

    // A dotted line says that the text can be operated; a quiet one shows it only on hover.
    if (!IsDisabled() && (!mQuiet || GetControlState().Test(kStateRollover))) {
      QPainter& qtPainter = surface.GetQPainter();
      qtPainter.save();
      qtPainter.setPen(QPen(qt::ToQt(color), 1, Qt::DotLine));
      const float y = std::round(baseline) + 1.5F;
      qtPainter.drawLine(QPointF(text.x, y),
                         QPointF(text.x + std::min(text.width, font.GetWidth(shown)), y));
      qtPainter.restore();
    }
    if (ShouldDrawFocus())
      DrawFocusRing(surface, {frame.x, frame.y, textWidth, frame.height}, link);
  }
  if (!mTextLabel.empty()) {
    // While a field stands over the text, the label follows the field.
    const float before =
        IsEditingInPlace() ? std::max(frame.width - GetLabelWidth(), kLeastFieldWidth) : textWidth;
    const float x = frame.x + before + kLabelGap;
    const RectF32 label{x, frame.y, std::max(0.0F, frame.Right() - x), frame.height};
    DrawTextLine(surface, font, {.text = mTextLabel, .color = plain}, label, baseline);
  }
}

}  // namespace qelui::controls
