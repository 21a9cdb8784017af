/*
 * Shows the top-level rows of an item model as tabs, in Qt's own look or drawn here as flat tabs
 * or a vertical list. Model signals drive the row methods, which keep mMeasured, a cache of tab
 * sizes, in step with the tabs. An empty size there stands for a tab not yet measured, and
 * tabSizeHint fills it in on demand. What changes a tab's size must therefore clear its entry
 * before Qt lays the tabs out again.
 */
#include <qelui/qt/TabBar.h>

#include <qelui/controls/ItemModel.h>
#include <qelui/qt/Conversions.h>

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include <algorithm>

namespace qelui::qt {
namespace {

// Around a name.
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 7;

constexpr int kUnderlineHeight = 2;
constexpr int kListGap = 8;  // Between the list's highlight and the pages.
constexpr qreal kRadius = 4;

// Both flags must be set, so focus gained by a mouse click draws no ring.
bool ShowsFocus(const QStyleOptionTab& tab) {
  return tab.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

bool IsHovered(const QStyleOptionTab& tab) {
  return tab.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled);
}

// The selection keeps its colour in a window that is not active.
QColor GetAccent(const QStyleOptionTab& tab) {
  const bool enabled = tab.state.testFlag(QStyle::State_Enabled);
  return tab.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
}

void DrawPlate(QPainter& painter, const QRect& rect, const QColor& fill, const QPen& edge) {
  painter.setPen(edge);
  painter.setBrush(fill);
  // A pen one pixel wide is centred on its path. Half a pixel inwards, the outline of a plate 10
  // pixels wide runs from 0.5 to 9.5 and so fills whole pixels.
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent) {
  // Has Qt repaint as the mouse enters and leaves, which the hover look depends on.
  setAttribute(Qt::WA_Hover);
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
}

// The look and the cleared measures must be in place before setShape, which may lay out and
// measure the tabs at once.
void TabBar::SetLook(Look look) {
  mLook = look;
  ForgetMeasures();
  setShape(IsList() ? RoundedWest : RoundedNorth);
}

// Links to the former model are cut first, or its changes would still alter the tabs. A valid
// parent means a nested row, which has no tab.
void TabBar::ShowItems(const controls::ItemModel& items) {
  for (const QMetaObject::Connection& connection : mConnections) {
    disconnect(connection);
  }
  mItems = &items.GetQtModel();
  const auto inserted = [this](const QModelIndex& parent, int first, int last) {
    if (!parent.isValid()) InsertRows(first, last);
  };
  const auto removed = [this](const QModelIndex& parent, int first, int last) {
    if (!parent.isValid()) RemoveRows(first, last);
  };
  const auto changed = [this](const QModelIndex& from, const QModelIndex& to) {
    if (!from.parent().isValid()) UpdateRows(from.row(), to.row());
  };
  mConnections[0] = connect(mItems, &QAbstractItemModel::rowsInserted, this, inserted);
  mConnections[1] = connect(mItems, &QAbstractItemModel::rowsRemoved, this, removed);
  mConnections[2] = connect(mItems, &QAbstractItemModel::dataChanged, this, changed);
  mConnections[3] = connect(mItems, &QAbstractItemModel::modelReset, this, [this] { ResetRows(); });
  ResetRows();
}

// The place of a tab's measure is made before the tab, which Qt measures as it inserts it, and
// taken away before the tab goes.
void TabBar::InsertRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = mItems->index(row, 0);
    // With 3 tabs and 3 measures, this makes 4 measures before the fourth tab arrives. tabInserted
    // then finds the counts equal and adds no second place.
    if (mMeasured.size() == static_cast<std::size_t>(count())) {
      mMeasured.insert(mMeasured.begin() + row, QSize());
    }
    // QTabBar reads a single ampersand as a mnemonic mark, so those in a name are escaped.
    insertTab(row, EscapeAmpersands(index.data().toString()));
    if (!index.flags().testFlag(Qt::ItemIsEnabled)) setTabEnabled(row, false);
  }
}

void TabBar::RemoveRows(int first, int last) {
  // Goes backwards so that the rows still to be removed keep their numbers. Taking out row 1 first
  // would make row 2 the new row 1.
  for (int row = last; row >= first; --row) {
    if (mMeasured.size() == static_cast<std::size_t>(count())) {
      mMeasured.erase(mMeasured.begin() + row);
    }
    removeTab(row);
  }
}

void TabBar::UpdateRows(int first, int last) {
  for (int row = first; row <= last && row < count(); ++row) {
    const QModelIndex index = mItems->index(row, 0);
    // Cleared before the text is set, since Qt measures the tab again as it takes the text.
    if (row < std::ssize(mMeasured)) mMeasured[row] = QSize();
    setTabText(row, EscapeAmpersands(index.data().toString()));
    setTabEnabled(row, index.flags().testFlag(Qt::ItemIsEnabled));
  }
}

