/*
 * Carries plain text between the program, the listeners and the Qt field that shows it. A change
 * by the user arrives in UserChangedText, where Allows decides: an accepted text replaces mText
 * and may be reported, a refused one is overwritten with mText by RefuseChange. An edit is open
 * exactly while mTextBeforeEdit holds a text, so commit, interruption and Escape each clear it
 * before their hooks run. SetValue and RefuseChange touch the field inside a SilentScope, and
 * FocusLost takes an active one to mean that the program moved the focus.
 */
#include <qelui/controls/UI_TextEdit.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TextField.h>

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <utility>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;

constexpr float kInset = qt::TextField::kInset;
constexpr float kCaretRoom = 2;
constexpr float kLeastWidth = 40;

constexpr float kPlaceholderOpacity = 0.5F;

// A pair of surrogates is one character.
std::ptrdiff_t CountCharacters(const UTF16String& text) {
  // Leaves out the low half of each pair, so a letter followed by one pair is three units but
  // counts as 2.
  return std::ranges::count_if(text, [](char16_t unit) { return !QChar::isLowSurrogate(unit); });
}

}  // namespace

// mMultiLine has to be set before the first call of Field, which passes it on to find the peer. A
// password field has one line even if several are asked for.
UI_TextEdit::UI_TextEdit(TextEditFlags flags)
    : UI_InteractiveControlView(qt::TextField::GetPeerFactory(flags)),
      mMultiLine(flags.Test(kTextEditMultiLine) && !flags.Test(kTextEditPassword)),
      mReadOnly(flags.Test(kTextEditReadOnly)) {
  Field().Configure(flags);
  // Named with its class, since an override in a subclass cannot be reached during construction.
  UI_TextEdit::FontChanged();
}

qt::TextField& UI_TextEdit::Field() const {
  return qt::TextField::Of(qt::PeerOf(*this), mMultiLine);
}

// The value becomes known even if the text is the same. mText changes before the field does, so a
// report of the new text from the field would end at the first test in UserChangedText.
void UI_TextEdit::SetValue(UTF16String text) {
  SetValueKnown();
  if (text == mText) return;
  mText = std::move(text);
  const SilentScope silent;
  qt::TextField& field = Field();
  field.ShowText(qt::ToQt(mText), IsEditing() ? std::optional(field.GetCaret()) : std::nullopt);
}

void UI_TextEdit::SetValueUnknown() {
  // SetValue marks the value as known, so the base class must come second.
  SetValue({});
  UI_InteractiveControlView::SetValueUnknown();
}

void UI_TextEdit::SelectAll() { Field().SelectAll(); }

// A text that is already longer is kept. Going back to 0 lifts the limit but does not stop the
// screening.
void UI_TextEdit::SetMaximumCharacters(unsigned count) {
  mMaximumCharacters = count;
  if (count != 0) ScreenEdits();
}

void UI_TextEdit::ScreenEdits() { Field().ScreenEdits(); }

void UI_TextEdit::SetPlaceHolderText(const UTF16String& text) {
  Field().SetPlaceholder(qt::ToQt(text));
}

void UI_TextEdit::SetIsQuiet(bool quiet) {
  if (std::exchange(mQuiet, quiet) == quiet) return;
  const SilentScope silent;
  Field().SetHasFrame(!quiet);
  UpdateColors();
}

void UI_TextEdit::SetTextAlignment(paint::TextAlignment alignment) {
  using enum paint::TextAlignment;
  const Qt::Alignment across = alignment == kCenter  ? Qt::AlignHCenter
                               : alignment == kRight ? Qt::AlignRight
                                                     : Qt::AlignLeft;
  Field().SetAlignment(across | Qt::AlignVCenter);
}

void UI_TextEdit::SetHighlightColor(const std::optional<paint::ColorRGBA>& color) {
  if (std::exchange(mHighlightColor, color) != color) UpdateColors();
}

