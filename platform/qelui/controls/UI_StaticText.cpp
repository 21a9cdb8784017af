#include <qelui/controls/UI_StaticText.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/Layout.h>

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qelui::controls {
namespace {

using qelcore::geom::ToPixels;

class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};

bool TakesTabFocus(const QWidget& widget) {
  return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisible();
}

}  // namespace

UI_StaticText::UI_StaticText() : UI_ControlView(qt::MakePeer<PlainLabel>) {
  UI_SetLocalRectF({0, 0, 0, GetFont().GetLineHeight()});
}

void UI_StaticText::SetValue(const qelcore::UTF16String& text) {
  if (text == mText) return;
  mText = text;
  auto& label = qt::PeerOf<QLabel>(*this);
  label.setText(qt::ToQt(mText));
  // A name given to the label would hide the new text from screen readers.
  if (!label.accessibleName().isEmpty()) label.setAccessibleName({});
}

void UI_StaticText::SetAlignment(ControlAlignment alignment) { Restyle(mAlignment, alignment); }

void UI_StaticText::SetVerticallyCentered(bool centered) { Restyle(mVerticallyCentered, centered); }

void UI_StaticText::SetTextHasShadow(bool hasShadow) { Restyle(mHasShadow, hasShadow); }

void UI_StaticText::SetIsMultiline(bool multiline) { Restyle(mMultiline, multiline); }

void UI_StaticText::SetTextTruncation(paint::TextTruncation truncation) {
  Restyle(mTruncation, truncation);
}

void UI_StaticText::RegisterMnemonicForDisplay(int location) { Restyle(mShownMnemonic, location); }

float UI_StaticText::GetTextBaselineExplicit(const paint::SupplierInterface*, const RectF32& rect,
                                             float size) const {
  const auto font = GetFontOfSize(size);
  return mVerticallyCentered && !mMultiline ? GetFontBaseline(font, rect)
                                            : rect.y + font.GetLineBaseline();
}

PointF32 UI_StaticText::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const auto font = GetFont();
  const auto lines = GetLines(font, std::numeric_limits<float>::infinity());
  return {GetMeasuredWidth(lines), static_cast<float>(lines.size()) * font.GetLineHeight()};
}

std::optional<float> UI_StaticText::UI_GetBaseline(float height) const {
  return GetTextBaseline(height);
}

void UI_StaticText::DoMeasure(ui::LayoutExtents& extents) {
  UI_ControlView::DoMeasure(extents);
  if (mEmitsLabelGuide && extents.horizontal.length > 0) {
    extents.horizontal.guides = {extents.horizontal.length};
  }
}

void UI_StaticText::DoMeasureVertical(ui::LayoutExtents& extents,
                                      const ui::LayoutPlaceData& placed) {
  const auto font = GetFont();
  const auto lines = GetLines(font, static_cast<float>(placed.horizontal.length));
  const float height = static_cast<float>(lines.size()) * font.GetLineHeight();
  extents.vertical.length = ToPixels(height);
  extents.vertical.guides = {ToPixels(*UI_GetBaseline(height))};
}

void UI_StaticText::Trigger(utility::ModKeys) {
  const QWidget* const label = UI_GetPlatformView();
  for (auto* next = label->nextInFocusChain(); next != label; next = next->nextInFocusChain()) {
    if (TakesTabFocus(*next)) return next->setFocus(Qt::ShortcutFocusReason);
  }
}

void UI_StaticText::UI_Draw(paint::Painter* painter) const {
  if (mText.empty()) return;
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  if (mHasShadow) {
    DrawLines(painter->GetSurface(), area.Translated({0, 1}), GetColor(ui::ColorID::kShadow));
  }
  const paint::ColorRGBA color =
      mOnSelection && !UI_IsDisabled()
          ? qt::FromQt(qt::PeerOf(*this).palette().color(QPalette::HighlightedText))
          : GetLabelColor(*this);
  DrawLines(painter->GetSurface(), area, color);
}

void UI_StaticText::SetOnSelection(bool onSelection) {
  if (std::exchange(mOnSelection, onSelection) != onSelection) UI_Invalidate();
}

bool UI_StaticText::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this || !event.IsPrimaryPress()) return false;
  SendValueChangedMessage(event.GetModKey());
  return mConsumesPresses;
}

float UI_StaticText::GetDefaultFontSize() const {
  const bool medium = GetDesiredSizeVariation() == SizeVariation::kMedium;
  return UI_TextControlBase::GetDefaultFontSize() + (medium ? 1.0F : 0.0F);
}

void UI_StaticText::PlacePeer(const RectI32& geometry) {
  UI_ControlView::PlacePeer(WithRoomForLine(geometry, GetFont()));
}

std::vector<std::u16string_view> UI_StaticText::GetLines(const paint::FontP& font,
                                                         float width) const {
  if (!mMultiline || (mText.find(u'\n') == mText.npos && font.GetWidth(mText) <= width)) {
    return {mText};
  }
  return font.Wrap(mText, width);
}

void UI_StaticText::DrawLines(paint::SurfaceInterface& surface, const RectF32& rect,
                              const paint::ColorRGBA& color) const {
  const auto font = GetFont();
  const int mnemonic = mShownMnemonic != kNoMnemonic ? mShownMnemonic : GetMnemonicLocation();
  float baseline = GetTextBaselineExplicit(nullptr, rect, GetFontSize());
  for (const auto text : GetLines(font, rect.width)) {
    const TextLine line{.text = text,
                        .color = color,
                        .alignment = mAlignment,
                        .truncation = mMultiline ? paint::TextTruncation::kNone : mTruncation,
                        .mnemonic = mnemonic - static_cast<int>(text.data() - mText.data())};
    DrawTextLine(surface, font, line, rect, baseline);
    baseline += font.GetLineHeight();
    if (baseline - font.GetLineBaseline() >= rect.Bottom()) break;
  }
}

}  // namespace qelui::controls
