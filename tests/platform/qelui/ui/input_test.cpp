/*
 * Simulates mouse, wheel and keyboard input in a window of nested controls and checks which hooks
 * see it, in what order and in whose coordinates. The fixture puts a child inside a parent; hooks
 * and captures write to one shared log, and tests compare it as a whole, so that an extra event
 * fails as well as a missing one. Further tests cover captures, cursors, hover, focus and
 * mnemonics. Hooks refer to the fixture's members and may even release them while an event is
 * under way.
 */
#include <qelui/qt/Peer.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/EventFilterNode.h>
#include <tests/platform/qelui/ui/Probe.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <stdexcept>

namespace qelui::ui {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelcore::utility::WeakPtr;

// Cuts coordinates to whole numbers, and starts with a space so that it can follow an event's
// name.
std::string At(const PointerEvent& event) {
  const auto [x, y] = event.GetPosition();
  return " " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

Qt::CursorShape CursorShape() {
  // A chosen cursor shows up as the application's override cursor; having none counts as the
  // arrow.
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Logs what a capture receives from start to end, and consumes the pointer events and cursor
// questions it gets. It refers to the test's log, which must therefore outlive it.
class LoggingCapture : public InputCapture {
 public:
  LoggingCapture(UI_Node& node, const MouseEvent& press, Log& log)
      : InputCapture(&node, press), mLog(log) {}

 private:
  void OnBegin() override { mLog.push_back("begin" + At(GetInitialMouseEvent())); }
  // Both ways out come through here, and only IsCancelled tells them apart.
  void OnEnd() override { mLog.push_back(IsCancelled() ? "cancel" : "end"); }
  bool OnPointerEvent(const PointerEvent& event) override {
    if (event.IsAction(PointerAction::kWheel)) mLog.push_back("wheel");
    if (event.IsAction(PointerAction::kMove)) {
      // A change of keys arrives as a move at the same position, so pressing Shift is logged as
      // "shift" and letting it go as "move".
      mLog.push_back((event.GetModKey() == utility::kShiftKey ? "shift" : "move") + At(event));
    }
    return true;
  }
  bool OnCursor(PointF32, utility::ModKeys) override {
    SetCursor(Cursor::kScrub);
    return true;
  }
  bool OnTimer(TimerID id) override {
    if (id == 1) mLog.push_back("timer");
    return id == 1;
  }

  Log& mLog;
};

class Input : public testing::Test {
 protected:
  // Logs the presses that `probe` sees, and consumes them if told to.
  void LogPresses(Probe& probe, bool consume) {
    probe.onMouse = [this, &probe, consume](UI_Node* target, const MouseEvent& event) {
      // Releases and moves are declined unseen, so the log holds presses only.
      if (!event.IsAction(PointerAction::kPress)) return false;
      log.push_back(probe.UI_GetNodeID() + " for " + target->UI_GetNodeID() + At(event));
      return consume;
    };
  }

  void CaptureInParent() {
    parent->onMouse = [this](UI_Node*, const MouseEvent& event) {
      if (!event.IsPrimaryPress()) return false;
      // The capture belongs to the parent even if the press went to the child, and the event is
      // already in the parent's coordinates.
      UI_NodeManager::Get().BeginInputCapture(MakeRef<LoggingCapture>(*parent, event, log));
      return true;
    };
  }

  // Members are destroyed in reverse order, so the log outlives the window and the probes, whose
  // hooks write to it.
  Log log;
  HostWindow window;
  boost::intrusive_ptr<Probe> parent = AddProbe(window.View(), {10, 10, 100, 100}, "parent");
  // The child's centre, (5, 5), is (25, 25) for the parent, a pair that many of the expected logs
  // contain.
  boost::intrusive_ptr<Probe> child = AddProbe(*parent, {20, 20, 10, 10}, "child");
};

TEST_F(Input, AParentSeesAPressFirstAndAgainIfItsChildDeclines) {
  LogPresses(*parent, false);
  LogPresses(*child, false);
  Click(child);
  // One press is offered three times: to the parent on the way down, to the child, and, once that
  // declines, to the parent as the target itself.
  EXPECT_EQ(log, (Log{"parent for child 25,25", "child for child 5,5", "parent for parent 25,25"}));

  log.clear();
  LogPresses(*parent, true);
  Click(child);
  EXPECT_EQ(log, Log{"parent for child 25,25"});
}

TEST_F(Input, APointerPositionKeepsItsFractions) {
  std::vector<PointF32> positions;
  child->onMouse = [&](UI_Node*, const MouseEvent& event) {
    positions.push_back(event.GetPosition());
    return true;
  };
  QWidget& peer = *child->UI_GetPlatformView();
  // Rounding to whole pixels makes this (3, 5), so the global position disagrees with the local
  // one and only the latter still holds the fractions.
  const QPointF local(3.25, 4.75);
  // A system may give the global position in whole pixels only.
  QMouseEvent press(QEvent::MouseButtonPress, local, peer.mapToGlobal(local.toPoint()).toPointF(),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&peer, &press);
  // Completes the press, so that no button stays down for later tests.
  QMouseEvent release(QEvent::MouseButtonRelease, local,
                      peer.mapToGlobal(local.toPoint()).toPointF(), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&peer, &release);
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.front(), (PointF32{3.25F, 4.75F}));
}

TEST_F(Input, AParentAlsoSeesWhatGoesToAPartOfAStockWidget) {
  struct List : controls::UI_ControlView {
    // In a list widget the mouse goes to the viewport, a child of the widget that has no node of
    // its own.
    List() : UI_ControlView(qt::MakePeer<QListWidget>) {}
  };
  const auto list = window.Add(MakeRef<List>(), {40, 0, 60, 60});
  // Moved from the window into the parent at (40, 0), so a click at (8, 8) is (48, 8) for the
  // parent.
  parent->ChildPushBack(list);
  list->UI_SetNodeID("list");
  auto& widget = qt::PeerOf<QListWidget>(*list);
  widget.addItem("row");
  LogPresses(*parent, false);
  Click(list, {.at = PointF32{8, 8}});
  EXPECT_EQ(log, Log{"parent for list 48,8"});
  // As the parent declined the press, the widget must still handle it in its usual way.
  EXPECT_TRUE(widget.item(0)->isSelected());
}

TEST_F(Input, CarriesButtonsKeysAndCounts) {
  std::vector<MouseEvent> events;
  child->onMouse = [&](UI_Node*, const MouseEvent& event) {
    // Keeps presses and wheel turns only: two from the double click and one from each action after
    // it.
    if (event.clickCount > 0 || event.IsAction(PointerAction::kWheel)) events.push_back(event);
    return true;
  };
  DoubleClick(child);
  Click(child, {.keys = utility::kCommandKey, .button = MouseButton::kSecondary});
  TurnWheel(child, -2, {.keys = utility::kOptionKey});
  ASSERT_EQ(events.size(), 4U);
  EXPECT_EQ(events[0].GetClickCount(), 1);
  EXPECT_EQ(events[1].GetClickCount(), 2);
  // Qt sends the second press of a double click as an event type of its own, yet it must count as
  // a press here.
  EXPECT_TRUE(events[1].IsPrimaryPress());
  EXPECT_TRUE(events[2].IsButton(MouseButton::kSecondary));
  EXPECT_EQ(events[2].GetModKey(), utility::kCommandKey);
  EXPECT_EQ(events[3].GetMouseWheelDelta(), -2);
  EXPECT_EQ(events[3].GetModKey(), utility::kOptionKey);
}

TEST_F(Input, AHookMayThrowOrReleaseEverything) {
  {
    // Exceptions must not pass through Qt's event delivery, so a hook's exception ends as a report
    // with its text and the click returns normally.
    const ExpectedReports expected{"parent failed", "child failed"};
    parent->onMouse = [](auto&&...) -> bool { throw std::runtime_error("parent failed"); };
    Click(child);
    // Without this the press would not get past the parent to the child.
    parent->onMouse = nullptr;
    child->onMouse = [](auto&&...) -> bool { throw std::runtime_error("child failed"); };
    Click(child);
  }
  const WeakPtr watched(child);
  child->onMouse = nullptr;
  parent->onMouse = [this](UI_Node*, const MouseEvent& event) {
    if (event.IsPrimaryPress()) {
      // Destroys the window, the nodes and the test's own references while the press is still
      // being delivered. Returning false then makes delivery go on towards a child that is already
      // removed, so it has to hold whatever it still uses.
      window.DestroyWidget();
      window.View().DeleteChildren();
      parent.reset();
      child.reset();
    }
    return false;
  };
  Click(child);
  // Nothing may keep the child alive once the delivery is over.
  EXPECT_FALSE(watched);
}

TEST_F(Input, ACaptureBegunOnAChildReportsInTheParentsCoordinatesUntilRelease) {
  CaptureInParent();
  Press(child);
  // Far outside the parent, yet the capture still gets the move, with a negative coordinate.
  MoveTo(parent, {.at = PointF32{500, -30}});
  EXPECT_EQ(CursorShape(), Qt::SizeHorCursor);
  KeyDown(Qt::Key_Shift);
  KeyUp(Qt::Key_Shift);
  // The timer is installed on the parent, but reports to the capture while that lasts.
  parent->UI_InstallTimer(0, 1);
  ProcessEvents();
  // Turning the wheel over the parent first brings the pointer to its centre, hence the "move
  // 50,50" before "wheel".
  TurnWheel(parent, 1);
  Release(parent);
  // Comes after the release, so it must leave nothing in the log.
  MoveTo(child);
  EXPECT_EQ(log, (Log{"begin 25,25", "move 500,-30", "shift 500,-30", "move 500,-30", "timer",
                      "move 50,50", "wheel", "end"}));
  EXPECT_EQ(CursorShape(), Qt::ArrowCursor);
}

TEST_F(Input, ACaptureIsCancelledByEscapeAndByTheLossOfItsNode) {
  CaptureInParent();
  Press(child);
  PressKey(Qt::Key_Escape);
  // The capture is already over, so this release must not add an "end" after the "cancel".
  Release(child);
  Press(child);
  // Disabling the node ends its capture too, and the later move and release go unlogged.
  parent->SetDisabled(true);
  MoveTo(parent);
  Release(parent);
  EXPECT_EQ(log, (Log{"begin 25,25", "cancel", "begin 25,25", "cancel"}));
}

TEST_F(Input, TheCursorFollowsThePointerAndTheKeys) {
  parent->onCursor = [](PointF32 point, utility::ModKeys keys) {
    // Claims the cursor in the left half, or anywhere while the command key is held; elsewhere the
    // arrow must come back.
    const bool chosen = point.x < 50 || keys == utility::kCommandKey;
    if (chosen) SetCursor(Cursor::kMove);
    return chosen;
  };
  MoveTo(child);
  EXPECT_EQ(CursorShape(), Qt::SizeAllCursor);
  MoveTo(parent, {.at = PointF32{80, 80}});
  EXPECT_EQ(CursorShape(), Qt::ArrowCursor);
  // The pointer rests at (80, 80), so the key alone must cause the cursor to be asked for again.
  // Qt's Control key arrives as kCommandKey.
  KeyDown(Qt::Key_Control);
  EXPECT_EQ(CursorShape(), Qt::SizeAllCursor);
  MoveAway(parent);
  EXPECT_EQ(CursorShape(), Qt::ArrowCursor);
}

TEST_F(Input, HoverIsReportedOnceEachWay) {
  child->NotifyHover([this](const controls::UI_HoverMessage& message) {
    log.push_back(message.IsAction(PointerAction::kLeave) ? "leave" : "enter");
  });
  MoveTo(parent);
  MoveTo(child);
  // Still inside the child, so no second "enter" may follow.
  MoveTo(child, {.at = PointF32{1, 1}});
  EXPECT_EQ(child->GetControlState(), controls::kStateRollover);
  MoveTo(parent);
  // A disabled child reports no hover, so the log ends with the one pair from before.
  child->SetDisabled(true);
  MoveTo(child);
  EXPECT_EQ(child->GetControlState(), controls::kStateDisabled);
  EXPECT_EQ(log, (Log{"enter", "leave"}));
}

TEST_F(Input, AKeyReachesEachAncestorOnceAndTabStillWorks) {
  const auto next = AddProbe(window.View(), {200, 0, 10, 10});
  next->SetWantsKeyboardFocus(true);
  child->SetWantsKeyboardFocus(true);
  for (const auto& probe : {parent, child}) {
    probe->onKey = [this, name = probe->UI_GetNodeID()](UI_Node*, const KeyboardEvent& event) {
      if (event.IsKeyDown()) log.push_back(name);
      return false;
    };
  }
  // Focus goes to the child, not to the probe that asked for it first, because the order of the
  // nodes decides.
  ASSERT_TRUE(window.View().UI_GainKeyboardFocus(FocusReason::kTabForward));
  EXPECT_TRUE(child->UI_HasKeyboardFocus());
  PressKey(Qt::Key_A);
  // Unlike a declined press, a declined key is not offered to the parent a second time.
  EXPECT_EQ(log, (Log{"parent", "child"}));
  // Both hooks decline Tab as well, which leaves it free to move the focus; focus gained in this
  // way is drawn.
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(next->UI_HasKeyboardFocus());
  EXPECT_TRUE(next->ShouldDrawFocus());
}

TEST_F(Input, AMnemonicIsTakenFromTheTextAndTriggersItsControl) {
  const struct {
    std::u16string_view source, shown;
    int location;
  } cases[] = {{u"Cut && &Paste", u"Cut & Paste", 6},
               {u"Black & White&", u"Black & White&", controls::kNoMnemonic},
               {u"&Width &X", u"Width X", 0}};
  // A doubled ampersand shows as one and marks nothing, and one before a space or at the end stays
  // as it is. The first real mark counts, by its place in the shown text: P is at 6 in "Cut &
  // Paste". Later marks are only removed.
  for (const auto& [source, shown, location] : cases) {
    EXPECT_EQ(child->UI_ProcessStringAndSetMnemonic(source), shown);
    EXPECT_EQ(child->GetMnemonicLocation(), location);
  }

  int triggered = 0;
  child->NotifyWhenChanged([&](const auto&) { ++triggered; });
  // Each call above replaced the mnemonic before it, so W from the last text is the one in force
  // and P does nothing. Once disabled, the child ignores W too, which leaves one trigger.
  PressKey(Qt::Key_P, utility::kOptionKey);
  PressKey(Qt::Key_W, utility::kOptionKey);
  child->SetDisabled(true);
  PressKey(Qt::Key_W, utility::kOptionKey);
  EXPECT_EQ(triggered, 1);
}

}  // namespace
}  // namespace qelui::ui