// The roles that are not set here go on following the field's own theme, or its parent's palette.
void UI_TextEdit::UpdateColors() {
  const ui::Theme* named = ui::Theme::GetTheme(GetThemeName());
  QPalette palette = named ? named->GetPalette() : QPalette();
  if (mHighlightColor) {
    // The disabled group is left out, so a disabled field keeps the theme's colours. The highlight
    // also wins over the transparent base of a quiet field.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, qt::ToQt(*mHighlightColor));
      palette.setColor(group, QPalette::Text, Qt::black);
      palette.setColor(group, QPalette::PlaceholderText,
                       qt::ToQt(Mix(*mHighlightColor, paint::kBlack, kPlaceholderOpacity)));
    }
  } else if (mQuiet) {
    palette.setColor(QPalette::Base, Qt::transparent);
  }
  qt::PeerOf(*this).setPalette(palette);
}

void UI_TextEdit::UI_Draw(paint::Painter* painter) const {
  UI_InteractiveControlView::UI_Draw(painter);
  const QWidget& widget = qt::PeerOf(*this);
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  // The field has drawn itself; a painter is opened again only for what is drawn over it.
  if (mQuiet) {
    const auto role = widget.hasFocus() ? QPalette::Highlight : QPalette::PlaceholderText;
    painter->GetSurface().GetQPainter().fillRect(QRectF(0, area.height - 1, area.width, 1),
                                                 widget.palette().color(role));
  } else if (NeedsOwnOutline(*this) && (mMultiLine || !widget.hasFocus())) {
    DrawOutline(painter->GetSurface().GetQPainter(), area);
  }
}

// Over Fusion's own, in the same place: a rounded line for one line of text, which the focus
// colours, and a plain one around a text area.
void UI_TextEdit::DrawOutline(QPainter& painter, const RectF32& area) const {
  // Half a pixel in, a pen one pixel wide covers whole pixels: at a width of 100 the line runs
  // from 0.5 to 99.5 and fills columns 0 and 99.
  const QRectF line(0.5, 0.5, area.width - 1, area.height - 1);
  painter.save();
  painter.setPen(qt::ToQt(GetFieldOutlineColor(*this)));
  painter.setBrush(Qt::NoBrush);
  if (mMultiLine) {
    painter.drawRect(line);
  } else {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(line, 2, 2);
  }
  painter.restore();
}

void UI_TextEdit::FontChanged() {
  const paint::FontP font = GetFont();
  QWidget& widget = qt::PeerOf(*this);
  const SilentScope silent;
  widget.setFont(font.GetQFont());
}

PointF32 UI_TextEdit::GetDefaultSize() const {
  // QPlainTextEdit scrolls unless it has a pixel to spare.
  const float extra = std::max(GetSizeGrowth(GetDesiredSizeVariation()), mMultiLine ? 1.0F : 0.0F);
  return {kLeastWidth, GetFont().GetLineHeight() + 2 * kInset + extra};
}

// Measures what the field displays, not mText. With no limit to the width, a text area gets the
// room to show its lines unwrapped. The default height already holds one line, so three lines add
// two line heights.
PointF32 UI_TextEdit::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const paint::FontP font = GetFont();
  const UTF16String text = Field().GetDisplayText().toStdU16String();
  const auto lines = mMultiLine ? font.Wrap(text, std::numeric_limits<float>::infinity())
                                : std::vector<std::u16string_view>{text};
  const PointF32 least = GetDefaultSize();
  return {std::max(GetMeasuredWidth(lines) + 2 * kInset + kCaretRoom, least.x),
          least.y + static_cast<float>(lines.size() - 1) * font.GetLineHeight()};
}

float UI_TextEdit::GetTextBaselineExplicit(const paint::SupplierInterface*, const RectF32& rect,
                                           float size) const {
  // In a text area the baseline is that of the first line, just below the inset; one line is
  // placed by the whole rectangle.
  const paint::FontP font = GetFontOfSize(size);
  return mMultiLine ? rect.y + kInset + font.GetLineBaseline() : GetFontBaseline(font, rect);
}

std::optional<float> UI_TextEdit::UI_GetBaseline(float height) const {
  return GetTextBaseline(height);
}

