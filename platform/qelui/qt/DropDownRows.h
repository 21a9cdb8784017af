#pragma once

#include <qelui/qt/DropDown.h>

#include <QAbstractItemDelegate>

namespace qelui::qt {

inline constexpr int kItemPictureSide = 16;

// Of a menu's outline and its separators.
QColor GetMenuLineColor(const QPalette& palette);

// Draws the item's swatch, or else `icon` if there is one, in the middle of `rect`.
void DrawItemPicture(QPainter& painter, const controls::PopupItemDescriptor& item,
                     const paint::ImageInterface* icon, const RectF32& rect, float opacity);

// Measures and draws the rows of a popup's menu.
class DropDownRows final : public QAbstractItemDelegate {
 public:
  // Belongs to `list`. `contents` must last for as long as that is showing; its model only for as
  // long as this is being made.
  DropDownRows(const DropDownContents& contents, QWidget& list);

  int GetRowHeight() const { return mRowHeight; }
  // That of all the rows together.
  QSize GetListSize() const { return mListSize; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int GetHeight(const controls::PopupItemDescriptor& item) const;
  int GetTextStart() const;
  const paint::ImageInterface* GetIcon(int row) const;
  void DrawCustomRow(QPainter& painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
  void DrawSelectionMark(QPainter& painter, const QRect& rect) const;
  void DrawStyledRow(QPainter& painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;

  const DropDownContents& mContents;
  // Those that apply, with the toolkit's own choice in place of each that is left open.
  int mSelectionColumn;
  int mIconColumn;
  int mRowHeight;
  QSize mListSize;
};

}  // namespace qelui::qt
