#include <qelui/qt/DropDown.h>

#include <qelui/qt/Conversions.h>
#include <qelui/qt/DropDownRows.h>
#include <qelui/utility/MonitorInfo.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qelui::qt {
namespace {

constexpr int kMargin = 3;
constexpr int kLeastSearchWidth = 140;
QPointer<QWidget> gOpenDropDown;

bool MovesThroughList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

bool DismissesFromOutside(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::Wheel;
}

// The rows of its list have the indices of the items; a search only hides some. The window never
// takes the focus, which stays with the anchor: while it is open, it watches the whole
// application's input, takes the keys for itself, and looks out for what dismisses it.
class DropDown final : public QWidget {
 public:
  DropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose)
      : QWidget(&anchor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
        mContents(std::move(contents)),
        mChoose(std::move(choose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    mContents.items = nullptr;
  }

  void Open() {
    if (QWidget* other = GetOpenDropDown()) other->close();
    gOpenDropDown = this;
    qApp->installEventFilter(this);
    setGeometry(ChooseGeometry());
    show();
    raise();
    if (QItemSelectionModel* selection = mList->selectionModel()) {
      connect(selection, &QItemSelectionModel::currentChanged, this, &DropDown::AnnounceRow);
    }
    if (mContents.current == controls::kNoItem) return;
    SetCurrentRow(mContents.current);
    mList->scrollTo(mList->currentIndex(), QListView::PositionAtCenter);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isVisible()) return false;
    switch (event->type()) {
      // Accepted, this keeps the key from any shortcut, and has it delivered as a press.
      case QEvent::ShortcutOverride: event->accept(); return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return !mForwarding && TakeKey(*event);
      // Wherever they go: while the press that opened the menu lasts, they go to the anchor.
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: return HandlePointer(static_cast<QMouseEvent&>(*event));
      // Some platforms activate any window that shows.
      case QEvent::WindowDeactivate:
        if (watched == parentWidget()->window() && QApplication::activeWindow() != this) close();
        return false;
      // The window's frame, which the user drags to move it, is none of Qt's widgets.
      case QEvent::Move:
        if (watched == parentWidget()->window()) close();
        return false;
      default: break;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() == this || !DismissesFromOutside(event->type())) return false;
    // A press on the anchor closes the menu, and must not go on to open it again.
    const QPointF position = event->type() == QEvent::Wheel
                                 ? static_cast<QWheelEvent&>(*event).globalPosition()
                                 : static_cast<QMouseEvent&>(*event).globalPosition();
    close();
    return AnchorRect().contains(position.toPoint());
  }

  // A style's frame is a shade of the window, which does not set a dark menu off from a dark field.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(GetMenuLineColor(palette()));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }

  // Where the platform has activated this window, the anchor's takes the keys back.
  void hideEvent(QHideEvent* event) override {
    qApp->removeEventFilter(this);
    QWidget& owner = *parentWidget()->window();
    if (QGuiApplication::focusWindow() == windowHandle()) owner.activateWindow();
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
    connect(mSearch, &QLineEdit::textChanged, this, &DropDown::Narrow);
    return mSearch;
  }

  QWidget* MakeList() {
    mList = new QListView;
    if (mContents.items) mList->setModel(&mContents.items->GetQtModel());
    mRows = new DropDownRows(mContents, *mList);
    mList->setItemDelegate(mRows);
    mList->setAccessibleName(parentWidget()->accessibleName());
    mList->setFrameShape(QFrame::NoFrame);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setVerticalScrollMode(QListView::ScrollPerPixel);
    mList->setEditTriggers(QListView::NoEditTriggers);
    mList->setFocusPolicy(mSearch ? Qt::NoFocus : Qt::StrongFocus);
    mList->setMouseTracking(true);
    return mList;
  }

  // What would have the focus, were it this window's.
  QWidget* KeyTarget() const { return mSearch ? static_cast<QWidget*>(mSearch) : mList; }

  // A key meant for the anchor's window.
  bool TakeKey(QEvent& event) {
    const QPointer<DropDown> alive = this;
    if (event.type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(event))) return true;
    if (!alive || !isVisible()) return true;
    mForwarding = true;
    QCoreApplication::sendEvent(KeyTarget(), &event);
    if (alive) mForwarding = false;
    return true;
  }

  // The list never has the focus, so screen readers are told which row would.
  void AnnounceRow(const QModelIndex& index) const {
    if (!QAccessible::isActive() || !index.isValid()) return;
    QAccessibleEvent event(mList, QAccessible::Focus);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
  }

  // The model may have gone, and taken the rows along.
  int GetRowCount() const { return mList->model() ? mList->model()->rowCount() : 0; }
  QModelIndex IndexOf(int row) const {
    return mList->model() ? mList->model()->index(row, 0) : QModelIndex();
  }

  void SetCurrentRow(int row) {
    QItemSelectionModel* selection = mList->selectionModel();
    if (!selection) return;
    const QModelIndex index = IndexOf(row);
    if (!index.isValid()) return selection->clear();
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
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
    const QRect screen = ToQt(utility::GetMonitorRectFromRect(FromQt(anchor)));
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
    const int width =
        std::min(std::max({full.width() + scrollBar, anchor.width(), mContents.style.minimumWidth}),
                 screen.width());
    return {std::clamp(anchor.left(), screen.left(), screen.right() + 1 - width),
            below ? anchor.bottom() + 1 : anchor.top() - height, width, height};
  }

  void Narrow(const QString& wanted) {
    int first = controls::kNoItem;
    for (int row = 0; row < GetRowCount(); ++row) {
      const bool matches = IndexOf(row).data().toString().contains(wanted, Qt::CaseInsensitive);
      mList->setRowHidden(row, !matches && !wanted.isEmpty());
      if (matches && first == controls::kNoItem && IsChoosable(row)) first = row;
    }
    SetCurrentRow(first);
  }

  int GetSelectedRow() const {
    const QItemSelectionModel* selection = mList->selectionModel();
    return selection && selection->hasSelection() ? mList->currentIndex().row() : controls::kNoItem;
  }

  bool IsChoosable(int row) const {
    return controls::ItemModel::ItemAt(IndexOf(row)).IsChoosable();
  }

  bool HandleKey(QKeyEvent& event) {
    const int key = event.key();
    const bool withOption = event.modifiers().testFlag(Qt::AltModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !mSearch)) {
      // The key that opened the menu may still be down.
      if (!event.isAutoRepeat()) Choose(GetSelectedRow());
    } else if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
               (key == Qt::Key_Up && withOption)) {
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
      SetCurrentRow(row);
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
  QListView* mList = nullptr;
  DropDownRows* mRows = nullptr;
  bool mForwarding = false;
};

}  // namespace

QWidget* OpenDropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose) {
  auto* menu = new DropDown(anchor, std::move(contents), std::move(choose));
  menu->Open();
  return menu;
}

QWidget* GetOpenDropDown() {
  return gOpenDropDown && gOpenDropDown->isVisible() ? gOpenDropDown.data() : nullptr;
}

}  // namespace qelui::qt