void TabBar::ResetRows() {
  // For an empty bar the range is 0 to -1, and nothing is removed.
  RemoveRows(0, count() - 1);
  mMeasured.clear();
  if (mItems && mItems->rowCount() > 0) InsertRows(0, mItems->rowCount() - 1);
}

// A name 40 pixels wide in a font 16 high gives 40 + 2 * 12 = 64 by 16 + 2 * 7 = 30.
QSize TabBar::MeasureTab(int index) const {
  if (mLook == Look::kStock) return QTabBar::tabSizeHint(index);
  const QFontMetrics metrics = fontMetrics();
  const int text = metrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, tabText(index)).width();
  return {text + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

// While a tab comes or goes, the measures may be out of step with the tabs.
QSize TabBar::tabSizeHint(int index) const {
  if (mMeasured.size() != static_cast<std::size_t>(count())) {
    const QSize size = MeasureTab(index);
    return IsList() ? QSize(width(), size.height()) : size;
  }
  QSize& size = mMeasured[index];
  if (size.isEmpty()) size = MeasureTab(index);
  // The bar's width replaces the measured one only in the answer and is not cached, so a list that
  // is resized needs no new measuring.
  return IsList() ? QSize(width(), size.height()) : size;
}

// A tab that another has added or removed.
void TabBar::tabInserted(int index) {
  // Rows that came through InsertRows have their place already. Only a tab added by other means
  // leaves the measures one short.
  if (mMeasured.size() < static_cast<std::size_t>(count())) {
    mMeasured.insert(mMeasured.begin() + index, QSize());
  }
  QTabBar::tabInserted(index);
}

void TabBar::tabRemoved(int index) {
  if (mMeasured.size() > static_cast<std::size_t>(count())) {
    mMeasured.erase(mMeasured.begin() + index);
  }
  QTabBar::tabRemoved(index);
}

// Empties the entries but keeps their number, which must go on matching that of the tabs.
void TabBar::ForgetMeasures() { std::ranges::fill(mMeasured, QSize()); }

void TabBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // Comes before the base class handles the change, as that may measure the tabs anew.
    ForgetMeasures();
  }
  QTabBar::changeEvent(event);
}

void TabBar::keyPressEvent(QKeyEvent* event) {
  const bool steps = IsList() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
  if (!steps) return QTabBar::keyPressEvent(event);
  // Qt ignores an index out of range, so Up on the first tab and Down on the last change nothing.
  setCurrentIndex(currentIndex() + (event->key() == Qt::Key_Up ? -1 : 1));
}

void TabBar::paintEvent(QPaintEvent* event) {
  if (mLook == Look::kStock) return QTabBar::paintEvent(event);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int index = 0; index < count(); ++index) {
    QStyleOptionTab tab;
    initStyleOption(&tab, index);
    if (IsList()) {
      DrawListTab(painter, index, tab);
    } else {
      DrawFlatTab(painter, index, tab);
    }
  }
}

void TabBar::DrawFlatTab(QPainter& painter, int index, const QStyleOptionTab& tab) const {
  const bool current = index == currentIndex();
  if (ShowsFocus(tab)) {
    DrawPlate(painter, tab.rect.adjusted(2, 3, -2, -5), Qt::transparent, GetAccent(tab));
  }
  if (current) {
    // Moves the top edge down to leave the underline: in a tab 30 high by 28, which leaves 2.
    painter.fillRect(tab.rect.adjusted(0, tab.rect.height() - kUnderlineHeight, 0, 0),
                     GetAccent(tab));
  }
  const QColor text = tab.palette.color(QPalette::WindowText);
  painter.setPen(current || IsHovered(tab) ? text : WithOpacity(text, 0.7F));
  painter.drawText(tab.rect.adjusted(0, 0, 0, -kUnderlineHeight),
                   Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, tabText(index));
}

void TabBar::DrawListTab(QPainter& painter, int index, const QStyleOptionTab& tab) const {
  const QColor text = tab.palette.color(QPalette::WindowText);
  // The strip of 2 pixels left free below keeps neighbouring plates apart.
  const QRect plate = tab.rect.adjusted(0, 0, -kListGap, -2);
  if (index == currentIndex()) {
    DrawPlate(painter, plate, WithOpacity(GetAccent(tab), 0.25F),
              ShowsFocus(tab) ? QPen(GetAccent(tab)) : Qt::NoPen);
  } else if (IsHovered(tab)) {
    DrawPlate(painter, plate, WithOpacity(text, 0.07F), Qt::NoPen);
  }

  // A list tab 200 wide has a plate of 192 and room for 192 - 12 - 6 = 174 pixels of text. Since
  // the bar sets the width, whatever the name needs, a longer name is elided.
  const QRect room = plate.adjusted(kPaddingX, 0, -kPaddingX / 2, 0);
  constexpr int kFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;
  painter.setPen(text);
  painter.drawText(room, kFlags | Qt::AlignVCenter,
                   fontMetrics().elidedText(tabText(index), Qt::ElideRight, room.width(), kFlags));
}

}  // namespace qelui::qt
