/*
 * Sees the application's events before their receivers do and gives the toolkit first refusal of
 * mouse, wheel and key input. RouteInput recognises an event that Qt is handing from a widget to
 * its parent, so that the nodes are not asked again. New pointer input goes to the capture, the
 * filters and then the nodes from the root down to the target, until one accepts it. Keys go to
 * the filters and nodes alike, but only Escape touches the capture. Input that nobody consumes
 * goes on to Qt.
 */
#include <qelui/qt/InputRouter.h>

#include <qelui/qt/Events.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TabOrder.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace qelui::qt {
namespace {

using ui::UI_Node;
using ui::UI_NodeManager;

InputRouter* gRouter = nullptr;

// Asks the enabled nodes from the root down to `innermost` until one answers true.
template <typename Question>
bool AskFromRoot(UI_Node* innermost, Question ask) {
  // The whole path is retained before anyone is asked, since an answer may run code that removes
  // nodes. It is gathered from the inside out and so read backwards; a disabled node is passed
  // over, but those inside it are still asked.
  std::vector<ui::UI_NodeSharedPtr> path;
  for (UI_Node* node = innermost; node; node = node->UI_GetParentNode()) {
    if (auto retained = node->UI_Retain()) path.push_back(std::move(retained));
  }
  return std::any_of(path.rbegin(), path.rend(),
                     [&](const auto& node) { return !node->UI_IsDisabled() && ask(*node); });
}

// A node hears from its peer of what goes to the peer itself, and from the router of the rest.
UI_Node* InnermostToAsk(UI_Node& target, const QWidget* receiver) {
  return receiver == target.UI_GetPlatformView() ? target.UI_GetParentNode() : &target;
}

// Whether the release that should have ended `capture` went elsewhere, to a menu for example.
bool MissedRelease(const ui::InputCapture& capture, const QSinglePointEvent& event) {
  const ui::MouseButton button = capture.GetInitialMouseEvent().button;
  if (event.type() == QEvent::MouseMove) {
    return button != ui::MouseButton::kNone && event.buttons() == Qt::NoButton;
  }
  // A second press of the same button means the first was released unseen. The wheel is excluded
  // because its button maps to kNone, which would match a capture that began without a button.
  return event.isBeginEvent() && event.type() != QEvent::Wheel &&
         ToMouseButton(event.button()) == button;
}

}  // namespace

void InputRouter::Install() {
  gRouter = new InputRouter;
  qApp->installEventFilter(gRouter);
}

void InputRouter::Uninstall() { delete std::exchange(gRouter, nullptr); }

bool InputRouter::IsPassingOn() { return gRouter && gRouter->mPassingOn; }

std::optional<utility::ModKeys> InputRouter::GetMovedModKeys() {
  return gRouter ? gRouter->mMovedModKeys : std::nullopt;
}

void InputRouter::CommitEditBeside(const UI_Node& node) {
  // A press on something that takes no focus leaves the focus in the field, so its text is
  // committed here, unless one of the two nodes lies within the other.
  const auto focused = NodeOf(PeerOf(node).window()->focusWidget());
  if (focused && !focused->UI_Contains(&node) && !node.UI_Contains(focused.get())) {
    focused->UI_CommitEdit();
  }
}

void InputRouter::ChooseCursor(const QWidget* widget, PointF32 position, utility::ModKeys modKeys) {
  const auto target = NodeOf(widget);
  const bool chosen = AskFromRoot(target.get(), [&](UI_Node& node) {
    return node.UI_DoCursor(target.get(), node.UI_GlobalToLocalF(position), modKeys);
  });
  if (!chosen) ui::SetCursor(ui::Cursor::kDefault);
}

bool InputRouter::eventFilter(QObject* receiver, QEvent* event) {
  if (receiver == qApp && (event->type() == QEvent::ApplicationFontChange ||
                           event->type() == QEvent::ApplicationPaletteChange)) {
    ui::ApplicationLookChanged();
    return false;
  }
  const PeerBase::HandlingScope handling;
  // An event whose handler threw goes no further.
  bool consumed = true;
  qelcore::config::ExecuteTopLevelFunction([&] { consumed = Route(*receiver, *event); });
  // Qt hands an input event that is not accepted on to the parent widget, even when a filter has
  // stopped it.
  if (consumed) event->accept();
  return consumed;
}

bool InputRouter::Route(QObject& receiver, QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Qt sends the same input to the QWindow first; that is let through and only the widget's
      // copy is routed.
      return receiver.isWidgetType() &&
             RouteInput(static_cast<QWidget&>(receiver), static_cast<QInputEvent&>(event));
    case QEvent::Leave:
      if (!UI_NodeManager::Get().HasInputCapture()) ui::SetCursor(ui::Cursor::kDefault);
      return false;
    case QEvent::ApplicationDeactivate:
      mMovedModKeys.reset();
      UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
      return false;
    default: return false;
  }
}

