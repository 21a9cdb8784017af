#include <qelui/ui/OS_Dialog.h>

#include <qelcore/debug/Assert.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TabOrder.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelui/utility/MonitorInfo.h>

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace qelui::ui {
namespace {

// Where something of `length` begins when it is centred on `center`, but kept between `low` and
// `high`. If it cannot fit, its beginning stays in sight.
std::int32_t CenterWithin(std::int32_t length, std::int32_t center, std::int32_t low,
                          std::int32_t high) {
  return std::max(std::min(center - length / 2, high - length), low);
}

// As a desktop dialog does, gives the focus to the first control in the Tab order when no control
// has claimed it. The focus shows from the start, for one who comes with the keyboard.
void FocusFirstControlUnlessOneHasIt(QWidget& window) {
  window.setAttribute(Qt::WA_KeyboardFocusChange);
  if (QWidget* focus = window.focusWidget(); focus && focus != &window) return;
  qt::ApplyTabWeights(window);
  for (QWidget* next = window.nextInFocusChain(); next != &window;
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && next->isEnabled() &&
        next->isVisibleTo(&window) && window.isAncestorOf(next)) {
      return next->setFocus(Qt::TabFocusReason);
    }
  }
}

}  // namespace

OS_Dialog::OS_Dialog(const DialogOptions& options)
    : OS_Window(Kind::kDialog, options.supplier), mResizable(options.resizable) {
  if (options.hostWindow) {
    SetOwner(options.hostWindow);
  } else {
    SetOwner(options.parentNode ? options.parentNode : UI_NodeManager::Get().GetTopModalWindow());
  }
  UI_SetTitle(options.title);
  SetContentSize(options.size);
  Position();
}

void OS_Dialog::SetContentSize(PointF32 size) {
  const auto [x, y] = UI_GetLocalRectF(/*inParent=*/true).Origin();
  UI_SetLocalRectF({x, y, size.x, size.y});
}

void OS_Dialog::SetMinimumSize(PointF32 size) {
  mMinimumSize = size;
  SyncPeerGeometry();
}

void OS_Dialog::PlacePeer(const RectI32& geometry) {
  const QSize size = qt::ToQt(LimitSize(geometry)).size();
  QWidget& widget = qt::PeerOf(*this);
  if (mResizable) {
    const RectI32 minimum = LimitSize(RoundOutward(RectF32{0, 0, mMinimumSize.x, mMinimumSize.y}));
    widget.setMinimumSize(qt::ToQt(minimum).size().boundedTo(size));
  } else {
    widget.setFixedSize(size);
  }
  OS_Window::PlacePeer(geometry);
}

void OS_Dialog::Position() {
  const QWidget* owner = GetOwnerWindow();
  const bool overOwner = owner && owner->isVisible();
  const RectI32 own = UI_GetLocalRect(/*inParent=*/true);
  const RectI32 anchor = overOwner ? qt::FromQt(owner->geometry()) : own;
  const RectI32 monitor = utility::GetMonitorRectFromRect(anchor);
  const PointI32 center = (overOwner ? anchor : monitor).Center();

  // The title bar stands above the frame, and its height is not known before it shows.
  constexpr std::int32_t kTitleBarRoom = 32;
  UI_Move({CenterWithin(own.width, center.x, monitor.x, monitor.Right()),
           CenterWithin(own.height, center.y, monitor.y + kTitleBarRoom, monitor.Bottom())});
}

DialogResponse OS_Dialog::RunModal() {
  QEL_ASSERT_MESSAGE(!mModalLoop, "The dialog is running already.");
  if (mModalLoop) return DialogResponse::kCancel;

  const auto self = UI_Retain();
  // Qt applies a modality as the window appears.
  UI_Show(false);
  qt::PeerOf(*this).setWindowModality(Qt::ApplicationModal);
  UI_NodeManager::Get().PushModalWindow(this);
  mResponse = DialogResponse::kCancel;

  QEventLoop loop;
  const QScopedValueRollback running(mModalLoop, &loop);
  UI_Show(true);
  if (UI_IsShown()) {
    UI_Activate();
    loop.exec(QEventLoop::DialogExec);
  }
  // The loop also ends when the application quits.
  DefaultCloseCancel();
  qt::PeerOf(*this).setWindowModality(Qt::NonModal);
  return mResponse;
}

void OS_Dialog::UI_Show(bool show) {
  if (!show && mModalLoop) mModalLoop->exit();
  OS_Window::UI_Show(show);
  if (show && UI_IsShown()) FocusFirstControlUnlessOneHasIt(qt::PeerOf(*this));
}

void OS_Dialog::Close(DialogResponse response) {
  if (!UI_IsShown()) return;
  const auto self = UI_Retain();
  mResponse = response;
  UI_Show(false);
  mResponse = Closed(response);
}

}  // namespace qelui::ui
