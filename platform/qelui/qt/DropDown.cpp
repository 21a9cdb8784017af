#include <qelui/qt/DropDown.h>

#include <qelui/qt/Conversions.h>
#include <qelui/qt/DropDownRows.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qelui::qt {
namespace {

constexpr int kMargin = 3;
constexpr int kLeastSearchWidth = 140;

bool MovesThroughList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

// The rows of its list have the indices of the items; a search only hides some.
class DropDown final : public QWidget {
 public:
  DropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose)
      : QWidget(&anchor, Qt::Popup), mContents(std::move(contents)), mChoose(std::move(choose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_WindowPropagation);
    setAttribute(Qt::WA_X11NetWmWindowTypeCombo);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setContentsMargins(1, 1, 1, 1);
    setFont(mContents.font.GetQFont());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kMargin);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    if (!mContents.style.title.empty()) column->addWidget(MakeHeading());
    if (mContents.searchable) column->addWidget(MakeSearchField());
    column->addWidget(MakeList());
  }

  void Open() {
    setGeometry(ChooseGeometry());
    show();
    mSearch ? mSearch->setFocus() : mList->setFocus();
    if (mContents.current == controls::kNoItem) return;
    mList->setCurrentRow(mContents.current);
    mList->scrollToItem(mList->item(mContents.current), QListWidget::PositionAtCenter);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: return HandleKey(static_cast<QKeyEvent&>(*event));
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: return HandlePointer(static_cast<QMouseEvent&>(*event));
      default: return false;
    }
  }

  // A press on the anchor closes the menu, and must not go on to open it again.
  void mousePressEvent(QMouseEvent* event) override {
    setAttribute(Qt::WA_NoMouseReplay, AnchorRect().contains(event->globalPosition().toPoint()));
    QWidget::mousePressEvent(event);
  }

  // A style's frame is a shade of the window, which does not set a dark menu off from a dark field.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(GetMenuLineColor(palette()));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }

  void hideEvent(QHideEvent* event) override {
    parentWidget()->update();
    QWidget::hideEvent(event);
  }

 private:
  QWidget* MakeHeading() {
    auto* heading = new QLabel;
    heading->setTextFormat(Qt::PlainText);
    heading->setText(ToQt(mContents.style.title));
    heading->setAlignment(Qt::AlignCenter);
    heading->setMargin(2 * kMargin);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
  }

  QWidget* MakeSearchField() {
    mSearch = new QLineEdit;
    mSearch->setPlaceholderText(QCoreApplication::translate("qelui", "Search"));
    mSearch->setAccessibleName(mSearch->placeholderText());
    mSearch->setMinimumWidth(kLeastSearchWidth);
    mSearch->installEventFilter(this);
    connect(mSearch, &QLineEdit::textChanged, this, &DropDown::Narrow);
    return mSearch;
  }

  QWidget* MakeList() {
    mList = new QListWidget;
    mRows = new DropDownRows(mContents, *mList);
    mList->setItemDelegate(mRows);
    mList->setAccessibleName(parentWidget()->accessibleName());
    mList->setFrameShape(QFrame::NoFrame);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setVerticalScrollMode(QListWidget::ScrollPerPixel);
    mList->setFocusPolicy(mSearch ? Qt::NoFocus : Qt::StrongFocus);
    mList->setMouseTracking(true);
    for (const controls::PopupItemDescriptor& item : mContents.items) {
      auto* row = new QListWidgetItem(ToQt(item.text));
      row->setFlags(item.IsChoosable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                       : Qt::NoItemFlags);
      mList->addItem(row);
    }
    mList->installEventFilter(this);
    mList->viewport()->installEventFilter(this);
    return mList;
  }

  QRect AnchorRect() const {
    return {parentWidget()->mapToGlobal(QPoint()), parentWidget()->size()};
  }

  // The size at which the list need not scroll.
  QSize FullSize() const {
    QSize size = mRows->GetListSize();
    for (const QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (part == mList) continue;
      size.rheight() += part->sizeHint().height() + kMargin;
      size.setWidth(
          std::max(size.width(), part == mSearch ? kLeastSearchWidth : part->sizeHint().width()));
    }
    return size.grownBy(contentsMargins() + kMargin);
  }

  // The menu never covers its anchor, or the release of the press that opened it would choose.
  QRect ChooseGeometry() const {
    const QRect anchor = AnchorRect();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const QSize full = FullSize();
    const int oneRow = full.height() - mRows->GetListSize().height() + mRows->GetRowHeight();
    const int limit = mContents.style.maximumHeight;
    const int wanted = limit > 0 ? std::min(full.height(), limit) : full.height();

    const int roomBelow = screen.bottom() - anchor.bottom();
    const int roomAbove = anchor.top() - screen.top();
    const bool below = wanted <= roomBelow || roomBelow >= roomAbove;
    const int height = std::max(std::min(wanted, below ? roomBelow : roomAbove), oneRow);

    const int scrollBar =
        height < full.height() ? mList->verticalScrollBar()->sizeHint().width() : 0;
    const int width = std::min(std::max(full.width() + scrollBar, anchor.width()), screen.width());
    return {std::clamp(anchor.left(), screen.left(), screen.right() + 1 - width),
            below ? anchor.bottom() + 1 : anchor.top() - height, width, height};
  }

  void Narrow(const QString& wanted) {
    int first = controls::kNoItem;
    for (int row = 0; row < mList->count(); ++row) {
      const bool matches = mList->item(row)->text().contains(wanted, Qt::CaseInsensitive);
      mList->setRowHidden(row, !matches && !wanted.isEmpty());
      if (matches && first == controls::kNoItem && IsChoosable(row)) first = row;
    }
    mList->setCurrentRow(first);
  }

  int GetSelectedRow() const {
    return mList->selectedItems().empty() ? controls::kNoItem : mList->currentRow();
  }

  bool IsChoosable(int row) const { return row >= 0 && mContents.items[row].IsChoosable(); }

  bool HandleKey(QKeyEvent& event) {
    const int key = event.key();
    const bool withOption = event.modifiers().testFlag(Qt::AltModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !mSearch)) {
      // The key that opened the menu may still be down.
      if (!event.isAutoRepeat()) Choose(GetSelectedRow());
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab || (key == Qt::Key_Up && withOption)) {
      close();
    } else if (mSearch && MovesThroughList(key)) {
      static_cast<QObject*>(mList)->event(&event);
    } else {
      return false;
    }
    return true;
  }

  bool HandlePointer(const QMouseEvent& event) {
    const QPoint point = mList->viewport()->mapFromGlobal(event.globalPosition().toPoint());
    if (!mList->viewport()->rect().contains(point)) return false;
    const int row = mList->indexAt(point).row();
    if (!IsChoosable(row)) return true;

    if (event.type() == QEvent::MouseMove) {
      mList->setCurrentRow(row);
    } else if (event.button() == Qt::LeftButton) {
      Choose(row);
    }
    return true;
  }

  void Choose(int row) {
    const auto choose = IsChoosable(row) ? mChoose : nullptr;
    close();
    if (choose) choose(row);
  }

  DropDownContents mContents;
  std::function<void(int)> mChoose;
  QLineEdit* mSearch = nullptr;
  QListWidget* mList = nullptr;
  DropDownRows* mRows = nullptr;
};

}  // namespace

QWidget* OpenDropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose) {
  auto* menu = new DropDown(anchor, std::move(contents), std::move(choose));
  menu->Open();
  return menu;
}

}  // namespace qelui::qt