// A field that Tab passes over still takes the focus when it is asked for by name or by a click.
bool UI_TextEdit::UI_GainKeyboardFocus(ui::FocusReason reason) {
  if (reason != ui::FocusReason::kClick || UI_IsDisabled()) {
    return UI_InteractiveControlView::UI_GainKeyboardFocus(reason);
  }
  // Moving the focus can commit another field's edit, and its listeners may release this field.
  const auto self = UI_Retain();
  qt::PeerOf(*this).setFocus(Qt::OtherFocusReason);
  return true;
}

// Return is a new line in an editable text area, so it is claimed there. With the command key it
// is not.
bool UI_TextEdit::UI_ClaimsKey(const ui::KeyboardEvent& event) const {
  return mMultiLine && !mReadOnly && event.IsReturnOrEnter() &&
         !event.GetModKey().Test(utility::kCommandKey);
}

bool UI_TextEdit::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  // Without an open edit there is nothing to bring back, so Escape goes on to the base class.
  if (IsEditing() && event.IsKeyDown() && event.CompareShortcut(ui::KeyboardCode::kEscape)) {
    CancelEdit();
    return true;
  }
  return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
}

bool UI_TextEdit::Allows(const UTF16String& text) const {
  if (text == mText) return true;
  // A text already over the limit may be changed or shortened but not lengthened: with a limit of
  // 5 and 8 characters in the field, 8 pass and 9 are refused.
  if (mMaximumCharacters != 0 &&
      CountCharacters(text) >
          std::max<std::ptrdiff_t>(mMaximumCharacters, CountCharacters(mText))) {
    return false;
  }
  // Stays false if AcceptsEdit throws before it answers.
  bool accepted = false;
  qelcore::config::ExecuteTopLevelFunction([&] { accepted = AcceptsEdit(text); });
  return accepted;
}

void UI_TextEdit::UserChangedText(UTF16String text) {
  if (text == mText) return;
  if (!Allows(text)) return RefuseChange(text);

  // Read before the old text is saved, because saving it is what opens the edit. The old text in
  // turn must be saved before mText is replaced. EditBeginning then already sees the new text.
  const bool begins = !IsEditing();
  if (begins) mTextBeforeEdit = mText;
  mText = std::move(text);
  SetValueKnown();
  if (begins) {
    EditBeginning();
    BeginInteractiveChange();
  }
  if (!TextEdited()) return;
  // Puts the flag back even if a listener throws.
  const QScopedValueRollback reporting(mReportingChange, true);
  ContinueInteractiveChange();
}

// The caret goes back by as much as the refused text is longer.
void UI_TextEdit::RefuseChange(const UTF16String& text) {
  const SilentScope silent;
  qt::TextField& field = Field();
  // Pasting two characters after the first of "abc" leaves the caret at 3 in a text of 5, and 3 -
  // (5 - 3) = 1 is where it was. After a refused deletion the difference is negative and the caret
  // moves forward. The sizes are signed for that reason.
  const qsizetype caret = field.GetCaret() - (std::ssize(text) - std::ssize(mText));
  field.ShowText(qt::ToQt(mText), std::max<qsizetype>(caret, 0));
}

void UI_TextEdit::UI_CommitEdit() {
  if (!IsEditing()) return;
  const auto self = UI_Retain();
  // Cleared first, so that a loss of focus caused by a hook or a listener does not commit the edit
  // a second time.
  mTextBeforeEdit.reset();
  if (EditFinishing()) {
    FinishEdit();
  } else {
    CancelInteractiveChange();
  }
}

void UI_TextEdit::FocusLost() {
  if (!SilentScope::IsActive()) return UI_CommitEdit();
  if (std::exchange(mTextBeforeEdit, std::nullopt)) EditInterrupted();
}

// Needs an open edit, since the saved text is read without a test. IsEditing is already false when
// RevertEdit runs, so SetValue does not hold the caret in place. The listeners hear of the
// restored text before they hear of the cancellation.
void UI_TextEdit::CancelEdit() {
  RevertEdit(*std::exchange(mTextBeforeEdit, std::nullopt));
  ContinueInteractiveChange();
  CancelInteractiveChange();
}

}  // namespace qelui::controls
