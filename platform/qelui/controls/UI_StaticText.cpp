/*
 * Measures, wraps and draws text that cannot be edited, and avoids shaping much more of a very
 * long one than could be seen. GetLines does the central work: it tries a start of the text,
 * doubles it until it is the whole text or fills the most shown length, and returns the lines with
 * a scale for the rest. The measuring methods multiply by that scale, while DrawLines uses the
 * lines alone. The lines are views into mText, so they must not outlive a change of the text.
 */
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
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qelui::controls {
namespace {

using qelcore::geom::ToPixels;

// A QLabel left to itself guesses the format, and would take a text that looks like HTML for
// markup.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};

bool TakesTabFocus(const QWidget& widget) {
  return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisible();
}

// The most that a layout gives a control, in pixels: what a line this long, or lines that fill
// this height, cannot show of a text is not shaped, since shaping a long text costs seconds. The
// rest of the text is taken to be as long as its shown start, character for character.
constexpr float kMostShownLength = 10'000;
// Texts up to this many characters are shaped whole, as are longer ones that do not fill the most
// shown length.
constexpr std::size_t kShapedWhole = 1'024;

bool IsLeadingSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailingSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The first `length` characters of `text`, a pair of surrogates kept whole.
std::u16string_view StartOf(std::u16string_view text, std::size_t length) {
  if (length >= text.size()) return text;
  // If the character at index 1,023 opens a pair, a start of 1,024 is cut to 1,023. The test of
  // the length keeps the index from going below zero.
  if (length > 0 && IsLeadingSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

std::u16string_view EndOf(std::u16string_view text, std::size_t length) {
  if (length >= text.size()) return text;
  std::size_t start = text.size() - length;
  // The first half of this pair lies before the cut, so the second half is dropped too, and the
  // end can be one character shorter than asked.
  if (IsTrailingSurrogate(text[start])) ++start;
  return text.substr(start);
}

// How many times as long as its start of `shown` characters a text of `whole` is.
float ShareOfWhole(std::size_t shown, std::size_t whole) {
  // A start of 1,024 characters of a text of 4,096 gives 4. The start must not be empty; callers
  // come here only with texts longer than kShapedWhole, whose start has at least 1,023 characters.
  return static_cast<float>(static_cast<double>(whole) / static_cast<double>(shown));
}

// Whether `lines`, wrapped at `width`, fill the most shown length across or down.
bool FillMostShownLength(std::span<const std::u16string_view> lines, const paint::FontP& font,
                         float width) {
  if (static_cast<float>(lines.size()) * font.GetLineHeight() >= kMostShownLength) return true;
  // A line wrapped within a narrower width is narrower too.
  if (lines.size() > 1 && width < kMostShownLength) return false;
  return std::ranges::any_of(
      lines, [&](std::u16string_view line) { return font.GetWidth(line) >= kMostShownLength; });
}

}  // namespace

UI_StaticText::UI_StaticText() : UI_ControlView(qt::MakePeer<PlainLabel>) {
  UI_SetLocalRectF({0, 0, 0, GetFont().GetLineHeight()});
}

void UI_StaticText::SetValue(const qelcore::UTF16String& text) {
  // An equal text changes nothing, so an accessible name that was given to the label survives.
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
  // Text of several lines starts at the top even if it is set to be vertically centred.
  return mVerticallyCentered && !mMultiline ? GetFontBaseline(font, rect)
                                            : rect.y + font.GetLineBaseline();
}

PointF32 UI_StaticText::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const auto font = GetFont();
  // With no limit to the width, a text is broken only at its line feeds.
  const ShownLines shown = GetLines(font, std::numeric_limits<float>::infinity());
  float width = GetMeasuredWidth({shown.lines.data(), shown.lines.size()});
  // Only a start was shaped, so its width is stretched to the whole: 10,240 pixels for 1,024 of
  // 4,096 characters become 40,960.
  if (GetMeasureCharacters() == 0 && shown.scale != 1) {
    float widest = 0;
    for (const std::u16string_view line : shown.lines)
      widest = std::max(widest, font.GetWidth(line));
    width = std::ceil(widest * shown.scale);
  }
  // Rounding is applied to the number of lines, not to the height, so the height is a whole number
  // of lines: 500 lines at a scale of 1.5005 count as 751.
  return {width,
          std::ceil(static_cast<float>(shown.lines.size()) * shown.scale) * font.GetLineHeight()};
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
  // Wraps at the width that the layout has already given, so the horizontal placing must come
  // first.
  const ShownLines shown = GetLines(font, static_cast<float>(placed.horizontal.length));
  const float height =
      std::ceil(static_cast<float>(shown.lines.size()) * shown.scale) * font.GetLineHeight();
  extents.vertical.length = ToPixels(height);
  extents.vertical.guides = {ToPixels(*UI_GetBaseline(height))};
}

void UI_StaticText::Trigger(utility::ModKeys) {
  const QWidget* const label = UI_GetPlatformView();
  // Qt's focus chain is a ring, so the walk ends when it is back at the label. If no widget in it
  // takes the focus by Tab, nothing happens.
  for (auto* next = label->nextInFocusChain(); next != label; next = next->nextInFocusChain()) {
    if (TakesTabFocus(*next)) return next->setFocus(Qt::ShortcutFocusReason);
  }
}

void UI_StaticText::UI_Draw(paint::Painter* painter) const {
  if (mText.empty()) return;
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  if (mHasShadow) {
    // The shadow is the same text one pixel lower, and goes first so that the text covers it.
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
  // The message goes out whether or not the press ends here; the result only decides if the parent
  // gets it too.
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

float UI_StaticText::GetTextWidth() const {
  const auto font = GetFont();
  // For 5,000 characters of 7 pixels each, 1,024 make 7,168, which is too little; 2,048 make
  // 14,336, and the answer is that times 5,000 / 2,048, or 35,000. The loop ends because StartOf
  // returns the whole text once the length reaches its size.
  for (std::size_t length = kShapedWhole;; length *= 2) {
    const std::u16string_view shown = StartOf(mText, length);
    const float width = font.GetWidth(shown);
    if (shown.size() == mText.size()) return width;
    if (width >= kMostShownLength) return width * ShareOfWhole(shown.size(), mText.size());
  }
}

UI_StaticText::ShownLines UI_StaticText::GetLines(const paint::FontP& font, float width) const {
  for (std::size_t length = kShapedWhole;; length *= 2) {
    const std::u16string_view shown = StartOf(mText, length);
    ShownLines::Lines lines = {shown};
    // Wrapping is skipped for a text that fits on one line, which spares the vector. A single-line
    // control keeps its one line however wide it is, and leaves the cutting to the truncation when
    // it is drawn.
    if (mMultiline && (shown.find(u'\n') != shown.npos || font.GetWidth(shown) > width)) {
      const std::vector<std::u16string_view> wrapped = font.Wrap(shown, width);
      lines.assign(wrapped.begin(), wrapped.end());
    }
    // The whole text was shaped, so the scale keeps its default of 1.
    if (shown.size() == mText.size()) return {std::move(lines)};
    if (FillMostShownLength({lines.data(), lines.size()}, font, width)) {
      return {std::move(lines), ShareOfWhole(shown.size(), mText.size())};
    }
  }
}

void UI_StaticText::DrawLines(paint::SurfaceInterface& surface, const RectF32& rect,
                              const paint::ColorRGBA& color) const {
  const auto font = GetFont();
  // A location registered for another control takes precedence over the text's own mnemonic.
  const int mnemonic = mShownMnemonic != kNoMnemonic ? mShownMnemonic : GetMnemonicLocation();
  float baseline = GetTextBaselineExplicit(nullptr, rect, GetFontSize());
  ShownLines::Lines lines = GetLines(font, rect.width).lines;
  // An ellipsis in the middle shows the end of a text that is too long to be shaped whole, too.
  std::u16string startAndEnd;
  if (!mMultiline && mTruncation == paint::TextTruncation::kPathEllipsis &&
      lines.front().size() < mText.size()) {
    // The string is declared outside this block because the line is a view of it and is still read
    // in the loop. Start and end may overlap, but the start alone is at least 10,000 pixels wide,
    // so in a narrower frame the ellipsis hides the seam.
    startAndEnd =
        std::u16string(lines.front()) + std::u16string(EndOf(mText, lines.front().size()));
    lines = {startAndEnd};
  }
  for (const auto text : lines) {
    // A mnemonic counts from the start of the whole text, so each line needs it less its own
    // offset: 43 becomes 3 in a line that starts at 40. The joined string is a separate buffer,
    // for which the difference of pointers would mean nothing.
    const auto offset = startAndEnd.empty() ? text.data() - mText.data() : 0;
    const TextLine line{.text = text,
                        .color = color,
                        .alignment = mAlignment,
                        .truncation = mMultiline ? paint::TextTruncation::kNone : mTruncation,
                        .mnemonic = mnemonic - static_cast<int>(offset)};
    DrawTextLine(surface, font, line, rect, baseline);
    baseline += font.GetLineHeight();
    // The difference is the top of the next line. With lines of 16 in a height of 40, those at 0,
    // 16 and 32 are drawn, the last one reaching past the bottom, and the loop stops at 48.
    // Testing after drawing means that the first line appears even in a frame too low for it.
    if (baseline - font.GetLineBaseline() >= rect.Bottom()) break;
  }
}

}  // namespace qelui::controls
