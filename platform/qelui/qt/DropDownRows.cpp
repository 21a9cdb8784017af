/*
 * Works out the column widths, row height and total size of a popup's list once, in the
 * constructor, and then draws each row on request. Measuring walks the whole item model, while
 * sizeHint and paint read the single item behind the index they are given. Painting takes one of
 * two routes: a row drawn here column by column, or a menu entry filled in and handed to the
 * desktop's style. Both draw on the same icon width and item pictures.
 */
#include <qelui/qt/DropDownRows.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Image.h>
#include <qelui/qt/Conversions.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::qt {
namespace {

using controls::PopupItemDescriptor;
using qelcore::geom::ToPixels;

constexpr int kSelectionColumn = 20;
constexpr int kIconColumn = kItemPictureSide + 6;
constexpr int kTextPadding = 2;
constexpr int kTrailingPadding = 12;
constexpr int kDividerRoom = 7;
// What the desktop's style may want beyond the room of a custom row.
constexpr int kStyledSlack = 24;
// Of any one measure that a layout gives, and of a list.
constexpr int kLargestMeasure = 1000;
constexpr int kLargestList = 1 << 20;
constexpr float kLineOpacity = 0.25F;

// A measure from the layout counts only for custom rows and only above zero, so 0 means left open.
// 5000 is cut to 1000, while the fallback is passed through uncut.
int GivenOr(const DropDownContents& contents, int given, int fallback) {
  return contents.style.customDrawn && given > 0 ? std::min(given, kLargestMeasure) : fallback;
}

// The row's own rectangle clips a text that is not elided.
Qt::TextElideMode ToElideMode(paint::TextTruncation truncation) {
  switch (truncation) {
    case paint::TextTruncation::kNone:
    case paint::TextTruncation::kEnd: return Qt::ElideNone;
    case paint::TextTruncation::kPathEllipsis: return Qt::ElideMiddle;
    case paint::TextTruncation::kEndEllipsis: break;
  }
  return Qt::ElideRight;
}

// Only the corner is rounded: a picture set at a half pixel would blur, and rounding the size
// could distort it.
void DrawFitted(QPainter& painter, const paint::ImageInterface& image, const RectF32& rect) {
  const RectF32 fitted = controls::FitInside(image, rect);
  image.Draw(painter, {std::round(fitted.x), std::round(fitted.y), fitted.width, fitted.height});
}

}  // namespace

QColor GetMenuLineColor(const QPalette& palette) {
  return WithOpacity(palette.color(QPalette::Active, QPalette::Text), kLineOpacity);
}

void DrawItemPicture(QPainter& painter, const PopupItemDescriptor& item,
                     const paint::ImageInterface* icon, const RectF32& rect, float opacity) {
  painter.save();
  painter.setOpacity(opacity);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (item.color) {
    // A side of 14. In a column 22 wide from x = 20 and a row 20 high, the centre is (31, 10) and
    // the corner (24, 3). The inset of half a pixel then lets the one-pixel outline cover whole
    // pixels and stay within the 14.
    constexpr float kSide = kItemPictureSide - 2;
    const PointF32 corner = rect.Center() - PointF32{kSide / 2, kSide / 2};
    const RectF32 swatch{std::round(corner.x), std::round(corner.y), kSide, kSide};
    painter.setPen(Qt::gray);
    painter.setBrush(ToQt(*item.color));
    painter.drawRoundedRect(ToQt(swatch.Inset(0.5F)), 2, 2);
  } else if (icon) {
    DrawFitted(painter, *icon, rect);
  }
  painter.restore();
}

// Keeps a reference to the contents, not a copy. The order of the steps matters: GetHeight needs
// mRowHeight, and GetTextStart needs both column widths.
DropDownRows::DropDownRows(const DropDownContents& contents, QWidget& list)
    : QAbstractItemDelegate(&list), mContents(contents) {
  const controls::PopupIconMenuParameters& given = contents.style.rows;
  const std::vector<PopupItemDescriptor> items =
      contents.items ? contents.items->GetRows() : std::vector<PopupItemDescriptor>();
  const bool hasPictures = std::ranges::any_of(items, &PopupItemDescriptor::HasPicture);
  const int line = ToPixels(contents.font.GetLineHeight()) + 2 * kTextPadding;
  mSelectionColumn = GivenOr(contents, given.selectionColumnWidth, kSelectionColumn);
  // The column closes up to nothing when no item reports a picture; the choice looks at the items,
  // not at contents.icons.
  mIconColumn = GivenOr(contents, given.iconColumnWidth, hasPictures ? kIconColumn : 0);
  mRowHeight = GivenOr(contents, given.itemHeight, std::max(line, contents.leastRowHeight));

  float widest = 0;
  int height = 0;
  for (const PopupItemDescriptor& item : items) {
    widest = std::max(widest, contents.font.GetWidth(item.text));
    // Capped at each step rather than at the end, so that a very long list cannot overflow the
    // sum.
    height = std::min(height + GetHeight(item), kLargestList);
  }
  const int trailing = kTrailingPadding + (contents.style.customDrawn ? 0 : kStyledSlack);
  // With default columns, no pictures and no divider the text starts at 22. A widest text of 80.3
  // becomes 81, and a styled row adds 12 + 24, which makes 139. Rounding up keeps the longest text
  // from being elided.
  mListSize = {GetTextStart() + ToPixels(std::ceil(widest)) + trailing, height};
}

int DropDownRows::GetHeight(const PopupItemDescriptor& item) const {
  return item.IsSeparator() ? kDividerRoom : mRowHeight;
}

