// How a list box measures, arranges and paints its rows, and follows the changes of its size, font
// and scale.

#include <qelui/controls/UI_ListBox.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace qelui::controls {
namespace {

// These are in the list's own units, which Paint scales to the widget's pixels.
constexpr float kTextInset = 4;
constexpr float kRowPadding = 4;
constexpr float kCheckboxSize = 12;

}  // namespace

void UI_ListBox::SetRowHeight(float height) {
  // Zero or less goes back to the height that follows from the font.
  mRowHeight = std::max(height, 0.0F);
  ArrangeLater();
}

float UI_ListBox::GetRowHeight() const {
  if (mRowHeight > 0) return mRowHeight;
  const float line = GetFont().GetLineHeight() + kRowPadding;
  // Rounded up to whole units: a line of 10.5 makes 14.5 and so 15, but 16 with check boxes, which
  // need 12 + 4.
  return std::ceil(mCheckboxes ? std::max(line, kCheckboxSize + kRowPadding) : line);
}

void UI_ListBox::SetDisplayBorder(bool border) {
  mBorder = border;
  Scroller().setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

float UI_ListBox::GetTextWidth(std::size_t index) const {
  return index < GetItemCount() ? TextWidthOf(Row(index)) : 0;
}

float UI_ListBox::GetTextRoom() const {
  const float box = mCheckboxes ? kCheckboxSize + kTextInset : 0;
  // With check boxes and a frame of 1 this is 8 + 16 + 2 = 26.
  return 2 * kTextInset + box + GetFrameRoom();
}

float UI_ListBox::GetFrameRoom() const { return 2 * static_cast<float>(Scroller().frameWidth()); }

float UI_ListBox::GetRowsLength() const {
  // Changes may still be waiting for their arrangement, and mStarts is out of date until then.
  Arrange();
  return (mStarts.empty() ? 0 : mStarts.back()) + GetFrameRoom();
}

float UI_ListBox::GetWidestTextWidth(std::span<const ItemData> rows) const {
  // Made once for the whole walk; the overload without metrics makes its own at each call.
  const QFontMetricsF metrics(GetFont().GetQFont());
  float widest = 0;
  for (const ItemData& row : rows) {
    widest = std::max(widest, TextWidthOf(row, metrics));
  }
  return widest;
}

// A list may have a great many rows, which are measured only where asked: by their advance alone,
// which spares them the shapes that the font keeps of the texts that it draws. The text is lent to
// Qt as it stands, not copied.
float UI_ListBox::TextWidthOf(const ItemData& row, const QFontMetricsF& metrics) {
  // The string is valid only while row.text lives and stays unchanged, so it must not leave this
  // function.
  const QString text = QString::fromRawData(reinterpret_cast<const QChar*>(row.text.data()),
                                            static_cast<qsizetype>(row.text.size()));
  return static_cast<float>(metrics.horizontalAdvance(text));
}

float UI_ListBox::TextWidthOf(const ItemData& row) const {
  return TextWidthOf(row, QFontMetricsF(GetFont().GetQFont()));
}

// A row object without content is a row of text like any other.
float UI_ListBox::RowLength(const ItemData& row) const {
  if (const UI_ListBoxItem* item = ContentOf(row); item && item->mContent) {
    // Content in a vertical list counts with the height last given through SetContent or
    // SetHeight, not with its present frame.
    return mHorizontal ? item->mContent->UI_GetLocalRectF(false).width : item->mHeight;
  }
  // GetTextRoom includes the frame, which lies outside the rows, so it is taken off again: of 26
  // with a frame of 1, 24 remain.
  if (mHorizontal) return TextWidthOf(row) + GetTextRoom() - 2 * Scroller().frameWidth();
  return GetRowHeight();
}

RectF32 UI_ListBox::GetMaxSize() const {
  // Not only for mStarts: rows with content may change size when they are told their width, and
  // they are measured below.
  Arrange();
  const QFontMetricsF metrics(GetFont().GetQFont());
  float across = 0;
  for (std::size_t index = 0; index < GetItemCount(); ++index) {
    const ItemData& row = Row(index);
    const UI_ListBoxItem* item = ContentOf(row);
    // The extent across the list, so the two directions swap roles compared with RowLength.
    const float extent =
        item && item->mContent
            ? (mHorizontal ? item->mHeight : item->mContent->UI_GetLocalRectF(false).width)
            : (mHorizontal
                   ? GetRowHeight()
                   : TextWidthOf(row, metrics) + GetTextRoom() - 2 * Scroller().frameWidth());
    across = std::max(across, extent);
  }
  // With room for the frame, so that a list of this size shows every row.
  const float frame = 2 * static_cast<float>(Scroller().frameWidth());
  const float along = (mStarts.empty() ? 0 : mStarts.back()) + frame;
  across += frame;
  return mHorizontal ? RectF32{0, 0, along, across} : RectF32{0, 0, across, along};
}

// The factor from the list's units to widget pixels. The vertical scale serves both directions.
float UI_ListBox::Scale() const { return UI_GetSelfToSpecificParentMatrix(nullptr).scale.y; }

float UI_ListBox::ViewportWidth() const {
  const QWidget& viewport = *Scroller().viewport();
  // The extent across the rows, so a horizontal list takes the height. 300 pixels at a scale of 2
  // are 150 units.
  return (mHorizontal ? viewport.height() : viewport.width()) / Scale();
}

void UI_ListBox::ItemChanged(UI_ListBoxItem& item) {
  const std::size_t index = GetItemIndex(item);
  // The entry holds a copy of the row's text, which must follow it. Changes of height or content
  // come here too and leave the entry alone. A row that is just being adopted is not in the model
  // yet; for it the index is the count, and only the arrangement is requested.
  if (index < GetItemCount() && Row(index).text != item.mText) {
    ItemData row = Row(index);
    row.text = item.mText;
    mRows.Set({static_cast<int>(index)}, std::move(row));
  }
  ArrangeLater();
}

void UI_ListBox::ArrangeLater() {
  // A set flag means that an arrangement is already due, so a thousand rows appended one by one
  // are placed once.
  if (mArrangeNeeded) return;
  mArrangeNeeded = true;
  // Arranged when next asked about, or else once the program is done with its changes.
  QTimer::singleShot(0, &qt::PeerBase::Of(*this).Context(), [this] { Arrange(); });
}

// Const because the measuring getters and Paint call it; the starts, the even height and the flag
// are mutable for its sake.
void UI_ListBox::Arrange() const {
  if (!mArrangeNeeded) return;
  // Cleared before the rows are called, so that a row which asks the list for a measure from
  // WidthChanged does not start the arrangement over.
  mArrangeNeeded = false;
  const float across = ViewportWidth();

  // Rows with content take the list's width first, which may change their lengths.
  const std::size_t count = GetItemCount();
  // Text rows have no object to tell, so a list without any object skips the walk.
  for (std::size_t index = 0; mContentRows != 0 && index < count; ++index) {
    UI_ListBoxItem* item = ContentOf(Row(index));
    if (item && item->mContent && item->mWidth != across) {
      // Noted before the call, so that a nested arrangement does not tell the row the same width
      // again.
      item->mWidth = across;
      item->WidthChanged(across);
    }
  }
  // A row may answer its new width with SetHeight, which sets the flag again through ItemChanged.
  // The placing below uses the new heights already, so the flag is cleared and the timer finds
  // nothing left to do.
  mArrangeNeeded = false;

  // There is one start more than there are rows: the last entry is where the rows end, so row i
  // always spans from mStarts[i] to mStarts[i + 1]. After a change of the count the old sums do
  // not fit, and -1 makes PlaceEvenRows add them up anew.
  if (mStarts.size() != count + 1) {
    mStarts.resize(count + 1);
    mEvenRowHeight = -1;
  }
  // Rows can differ in length if any has an object, or if they lie side by side, each as long as
  // its text.
  const float end =
      mContentRows == 0 && !mHorizontal ? PlaceEvenRows(count) : PlaceRows(count, across);
  // Without rows this is the sole entry, and 0.
  mStarts.back() = end;

  QWidget& area = *const_cast<UI_ListBox&>(*this).Scroller().widget();
  const float scale = Scale();
  // Rounded up, so that the last row is not cut: an end of 57 at a scale of 1.5 is 85.5 and takes
  // 86 pixels. Across, rounding down keeps the area within the viewport.
  const int along = static_cast<int>(std::ceil(end * scale));
  const int wide = static_cast<int>(std::floor(across * scale));
  area.resize(mHorizontal ? QSize(along, wide) : QSize(wide, along));
  // The rows may have changed while the size stayed the same, and such a resize would repaint
  // nothing.
  area.update();
}

// Rows of text down the list are all the list's row height: their starts need no row itself, and
// depend on nothing but their number and that height, so that they are summed again only when one
// of these changes. They are summed row by row all the same, as PlaceRows sums them, to the same
// values.
float UI_ListBox::PlaceEvenRows(std::size_t count) const {
  const float rowHeight = GetRowHeight();
  // The last entry still holds the end that Arrange stored the last time.
  if (mEvenRowHeight == rowHeight) return mStarts.back();
  mEvenRowHeight = rowHeight;
  float start = 0;
  for (std::size_t index = 0; index < count; ++index) {
    // Three rows of 19 start at 0, 19 and 38, and end at 57.
    mStarts[index] = start;
    start += rowHeight;
  }
  return start;
}

float UI_ListBox::PlaceRows(std::size_t count, float across) const {
  // These starts are no even ones. If a text row then replaces the only row with an object, the
  // count is the same as before, and this mark alone makes PlaceEvenRows sum again.
  mEvenRowHeight = -1;
  float start = 0;
  // The font is asked once, not for each row.
  const float rowHeight = GetRowHeight();
  for (std::size_t index = 0; index < count; ++index) {
    mStarts[index] = start;
    const ItemData& row = Row(index);
    const UI_ListBoxItem* item = ContentOf(row);
    const bool hasContent = item && item->mContent;
    // RowLength would give the same height for a text row of a vertical list, but asks the font
    // each time.
    const float length = hasContent || mHorizontal ? RowLength(row) : rowHeight;
    if (hasContent) {
      const RectF32 frame =
          mHorizontal ? RectF32{start, 0, length, across} : RectF32{0, start, across, length};
      // The frame is relative to the row area, so scrolling moves the content along with the area
      // and needs no new placing.
      item->mContent->UI_SetLocalRectF(frame);
    }
    start += length;
  }
  return start;
}

RectF32 UI_ListBox::GetItemRect(std::size_t index) const {
  Arrange();
  if (index >= GetItemCount()) return {};
  // The area's position is negative once the list is scrolled. At -40 pixels, a scale of 2 and a
  // frame of 1 pixel, a row that starts at 57 appears at 0.5 + 57 - 20 = 37.5.
  const QPoint offset = Scroller().widget()->pos();
  const float scale = Scale();
  const float start = mStarts[index];
  const float length = mStarts[index + 1] - start;
  const float across = ViewportWidth();
  const float frame = static_cast<float>(Scroller().frameWidth()) / scale;
  if (mHorizontal) return {frame + start + offset.x() / scale, frame, length, across};
  return {frame, frame + start + offset.y() / scale, across, length};
}

std::size_t UI_ListBox::GetItemAt(PointF32 point) const {
  Arrange();
  const QPoint offset = Scroller().widget()->pos();
  const float scale = Scale();
  const float frame = static_cast<float>(Scroller().frameWidth()) / scale;
  // The reverse of GetItemRect: frame and scroll offset are taken off again. Only the position
  // along the list counts; a point beside the rows is not told apart.
  const float along =
      mHorizontal ? point.x - frame - offset.x() / scale : point.y - frame - offset.y() / scale;
  // Past this check the position lies between the first start and the end, so the search below
  // finds neither the first entry nor nothing.
  if (along < 0 || mStarts.empty() || along >= mStarts.back()) return GetItemCount();
  // Finds the first start beyond the point; the row before it is the one hit. With starts at 0,
  // 19, 38 and 57, position 19 finds entry 2 and so gives row 1.
  const auto found = std::upper_bound(mStarts.begin(), mStarts.end(), along);
  return static_cast<std::size_t>(found - mStarts.begin()) - 1;
}

void UI_ListBox::Reveal(std::size_t index) {
  // Gives the area its new length first, on which the range of the scroll bar depends; otherwise a
  // row just added could lie beyond it.
  Arrange();
  if (index >= GetItemCount()) return;
  const float scale = Scale();
  const int start = static_cast<int>(mStarts[index] * scale);
  const int end = static_cast<int>(std::ceil(mStarts[index + 1] * scale));
  QScrollBar& bar =
      mHorizontal ? *Scroller().horizontalScrollBar() : *Scroller().verticalScrollBar();
  const int page = mHorizontal ? Scroller().viewport()->width() : Scroller().viewport()->height();
  // Scrolls by the least that helps, and not at all for a row in full view. With a page of 100 at
  // position 0, a row from 95 to 114 moves the bar to 14.
  if (start < bar.value()) {
    bar.setValue(start);
  } else if (end > bar.value() + page) {
    bar.setValue(end - page);
  }
}

void UI_ListBox::Paint(QWidget& area, const QRect& exposed) const {
  Arrange();
  paint::Painter painter(area, UI_GetDrawSupplier());
  paint::SurfaceInterface& surface = painter.GetSurface();
  const float scale = Scale();
  // From here on everything is drawn in the list's units, in which mStarts is kept.
  surface.Transform({.scale = {scale, scale}});

  const float first = (mHorizontal ? exposed.left() : exposed.top()) / scale;
  // The right and bottom of a QRect are its last pixels, not the edges beyond them, hence the 1.
  const float last = (mHorizontal ? exposed.right() + 1 : exposed.bottom() + 1) / scale;
  // Finds the row that contains the start of the exposed part, so that painting a long list costs
  // only the rows in sight. If the part begins at 20 and rows are 19 long, the search finds entry
  // 2 and painting starts with row 1. Beyond the last row the index becomes the count, and the
  // loop does not run.
  const auto begin = std::upper_bound(mStarts.begin(), mStarts.end(), first);
  std::size_t index =
      begin == mStarts.begin() ? 0 : static_cast<std::size_t>(begin - mStarts.begin()) - 1;

  const paint::FontP font = GetFont();
  const float across = ViewportWidth();
  const bool disabled = UI_IsDisabled();
  const bool focused = UI_HasKeyboardFocus();
  const std::size_t count = GetItemCount();
  for (; index < count && mStarts[index] < last; ++index) {
    const ItemData& data = Row(index);
    UI_ListBoxItem* item = ContentOf(data);
    const float start = mStarts[index];
    const float length = mStarts[index + 1] - start;
    const RectF32 row =
        mHorizontal ? RectF32{start, 0, length, across} : RectF32{0, start, across, length};
    const bool selected = mSelection.contains(index);
    if (selected) {
      // A list without the focus shows its selection in the quieter face colour, and the text then
      // keeps its normal colour.
      surface.FillRect(row, GetColor(focused ? ui::ColorID::kSelection : ui::ColorID::kFace));
    }
    // Drawn after the selection, which would cover it, and left out below the last row.
    if (mDivider && index + 1 < count) {
      const RectF32 line = mHorizontal ? RectF32{row.x + row.width - 1, 0, 1, across}
                                       : RectF32{0, row.y + row.height - 1, across, 1};
      surface.FillRect(line, GetColor(ui::ColorID::kLine));
    }
    if (item && item->mContent) {
      // Told only when the state changes, since painting happens often. A row out of sight learns
      // of it when it is next painted.
      if (const bool shown = selected && focused && !disabled; item->mSelectionShown != shown) {
        item->mSelectionShown = shown;
        item->SelectionShown(shown);
      }
      // The content is a view of its own and draws itself; only the background and the divider
      // come from here.
      continue;
    }

    // On the selection, the text takes the palette's colour for it, as Qt's own lists do.
    const paint::ColorRGBA textColor =
        disabled              ? GetColor(ui::ColorID::kTextDisabled)
        : selected && focused ? qt::FromQt(area.palette().color(QPalette::HighlightedText))
                              : GetColor(ui::ColorID::kText);
    float left = row.x + kTextInset;
    if (mCheckboxes) {
      // Centred, but on a whole unit: in a row of 19 the box is 3 down, not 3.5.
      const RectF32 box{left, row.y + std::floor((row.height - kCheckboxSize) / 2), kCheckboxSize,
                        kCheckboxSize};
      surface.StrokeRect(box, selected ? textColor : GetColor(ui::ColorID::kBorder));
      if (data.checked) {
        surface.FillRect({box.x + 3, box.y + 3, box.width - 6, box.height - 6}, textColor);
      }
      left += kCheckboxSize + kTextInset;
    }
    // What remains beside the insets and the box: in a row 200 wide with check boxes the text
    // starts at 20 and gets 176.
    const RectF32 line{left, row.y, row.width - (left - row.x) - kTextInset, row.height};
    surface.DrawString(textColor, font, data.text, {left, GetFontBaseline(font, line)},
                       paint::TextAlignment::kLeft, mWrap ? 0 : line.width,
                       paint::TextTruncation::kEndEllipsis);
  }
  // The cursor can point past the end after rows were removed. Its outline comes after the loop,
  // so that no neighbouring row paints over it.
  if (focused && mCursor < count && mStarts.size() > mCursor + 1) {
    const float start = mStarts[mCursor];
    const float length = mStarts[mCursor + 1] - start;
    const RectF32 row =
        mHorizontal ? RectF32{start, 0, length, across} : RectF32{0, start, across, length};
    // Half a unit inwards, the line of one unit lies wholly within the row.
    surface.StrokeRect({row.x + 0.5F, row.y + 0.5F, row.width - 1, row.height - 1},
                       GetColor(ui::ColorID::kHighlight));
  }
}

void UI_ListBox::UI_SizeChanged(const RectF32& area) {
  UI_ControlView::UI_SizeChanged(area);
  // Placed at once, not by the timer. If Qt resizes the viewport only later, ViewportWatcher
  // arranges the rows again.
  mArrangeNeeded = true;
  Arrange();
}

void UI_ListBox::FontChanged() {
  const SilentScope silent;
  Scroller().widget()->setFont(GetFont().GetQFont());
  // The row height may come from the font. If it turns out the same, PlaceEvenRows keeps its sums.
  ArrangeLater();
}

void UI_ListBox::MatrixChanged() {
  UI_ControlView::MatrixChanged();
  // A new scale changes how many units the viewport spans and how many pixels the area needs.
  mArrangeNeeded = true;
  Arrange();
}

}  // namespace qelui::controls
