/*
 * Carries Qt's events from a widget to its node and back, and settles which of the two outlives
 * the other. An event enters at Dispatch, which holds the node for the call, and Route picks the
 * node's hook for it. During an input or paint hook the event is parked in a member, from which
 * the node may hand it on to the stock widget through LetWidgetAct or LetWidgetDraw. Either side
 * may go first: Abandon serves a node that goes, WidgetDying a widget that goes.
 */
#include <qelui/qt/Peer.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Events.h>
#include <qelui/qt/InputRouter.h>
#include <qelui/qt/ToolTip.h>

#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>

namespace qelui::qt {
namespace {

// A count and not a flag, since handling one event can send another, and the inner scope must not
// end the outer one.
int gHandlingScopes = 0;

// Every peer, by its widget, from the end of the stock widget's constructor to the beginning of its
// destructor. Never destroyed, since a widget may outlive the statics.
QHash<const QObject*, PeerBase*>& Peers() {
  static auto* const peers = new QHash<const QObject*, PeerBase*>;
  return *peers;
}

}  // namespace

using qelcore::config::ExecuteTopLevelFunction;
using ui::UI_Node;

PeerBase::HandlingScope::HandlingScope() noexcept { ++gHandlingScopes; }
PeerBase::HandlingScope::~HandlingScope() { --gHandlingScopes; }
bool PeerBase::HandlingScope::IsActive() noexcept { return gHandlingScopes > 0; }

PeerBase::PeerBase(QWidget& widget) : mWidget(widget) { Peers().insert(&widget, this); }

PeerBase::~PeerBase() { Peers().remove(&mWidget); }

PeerBase* PeerBase::Find(const QObject* object) { return object ? Peers().value(object) : nullptr; }

QObject& PeerBase::Context() {
  if (!mContext) mContext = std::make_unique<QObject>();
  return *mContext;
}

QSize PeerBase::NodeSize() const {
  if (!mNode) return {};
  const RectI32 frame = mNode->GetPixelFrame();
  return {frame.width, frame.height};
}

// The node is forgotten first, so that WidgetDying, which the deletion runs, finds none to tell.
// The silent scope keeps signals sent by the hiding or deletion from handlers made with Connect. A
// widget that is still handling an event, or belongs to another thread, must not be deleted on the
// spot.
void PeerBase::Abandon() {
  mNode = nullptr;
  mContext.reset();
  const UI_Node::SilentScope silent;
  if (HandlingScope::IsActive() || mWidget.thread() != QThread::currentThread()) {
    mWidget.hide();
    mWidget.deleteLater();
  } else {
    delete &mWidget;
  }
}

// Runs before the stock widget's destructor, which deletes the child widgets. The node is retained
// across its hook, and mNode is read again afterwards because the hook may have parted the two.
void PeerBase::WidgetDying() noexcept {
  const auto node = RetainNode();
  if (node) ExecuteTopLevelFunction([&] { node->UI_HandlePlatformViewDisposedEvent(); });
  if (mNode) {
    mNode->OrphanChildPeers();
    std::exchange(mNode, nullptr)->mPeer = nullptr;
  }
  mContext.reset();
}

bool PeerBase::Dispatch(QEvent& event) noexcept {
  const HandlingScope handling;
  const auto node = RetainNode();
  bool handled = true;
  const bool completed =
      ExecuteTopLevelFunction([&] { handled = node ? Route(*node, event) : WidgetEvent(event); });
  // A call that did not complete counts as handled, and accepting the event keeps Qt from offering
  // it to the parent widget.
  if (!completed) event.accept();
  return handled;
}

bool PeerBase::Route(UI_Node& node, QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel: return DeliverPointer(node, static_cast<QSinglePointEvent&>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return DeliverKey(node, static_cast<QKeyEvent&>(event));
    case QEvent::Paint: return Draw(node, event);
    case QEvent::ToolTip:
      // Answering true without showing anything ends the matter here, so the stock widget shows no
      // tip of its own either.
      if (ui::UI_SuspendToolTips::IsActive()) return true;
      return ShowToolTip(mWidget, static_cast<QHelpEvent&>(event), node.UI_GetToolTip(),
                         node.mToolTipWidth) ||
             WidgetEvent(event);
    default: break;
  }

  // Of the rest the node is only told, and last, since it may then destroy the widget.
  const bool handled = WidgetEvent(event);
  switch (event.type()) {
    case QEvent::Enter: {
      ui::PointerEvent enter = ToPointerEvent(static_cast<QSinglePointEvent&>(event), mWidget);
      enter.position = node.UI_GlobalToLocalF(enter.globalPosition);
      node.UI_DoHoverEvent(enter);
      break;
    }
    case QEvent::Leave: node.UI_DoHoverEvent({.action = ui::PointerAction::kLeave}); break;
    case QEvent::Move:
    case QEvent::Resize: node.AdoptPeerGeometry(); break;
    case QEvent::EnabledChange: node.mDisabledListeners.Notify(); break;
    // A host that moves the widget elsewhere has it shown and hidden as usual.
    case QEvent::ParentChange: node.mAwaitsParent = false; break;
    default: break;
  }
  return handled;
}

// Runs `hook`, during which the node may call LetWidgetAct, and gives Qt its answer.
template <typename Hook>
bool PeerBase::Deliver(QEvent& event, Hook hook) {
  // The hook may destroy the widget and this object with it, so no member may be touched
  // afterwards unless the pointer still holds. The outer event is put back because hooks can nest.
  // With the widget gone the event counts as accepted.
  const QPointer<QWidget> alive = &mWidget;
  QEvent* const outer = std::exchange(mInputEvent, &event);
  bool consumed = true;
  ExecuteTopLevelFunction([&] { consumed = hook(); });
  if (alive) mInputEvent = outer;
  event.setAccepted(consumed || !alive);
  return event.isAccepted();
}

bool PeerBase::DeliverPointer(UI_Node& node, QSinglePointEvent& event) {
  return Deliver(event, [&] {
    if (!mWidget.isEnabled()) return false;
    ui::PointerEvent pointer = ToPointerEvent(event, mWidget);
    pointer.position = node.UI_GlobalToLocalF(pointer.globalPosition);
    // A press outside the node's own shape is refused, which lets Qt pass it to the parent.
    if (pointer.IsAction(ui::PointerAction::kPress) && !node.UI_HitTest(pointer.position)) {
      return false;
    }
    return node.UI_DoMouseEvent(&node, pointer);
  });
}

bool PeerBase::DeliverKey(UI_Node& node, QKeyEvent& event) {
  // The node has seen a child's key already.
  if (InputRouter::IsPassingOn() || !mWidget.isEnabled()) return WidgetEvent(event);
  return Deliver(event, [&] { return node.UI_DoKeyboardEvent(&node, ToKeyboardEvent(event)); });
}

bool PeerBase::LetWidgetAct() {
  // Taking the event out of the member means that the widget gets it once at most; a second call,
  // or one outside an input hook, answers false.
  QEvent* const event = std::exchange(mInputEvent, nullptr);
  return event && WidgetEvent(*event) && event->isAccepted();
}

bool PeerBase::Draw(const UI_Node& node, QEvent& event) {
  mPaintEvent = &event;
  ExecuteTopLevelFunction([&] {
    paint::Painter painter(mWidget, node.UI_GetDrawSupplier());
    if (const ScaleMatrixT<float> scale{.scale = node.GetPixelScale()}; !scale.IsIdentity()) {
      painter.GetSurface().Transform(scale);
    }
    node.UI_Draw(&painter);
  });
  mPaintEvent = nullptr;
  return true;
}

void PeerBase::LetWidgetDraw(paint::Painter& painter) {
  if (QEvent* const event = std::exchange(mPaintEvent, nullptr)) {
    // Qt allows one active painter on a widget at a time, so ours must step aside before the stock
    // widget paints itself.
    painter.GetSurface().Suspend();
    WidgetEvent(*event);
  }
}

// The nearest peer decides, even if its node can no longer be retained: the answer is then null
// and not an outer node. The walk ends at a window, whose parent widget lies in another one.
ui::UI_NodeSharedPtr NodeOf(const QWidget* widget) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (const auto* peer = PeerBase::Find(widget)) return peer->RetainNode();
  }
  return nullptr;
}

}  // namespace qelui::qt
