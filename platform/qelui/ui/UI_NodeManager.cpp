/*
 * Keeps the input state that all nodes share and offers events to whoever may take them ahead of
 * the usual target. A capture lasts from BeginInputCapture to EndInputCapture, and meanwhile
 * OfferToCapture and DeliverTimer turn to it first. Hooks may end or replace the capture, so the
 * code holds its own reference and compares it with mCapture afterwards. Filters and modal windows
 * are held weakly and drop out when their node is gone.
 */
#include <qelui/ui/UI_NodeManager.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/InputRouter.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/OS_Window.h>

#include <QApplication>

#include <utility>

namespace qelui::ui {

using qelcore::config::ExecuteTopLevelFunction;

UI_NodeManager& UI_NodeManager::Get() {
  // Never destroyed, since nodes may be released among the static destructors.
  static auto& manager = *new UI_NodeManager;
  return manager;
}

void UI_NodeManager::BeginInputCapture(boost::intrusive_ptr<InputCapture> capture) {
  EndInputCapture(/*cancel=*/true);
  // Stored before OnBegin, so that the hook can already end the capture; the parameter keeps it
  // alive if it does.
  mCapture = capture;
  capture->OnBegin();
}

void UI_NodeManager::EndInputCapture(bool cancel) {
  // Cleared before OnEnd runs, so a nested call from that hook finds nothing to end, and a capture
  // begun there is not lost.
  const auto capture = std::exchange(mCapture, nullptr);
  if (!capture) return;
  capture->mCancelled = cancel;
  SetCursor(Cursor::kDefault);
  ExecuteTopLevelFunction([&] { capture->OnEnd(); });
}

bool UI_NodeManager::OfferToCapture(PointerEvent event) {
  const auto capture = mCapture;
  if (!capture) return false;
  const UI_Node& node = *capture->GetNode();
  // A node that was hidden or disabled during the capture cancels it, and the event counts as not
  // consumed.
  if (!node.UI_IsOnScreen() || node.UI_IsDisabled()) {
    EndInputCapture(/*cancel=*/true);
    return false;
  }

  event.position = node.UI_GlobalToLocalF(event.globalPosition);
  // Stays true if the hook throws before it answers, so the event does not go on to another node.
  bool consumed = true;
  ExecuteTopLevelFunction([&] {
    consumed = capture->OnPointerEvent(event);
    if (mCapture == capture) capture->OnCursor(event.position, event.modKeys);
  });
  // Stored only after the hook, which can thus still compare the event with the one before it.
  capture->mPreviousEvent = event;

  // Only the button that began the capture ends it. With a left drag, releasing the right button
  // leaves it running.
  const bool released =
      event.IsAction(PointerAction::kRelease) && event.IsButton(capture->mInitialEvent.button);
  if (released && mCapture == capture) EndInputCapture(/*cancel=*/false);
  return consumed;
}

void UI_NodeManager::ModKeysChanged(utility::ModKeys modKeys) {
  if (mCapture) {
    // No pointer event comes with a modifier key, so one is made up at the last known position.
    OfferToCapture({.globalPosition = mPointerPosition, .modKeys = modKeys});
  } else {
    DispatchCursorToMouseOverRootNode(modKeys);
  }
}

void UI_NodeManager::DeliverTimer(UI_Node& node, TimerID id) {
  const auto capture = mCapture;
  // Timers of nodes other than the capture's own go straight to UI_DoTimer.
  if (!capture || capture->GetNode() != &node || !capture->OnTimer(id)) node.UI_DoTimer(id);
}

void UI_NodeManager::DispatchCursorToMouseOverRootNode(utility::ModKeys modKeys) {
  if (!IsApplicationStarted()) return;
  const QWidget* widget = QApplication::widgetAt(qt::ToQt(mPointerPosition).toPoint());
  qt::InputRouter::ChooseCursor(widget, mPointerPosition, modKeys);
}

void UI_NodeManager::PushModalWindow(OS_Window* window) {
  // Drops dead entries and an earlier entry of the same window: pushing A onto A, B gives B, A.
  std::erase_if(mModalWindows, [&](const auto& entry) { return !entry || entry.Get() == window; });
  mModalWindows.emplace_back(window);
}

OS_Window* UI_NodeManager::GetTopModalWindow() const {
  for (auto entry = mModalWindows.rbegin(); entry != mModalWindows.rend(); ++entry) {
    if (OS_Window* window = entry->Get(); window && window->UI_IsShown()) return window;
  }
  return nullptr;
}

Connection UI_NodeManager::AddMouseEventFilter(UI_Node& node) {
  return mMouseFilters.Add([weak = qelcore::utility::WeakPtr(&node)](
                               UI_Node* target, const MouseEvent& event, bool& consumed) {
    // All filters share one `consumed` flag, so those after the one that sets it are skipped.
    if (const auto filter = weak.Lock(); filter && !consumed) {
      consumed = filter->UI_DoPreMouseEvent(target, event);
    }
  });
}

Connection UI_NodeManager::AddKeyboardEventFilter(UI_Node& node) {
  return mKeyboardFilters.Add([weak = qelcore::utility::WeakPtr(&node)](
                                  UI_Node* target, const KeyboardEvent& event, bool& consumed) {
    if (const auto filter = weak.Lock(); filter && !consumed) {
      consumed = filter->UI_DoPreKeyboardEvent(target, event);
    }
  });
}

bool UI_NodeManager::OfferToKeyboardFilters(UI_Node* target, const KeyboardEvent& event) const {
  bool consumed = false;
  mKeyboardFilters.Notify(target, event, consumed);
  return consumed;
}

bool UI_NodeManager::OfferToFilters(UI_Node* target, const MouseEvent& event) const {
  bool consumed = false;
  mMouseFilters.Notify(target, event, consumed);
  return consumed;
}

}  // namespace qelui::ui