bool InputRouter::RouteInput(QWidget& receiver, QInputEvent& event) {
  const auto* pointer =
      event.isSinglePointEvent() ? static_cast<const QSinglePointEvent*>(&event) : nullptr;
  const auto* key = pointer ? nullptr : static_cast<const QKeyEvent*>(&event);
  const Sighting sighting{event.type(), event.timestamp(),
                          pointer ? pointer->globalPosition().toPoint() : QPoint(),
                          key ? key->key() : 0};
  // A key that a field ignores reaches the field's parent with the same type, time and key. The
  // nodes above have already been asked, so it is let through.
  const bool passingOn =
      sighting == mLastEvent && mLastReceiver && mLastReceiver->parentWidget() == &receiver;

  mMovedModKeys.reset();
  if (key && IsModifierKey(*key)) mMovedModKeys = ToKeyboardEvent(*key).modKeys;

  // An open menu has the input to itself.
  const QPointer<QWidget> alive = &receiver;
  if (!passingOn && !QApplication::activePopupWidget()) {
    const bool consumed = pointer ? RoutePointer(receiver, *pointer) : RouteKey(receiver, *key);
    // A handler may have destroyed the receiver or the router itself, so this is checked before
    // the members below are written; true keeps Qt from delivering to a widget that is gone.
    if (consumed || !alive || gRouter != this) return true;
  }
  mLastEvent = sighting;
  mLastReceiver = alive;
  mPassingOn = passingOn;
  return false;
}

bool InputRouter::RoutePointer(QWidget& receiver, const QSinglePointEvent& event) {
  UI_NodeManager& manager = UI_NodeManager::Get();
  const auto target = NodeOf(&receiver);
  ui::PointerEvent pointer = ToPointerEvent(event, receiver);
  // Rewrites and returns the one event, so what a reference shows holds only until the next call.
  const auto relativeTo = [&](const UI_Node* node) -> const ui::PointerEvent& {
    pointer.position = node ? node->UI_GlobalToLocalF(pointer.globalPosition) : PointF32();
    return pointer;
  };

  manager.mPointerPosition = pointer.globalPosition;
  if (pointer.IsAction(ui::PointerAction::kMove) && !manager.HasInputCapture()) {
    ChooseCursor(&receiver, pointer.globalPosition, pointer.modKeys);
  }
  // Must come before the offer below, or a stale capture could swallow the new press.
  if (manager.mCapture && MissedRelease(*manager.mCapture, event)) {
    manager.EndInputCapture(/*cancel=*/true);
  }
  if (manager.OfferToCapture(pointer)) return true;
  // A window that belongs to a control, such as a popup's list, counts as part of that control.
  const auto owner = target ? target : NodeOf(receiver.window()->parentWidget());
  if (manager.OfferToFilters(owner.get(), relativeTo(owner.get()))) return true;
  // After the filters have declined and before the nodes are asked, so that a button acts on what
  // was typed.
  if (target && pointer.IsPrimaryPress()) CommitEditBeside(*target);
  return target && AskFromRoot(InnermostToAsk(*target, &receiver), [&](UI_Node& node) {
           return node.UI_DoMouseEvent(target.get(), relativeTo(&node));
         });
}

bool InputRouter::RouteKey(QWidget& receiver, const QKeyEvent& event) {
  UI_NodeManager& manager = UI_NodeManager::Get();
  const auto target = NodeOf(&receiver);
  const ui::KeyboardEvent key = ToKeyboardEvent(event);

  if (manager.HasInputCapture() && key.IsKeyDown() && key.code == ui::KeyboardCode::kEscape) {
    manager.EndInputCapture(/*cancel=*/true);
    return true;
  }
  if (IsModifierKey(event)) {
    manager.ModKeysChanged(key.modKeys);
    // A button's text or picture may depend on the keys.
    if (target) target->UI_GetRootNode()->UI_Invalidate();
  }
  // Done before Qt sees the key and moves the focus.
  if (key.IsKeyDown() && key.code == ui::KeyboardCode::kTab) ApplyTabWeights(*receiver.window());
  if (manager.OfferToKeyboardFilters(target.get(), key)) return true;

  // A claimed key goes straight to the widget, with no commit and no question to the nodes above;
  // InPlaceField keeps Return and Escape from the dialog in this way.
  if (!target || target->UI_ClaimsKey(key)) return false;
  if (key.IsKeyDown() && key.IsReturnOrEnter() && !key.IsRepeat()) target->UI_CommitEdit();
  return AskFromRoot(InnermostToAsk(*target, &receiver),
                     [&](UI_Node& node) { return node.UI_DoKeyboardEvent(target.get(), key); });
}

}  // namespace qelui::qt