int DropDownRows::GetTextStart() const {
  const bool divided = mContents.style.rows.verticalSeparator;
  return mSelectionColumn + mIconColumn + (divided ? kDividerRoom : kTextPadding);
}

// The list stretches each row to its own width.
QSize DropDownRows::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  return {1, GetHeight(controls::ItemModel::ItemAt(index))};
}

// The view may draw many rows with one painter, so font and pen are put back here, also after
// DrawCustomRow has returned early.
void DropDownRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  painter->save();
  painter->setFont(mContents.font.GetQFont());
  if (mContents.style.customDrawn) {
    DrawCustomRow(*painter, option, index);
  } else {
    DrawStyledRow(*painter, option, index);
  }
  painter->restore();
}

const paint::ImageInterface* DropDownRows::GetIcon(int row) const {
  return row >= 0 && row < std::ssize(mContents.icons) ? mContents.icons[row] : nullptr;
}

void DropDownRows::DrawCustomRow(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const PopupItemDescriptor item = controls::ItemModel::ItemAt(index);
  const int row = index.row();
  const QRect rect = option.rect;
  const bool highlighted = item.IsChoosable() && option.state.testFlag(QStyle::State_Selected);
  const QColor lineColor = GetMenuLineColor(option.palette);
  const auto columnAt = [&](int left, int width) {
    return QRect(rect.left() + left, rect.top(), width, rect.height());
  };

  if (highlighted) {
    painter.fillRect(rect, option.palette.color(QPalette::Active, QPalette::Highlight));
  }
  if (mContents.style.rows.verticalSeparator) {
    painter.fillRect(columnAt(mSelectionColumn + mIconColumn, 1), lineColor);
  }
  if (item.IsSeparator()) {
    painter.fillRect(rect.left(), rect.center().y(), rect.width(), 1, lineColor);
    return;
  }

  // Set before the mark is drawn, which takes its colour from this pen.
  painter.setPen(option.palette.color(item.disabled ? QPalette::Disabled : QPalette::Active,
                                      highlighted ? QPalette::HighlightedText : QPalette::Text));
  if (row == mContents.current) DrawSelectionMark(painter, columnAt(0, mSelectionColumn));
  DrawItemPicture(painter, item, GetIcon(row),
                  ToFloat(FromQt(columnAt(mSelectionColumn, mIconColumn))),
                  controls::GetImageOpacity(
                      controls::ControlState().Set(controls::kStateDisabled, item.disabled)));

  const QRect textRect = rect.adjusted(GetTextStart(), 0, -kTextPadding, 0);
  painter.drawText(textRect, Qt::AlignVCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(
                       ToQt(item.text), ToElideMode(mContents.style.truncation), textRect.width()));
}

void DropDownRows::DrawSelectionMark(QPainter& painter, const QRect& rect) const {
  if (mContents.selectionIcon) {
    return DrawFitted(painter, *mContents.selectionIcon, ToFloat(FromQt(rect)));
  }

  // Through QRectF, since QRect rounds its centre: a 20 by 20 square at the origin gives (10, 10)
  // and not (9, 9). The tick then runs through (6, 10), (9, 13) and (14.5, 6.5).
  const QPointF center = QRectF(rect).center();
  const QPointF tick[] = {center + QPointF(-4, 0), center + QPointF(-1, 3),
                          center + QPointF(4.5, -3.5)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(painter.pen().color(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick, std::ssize(tick));
  painter.restore();
}

void DropDownRows::DrawStyledRow(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const PopupItemDescriptor item = controls::ItemModel::ItemAt(index);
  const int row = index.row();
  QStyleOptionMenuItem entry;
  // Copies only the part common to all style options, such as state, rectangle and palette; the
  // menu's own fields are filled in below.
  entry.QStyleOption::operator=(option);
  // Drops the view's other flags too, and leaves a row that cannot be chosen neither enabled nor
  // selected.
  entry.state &=
      item.IsChoosable() ? QStyle::State_Enabled | QStyle::State_Selected : QStyle::State_None;
  entry.palette.setCurrentColorGroup(item.disabled ? QPalette::Disabled : QPalette::Active);
  entry.menuRect = option.rect;
  entry.font = mContents.font.GetQFont();
  // After a tab would come a shortcut.
  entry.text = EscapeAmpersands(ToQt(item.text)).replace(u'\t', u' ');
  entry.menuItemType =
      item.IsSeparator() ? QStyleOptionMenuItem::Separator : QStyleOptionMenuItem::Normal;
  entry.checked = row == mContents.current;
  // Only the current row is checkable, so that the style draws no empty mark on the others.
  entry.checkType =
      entry.checked ? QStyleOptionMenuItem::Exclusive : QStyleOptionMenuItem::NotCheckable;
  entry.maxIconWidth = mIconColumn;
  if (item.HasPicture()) {
    const qreal density = painter.device()->devicePixelRatio();
    // At a density of 2 this is 32 by 32 device pixels that still count as 16 by 16, so the
    // picture is sharp and keeps its size.
    QPixmap picture(QSize(kItemPictureSide, kItemPictureSide) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);
    QPainter canvas(&picture);
    DrawItemPicture(canvas, item, GetIcon(row), {0, 0, kItemPictureSide, kItemPictureSide},
                    /*opacity=*/1);
    canvas.end();
    entry.icon = picture;
  }
  option.widget->style()->drawControl(QStyle::CE_MenuItem, &entry, &painter, option.widget);
}

}  // namespace qelui::qt
