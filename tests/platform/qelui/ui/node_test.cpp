/*
 * Exercises listener lists, nodes, containers, tooltips, hosting in plain Qt widgets and custom
 * settings, mostly by changing one side and reading the other. Probes report sizes, mouse events,
 * timers and attachment through callbacks, while the Qt widgets behind them are read for geometry,
 * parentage and lifetime. Reference counts decide when nodes go, so many tests drop a reference at
 * an awkward moment and watch the widget through a QPointer. Errors thrown in callbacks are
 * expected as reports and must not reach the caller. Deletion may wait for the event loop, which
 * is why some checks stand on either side of a flush.
 */
#include <qelui/paint/Painter.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/CustomSettings.h>
#include <qelui/ui/UI_SubView.h>
#include <tests/platform/qelui/ui/Probe.h>
#include <tests/support/AllocationCounter.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <thread>

namespace qelui::ui {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelcore::utility::WeakPtr;

// Adding, disconnecting, throwing and destroying the list are all done from inside a delivery. The
// first Notify gives "first fourth ": the second listener is cut off before its turn and the third
// throws without stopping the fourth. The second Notify gives "fourth late ".
TEST(ListenerList, SurvivesWhatListenersDoDuringADelivery) {
  auto list = std::make_unique<ListenerList<>>();
  std::string calls;
  Connection first;
  Connection second;
  first = list->Add([&] {
    first.Disconnect();
    second.Disconnect();
    // A listener added during a delivery waits for the next one. Were it called at once, "late "
    // would stand before the second "fourth " in the result.
    list->Add([&] { calls += "late "; });
    calls += "first ";
  });
  second = list->Add([&] { calls += "second "; });
  list->Add([] { throw std::runtime_error("third failed"); });
  list->Add([&] { calls += "fourth "; });

  const ExpectedReports expected{"third failed"};
  list->Notify();
  list->Notify();
  EXPECT_EQ(calls, "first fourth fourth late ");

  // The handles of the old list outlive it here. In the new list the first listener destroys the
  // list it is called from, so Notify may touch nothing of the list afterwards and must not go on
  // to the next listener.
  list = std::make_unique<ListenerList<>>();
  list->Add([&] { list.reset(); });
  Connection orphan = list->Add([] { ADD_FAILURE() << "The list has gone."; });
  list->Notify();
  EXPECT_FALSE(orphan.IsConnected());
  // Disconnecting after the list has gone must do nothing, as the handle has no list to reach.
  orphan.Disconnect();
}

TEST(ListenerList, ScopedConnectionFreesItsListener) {
  ListenerList<> list;
  const auto held = std::make_shared<int>();
  ScopedConnection connection = list.Add([held] {});
  // One count is the local pointer and the other the copy in the listener's capture, so the count
  // shows whether the listener still exists.
  EXPECT_EQ(held.use_count(), 2);
  // Assigning an empty connection ends the old one, and the capture must be freed right then, not
  // when the list is destroyed.
  connection = {};
  EXPECT_EQ(held.use_count(), 1);
}

// One that holds more than a std::function keeps in place costs no block of its own beside its
// slot, whose blocks hold many: ten such listeners take one new block at most between them, once
// the thread has made its first. Each keeps what it changes from one call to the next.
TEST(ListenerList, KeepsAListenerInItsSlotsBlock) {
  const auto listenerFor = [](int& total) {
    return [&total, steps = std::array<int, 4>{}, count = 0](int step) mutable {
      // The result depends on state kept in the closure: steps 2 and 3 land in slots 0 and 1 and
      // give 5. If each call began from a fresh copy, count would stay 0 and the total after the
      // second call would be 3.
      steps[count++ % steps.size()] = step;
      total = steps[0] + steps[1];
    };
  };
  ListenerList<int> first;
  int firstTotal = 0;
  const Connection firstConnection = first.Add(listenerFor(firstTotal));

  std::array<ListenerList<int>, 10> lists;
  std::array<int, 10> totals{};
  std::array<Connection, 10> connections;
  // Counting starts only after the lists, totals and handles exist, so that what the loop measures
  // is the cost of Add.
  const AllocationCounter allocations;
  for (std::size_t i = 0; i != lists.size(); ++i) {
    connections[i] = lists[i].Add(listenerFor(totals[i]));
  }
  EXPECT_LE(allocations.Count(), 1u);
  for (std::size_t i = 0; i != lists.size(); ++i) {
    lists[i].Notify(2);
    lists[i].Notify(3);
    EXPECT_EQ(totals[i], 5);
  }
}

// The listener runs on after disconnecting itself, and is freed on its return although its handle
// is still held.
TEST(ListenerList, FreesAListenerThatDisconnectsItselfOnItsReturn) {
  ListenerList<int> list;
  const auto held = std::make_shared<int>(0);
  Connection self;
  // The closure refers to the handle rather than copying it, since the handle is assigned only
  // after Add has returned. It still reads its captured pointer after disconnecting, so it must
  // not be freed before it returns.
  self = list.Add([held, &self](int step) {
    self.Disconnect();
    *held += step;
  });
  list.Notify(2);
  list.Notify(3);
  // Only the step of 2 arrives; the second Notify finds no listener. The count of 1 then shows
  // that the capture has been freed while the handle is still in scope.
  EXPECT_EQ(*held, 2);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_FALSE(self.IsConnected());
}

// The node keeps fractions that its widget cannot. The first call changes the size and is reported
// once; the second only moves the node, so no second area is recorded. The widget gets whole
// pixels: 0.5 becomes 1, 3.25 becomes 3 and 120.4 becomes 120.
TEST(Node, KeepsItsFrameExactlyAndHearsOfANewSizeAtOnce) {
  const auto parent = MakeRef<UI_SubView>();
  const auto probe = AddProbe(*parent, {});
  std::vector<RectF32> areas;
  probe->onSize = [&](const RectF32& area) { areas.push_back(area); };

  probe->UI_SetLocalRectF({10.7F, 3.25F, 120.4F, 20});
  probe->UI_SetLocalRectF({0.5F, 3.25F, 120.4F, 20});
  EXPECT_EQ(probe->UI_GetLocalRectF(true), (RectF32{0.5F, 3.25F, 120.4F, 20}));
  // With true the frame is given in the parent's coordinates, with false as the node's own area,
  // which starts at 0, 0. The size callback uses the latter form.
  EXPECT_EQ(probe->UI_GetLocalRectF(false), (RectF32{0, 0, 120.4F, 20}));
  EXPECT_EQ(areas, (std::vector<RectF32>{{0, 0, 120.4F, 20}}));
  EXPECT_EQ(probe->UI_GetPlatformView()->geometry(), QRect(1, 3, 120, 20));
}

// Nodes come from blocks; a host's control of a stricter alignment than theirs from the heap.
TEST(Node, AControlOfAStricterAlignmentComesAlignedAndGoesCleanly) {
  struct alignas(64) Aligned : Probe {
    std::array<std::byte, 64> line{};
  };
  std::vector<UI_NodeSharedPtr> nodes;
  for (int i = 0; i != 40; ++i) {
    const auto node = MakeRef<Aligned>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node.get()) % 64, 0u);
    // Keeping every node alive prevents an address from being used again, so the 40 aligned nodes
    // are checked at 40 different places. Plain probes made in between mix both kinds of memory,
    // and clearing the vector must give each piece back to where it came from.
    nodes.push_back(node);
    nodes.push_back(MakeRef<Probe>());
  }
  nodes.clear();
}

// No result is compared: the test passes if neither a click nor a drawing fails with such numbers.
// Each value serves as position, size and scale, and its negation brings in minus infinity and a
// large positive size as well.
TEST(Node, TakesAnyFrameAndAnyScale) {
  using Limits = std::numeric_limits<float>;
  const HostWindow window;
  const auto probe = AddProbe(window.View(), {});
  for (const float value : {Limits::quiet_NaN(), Limits::infinity(), -1e30F, -1.0F, 0.0F}) {
    probe->UI_SetLocalRectF({value, 0, 10, value});
    probe->UI_SetLocalRectF({-value, value, value, -value});
    probe->UI_SetMatrix({.scale = {value, value}});
    Click(window.View());
    Screenshot(window.View());
  }
}

// A node's scale applies to its own size and to everything inside it, but not to its own position.
// The outer widget stays at 10, 10 and grows from 50 to 100; the inner one goes from 5 to 10 in
// position and from 10 to 20 in size.
TEST(Node, ScaleMagnifiesPeersAndPointerPositions) {
  const HostWindow window;
  const auto outer = AddProbe(window.View(), {10, 10, 50, 50});
  const auto inner = AddProbe(*outer, {5, 5, 10, 10});
  outer->UI_SetMatrix({.scale = {2, 2}});
  EXPECT_EQ(outer->UI_GetPlatformView()->geometry(), QRect(10, 10, 100, 100));
  EXPECT_EQ(inner->UI_GetPlatformView()->geometry(), QRect(10, 10, 20, 20));
  // From the inside out: 1 + 5 = 6 in the outer node, doubled to 12, plus its position of 10 gives
  // 22.
  EXPECT_EQ(inner->UI_GetSelfToSpecificParentMatrix(&window.View()).Map(PointF32{1, 1}),
            (PointF32{22, 22}));

  PointF32 pressed;
  inner->onMouse = [&](UI_Node*, const MouseEvent& event) {
    pressed = event.GetPosition();
    return true;
  };
  // The click is given in the widget's magnified pixels and the node hears of it in its own units,
  // so 18, 4 arrives as 9, 2.
  Click(inner, {.at = PointF32{18, 4}});
  EXPECT_EQ(pressed, (PointF32{9, 2}));
}

// Distances come from the frames as they were at 100 by 100. At 140 by 120 the bar keeps 10 on the
// left and right, so its width is 120, and 10 below, so its top is 120 - 10 - 10 = 100. The
// badge's centre moves from 50 to 70, so its left edge is at 65, and its top stays at 5.
TEST(Node, BoundChildrenFollowTheirParent) {
  const auto parent = MakeRef<UI_SubView>();
  parent->UI_SetLocalRectF({0, 0, 100, 100});
  parent->UI_SetLayoutsChildren(true);
  const auto bar = AddProbe(*parent, {10, 80, 80, 10});
  bar->UI_SetLayoutBinding(kBindLeft | kBindRight | kBindBottom);
  const auto badge = AddProbe(*parent, {45, 5, 10, 10});
  badge->UI_SetLayoutBinding(kCenterHorizontal);

  parent->UI_SetLocalRectF({0, 0, 140, 120});
  EXPECT_EQ(bar->UI_GetLocalRectF(true), (RectF32{10, 100, 120, 10}));
  EXPECT_EQ(badge->UI_GetLocalRectF(true), (RectF32{65, 5, 10, 10}));
}

// Qt opens a widget without a parent as a window of its own when it is shown. Showing a node
// without a parent must therefore only be remembered: it appears once a shown container adopts it
// and goes again on removal.
TEST(Node, NeverBecomesAWindowByItself) {
  const HostWindow window;
  const auto probe = MakeRef<Probe>();
  probe->UI_SetLocalRectF({0, 0, 10, 10});
  probe->UI_Show(true);
  EXPECT_FALSE(probe->UI_IsOnScreen());
  window.View().ChildPushBack(probe);
  EXPECT_TRUE(probe->UI_IsOnScreen());
  window.View().ChildRemove(probe);
  EXPECT_FALSE(probe->UI_IsOnScreen());
}

// Moving a child takes its whole subtree along, so the grandchild hears of it too, first as
// detached and then as attached.
TEST(Container, MovesChildrenAndLetsThemOutliveIt) {
  std::vector<NodeChange> changes;
  auto first = MakeRef<UI_SubView>();
  auto second = MakeRef<UI_SubView>();
  const auto child = AddProbe(*first, {});
  const auto grandchild = AddProbe(*child, {});
  grandchild->onChange = [&](NodeChange change) { changes.push_back(change); };

  second->ChildPushBack(child);
  EXPECT_EQ(first->ChildCount(), 0U);
  EXPECT_EQ(grandchild->UI_GetRootNode(), second);
  EXPECT_EQ(changes, (std::vector{NodeChange::kDetached, NodeChange::kAttached}));
  {
    // By now the second view is an ancestor of the grandchild. Adopting it there would close a
    // circle of parents, so the call must be refused with a report and leave the tree as it was.
    const ExpectedReports expected{"adoptable"};
    grandchild->ChildPushBack(second);
  }

  const QPointer<QWidget> peer = child->UI_GetPlatformView();
  const QPointer<QWidget> parentPeer = second->UI_GetPlatformView();
  // Qt deletes child widgets together with their parent. The child is still referenced here, so
  // its widget has to be taken out of the container's widget before that one is destroyed.
  second.reset();
  ProcessEvents();
  EXPECT_FALSE(parentPeer);
  EXPECT_TRUE(peer);
  EXPECT_EQ(child->UI_GetParentNode(), nullptr);
}

// A node made in a creation scope has its widget in the container from the start, hidden until
// the container adopts it. Another container may still adopt it, and takes the widget along.
TEST(Container, MakesTheWidgetsOfNewNodesInsideTheContainerThatWillAdoptThem) {
  const HostWindow window;
  const auto panel = MakeRef<UI_SubView>();
  panel->UI_SetLocalRectF({0, 0, 50, 50});
  panel->UI_Show(true);
  boost::intrusive_ptr<Probe> adopted;
  boost::intrusive_ptr<Probe> stray;
  boost::intrusive_ptr<Probe> moved;
  {
    const UI_Container::CreationScope creation(panel.get());
    adopted = MakeRef<Probe>();
    stray = MakeRef<Probe>();
    moved = MakeRef<Probe>();
  }
  // The scope ended with the braces, so this node's widget has no parent, unlike the three made
  // within it.
  const auto made = MakeRef<Probe>();
  QWidget* const area = panel->UI_GetPlatformView();
  for (const auto& probe : {adopted, stray, moved}) {
    EXPECT_EQ(probe->UI_GetPlatformView()->parentWidget(), area);
    probe->UI_SetLocalRectF({0, 0, 10, 10});
    probe->UI_Show(true);
  }
  EXPECT_EQ(made->UI_GetPlatformView()->parentWidget(), nullptr);

  panel->ChildPushBack(adopted);
  window.View().ChildPushBack(panel);
  window.View().ChildPushBack(moved);
  EXPECT_TRUE(adopted->UI_IsOnScreen());
  EXPECT_EQ(adopted->UI_GetPlatformView()->parentWidget(), area);
  EXPECT_FALSE(stray->UI_IsOnScreen()) << "shown with a parent that never adopted it";
  EXPECT_TRUE(moved->UI_IsOnScreen());
  EXPECT_EQ(moved->UI_GetPlatformView()->parentWidget(), window.View().UI_GetPlatformView());

  // A host may put the widget elsewhere through Qt alone. Qt hides a widget when its parent is
  // set, so the node has to be shown again, and now a parent widget that belongs to no node is
  // enough for it to appear.
  QWidget host(&window.Widget());
  host.show();
  stray->UI_GetPlatformView()->setParent(&host);
  stray->UI_Show(true);
  EXPECT_TRUE(stray->UI_IsOnScreen()) << "in a host's widget";
}

// The two inner probes share one place, 20 to 40 in window coordinates, and the one added later
// lies on top. Hiding it uncovers the other; 90, 90 is in the panel but in neither child, and 5, 5
// misses the panel, which gives null.
TEST(Container, FindsTheInnermostShownChild) {
  const HostWindow window;
  const auto panel = AddProbe(window.View(), {10, 10, 100, 100});
  const auto below = AddProbe(*panel, {10, 10, 20, 20});
  const auto above = AddProbe(*panel, {10, 10, 20, 20});
  EXPECT_EQ(window.View().GetChildHit({25, 25}), above);
  above->UI_Show(false);
  EXPECT_EQ(window.View().GetChildHit({25, 25}), below);
  EXPECT_EQ(window.View().GetChildHit({90, 90}), panel);
  EXPECT_EQ(window.View().GetChildHit({5, 5}), nullptr);
}

// The order is inside, disabled, hidden, next. The panel passes the focus on although a descendant
// holds it, and the search skips everything within the panel as well as controls that are disabled
// or hidden.
TEST(Node, PassesTheFocusOnToTheNextControlThatCanTakeIt) {
  const HostWindow window;
  const auto panel = AddProbe(window.View(), {0, 0, 100, 20});
  const auto inside = AddProbe(*panel, {0, 0, 20, 20});
  const auto disabled = AddProbe(window.View(), {0, 30, 20, 20});
  const auto hidden = AddProbe(window.View(), {0, 60, 20, 20});
  const auto next = AddProbe(window.View(), {0, 90, 20, 20});
  for (const auto& control : {inside, disabled, hidden, next}) {
    control->SetWantsKeyboardFocus(true);
  }
  disabled->SetDisabled(true);
  hidden->UI_Show(false);

  ASSERT_TRUE(inside->UI_GainKeyboardFocus(FocusReason::kProgram));
  panel->UI_PassKeyboardFocusOn();
  EXPECT_TRUE(next->UI_HasKeyboardFocus());
  next->UI_PassKeyboardFocusOn();
  EXPECT_TRUE(inside->UI_HasKeyboardFocus()) << "The order of the Tab key goes round.";

  // Only the control inside the panel could still take the focus, and the panel is passing it on
  // from there. The focus is then cleared rather than left where it was.
  next->SetDisabled(true);
  panel->UI_PassKeyboardFocusOn();
  EXPECT_EQ(QApplication::focusWidget(), nullptr) << "With nowhere to go, the focus goes.";
}

// A control counts as disabled through its own flag or through its parent. Clearing its own flag
// under a disabled parent changes nothing yet; enabling the parent does, and the callback must run
// then, as nothing else clears the label's own flag.
TEST(Node, ALabelThatFollowsItsControlComesBackWithTheirParent) {
  const auto parent = MakeRef<UI_SubView>();
  const auto label = AddProbe(*parent, {});
  const auto control = AddProbe(*parent, {});
  control->UI_InstallDisabledStateChangedNotifyFunction(
      [&] { label->SetDisabled(control->IsDisabled()); });

  control->SetDisabled(true);
  EXPECT_TRUE(label->IsDisabled());
  parent->UI_SetDisabled(true);
  control->SetDisabled(false);
  EXPECT_TRUE(control->IsDisabled());
  parent->UI_SetDisabled(false);
  EXPECT_FALSE(label->IsDisabled());
}

TEST(Node, TimersFireOnceAndNotAfterTheNodeHasGone) {
  auto probe = MakeRef<Probe>();
  std::vector<TimerID> fired;
  // Timer 3 installs another that is due at once and then drops the last reference, so timer 4
  // must die with the node. The release comes last because this closure is held by the node
  // itself.
  probe->onTimer = [&](TimerID id) {
    fired.push_back(id);
    if (id == 3) {
      probe->UI_InstallTimer(0, 4);
      probe.reset();
    }
  };
  probe->UI_InstallTimer(60, 1);
  // Installing an ID again replaces its earlier timer: 1 fires once, without the wait of 60. Timer
  // 2 is removed before it is due.
  probe->UI_InstallTimer(0, 1);
  probe->UI_InstallTimer(0, 2);
  probe->UI_RemoveTimer(2);
  probe->UI_InstallTimer(0.01F, 3);
  ASSERT_TRUE(WaitUntil([&] { return !probe; }));
  ProcessEvents();
  EXPECT_EQ(fired, (std::vector<TimerID>{1, 3}));
}

TEST(Node, TakesItsWidgetAlongUnlessQtHasTheWidgetInHand) {
  auto probe = MakeRef<Probe>();
  QPointer<QWidget> peer = probe->UI_GetPlatformView();
  probe.reset();
  EXPECT_FALSE(peer);

  probe = MakeRef<Probe>();
  peer = probe->UI_GetPlatformView();
  {
    // While a handling scope is open, Qt may still be working with the widget, so releasing the
    // node only hides it and leaves the deletion to be done later. Without a scope, as above, the
    // widget goes at once.
    const qt::PeerBase::HandlingScope handling;
    probe.reset();
  }
  ASSERT_TRUE(peer);
  EXPECT_TRUE(peer->isHidden());
  FlushDeferredDeletes();
  EXPECT_FALSE(peer);
}

// Widgets may only be touched on the UI thread. The last release happens on another one, so the
// destruction is passed over and waits for the UI thread's events; a flush of deferred deletes
// alone does not bring it about.
TEST(Node, IsDestroyedOnTheUIThread) {
  auto probe = MakeRef<Probe>();
  const QPointer<QWidget> peer = probe->UI_GetPlatformView();
  std::thread([&] { probe.reset(); }).join();
  FlushDeferredDeletes();
  EXPECT_TRUE(peer);
  ProcessEvents();
  EXPECT_FALSE(peer);
}

TEST(Node, DrawsUnderAndOverItsStockWidget) {
  // Green is painted before the base class draws the button and red after it. The exception comes
  // last, so the test also shows that what was painted before a failure is kept.
  struct Marked : controls::UI_ControlView {
    Marked() : UI_ControlView(qt::MakePeer<QPushButton>) {}
    void UI_Draw(paint::Painter* painter) const override {
      painter->GetSurface().FillRect(UI_GetLocalRectF(false), {0, 1, 0, 1});
      UI_ControlView::UI_Draw(painter);
      painter->GetSurface().FillRect({10, 10, 4, 4}, {1, 0, 0, 1});
      throw std::runtime_error("drawing failed");
    }
  };
  const ExpectedReports expected{"drawing failed"};
  HostWindow window;
  const QImage image = Screenshot(window.Add(MakeRef<Marked>(), {0, 0, 80, 30}));
  // Takes a position in the widget's units to a pixel of the image: at a device pixel ratio of 2,
  // 11.5 becomes 23.
  const auto at = [&](double x, double y) {
    return image.pixelColor((QPointF(x, y) * image.devicePixelRatio()).toPoint());
  };
  EXPECT_EQ(at(11.5, 11.5), Qt::red);
  // The button covers the middle of the green area, which shows that the first fill lies under it.
  EXPECT_NE(at(40.5, 15.5), Qt::green);
}

// A node without a text of its own shows its parent's. Markup and the %1 must come back unchanged,
// even with a number passed beside the text, and a disabled node still has its tooltip. While the
// suspending object lives, no text is given.
TEST(ToolTip, IsPlainTextAndFallsToTheParent) {
  const HostWindow window;
  const auto parent = AddProbe(window.View(), {0, 0, 100, 100});
  const auto child = AddProbe(*parent, {0, 0, 20, 20});
  EXPECT_EQ(ToolTipOf(child), "");

  parent->UI_SetToolTip(u"<b>1 & 2</b>");
  EXPECT_EQ(ToolTipOf(child), "<b>1 & 2</b>");
  child->UI_SetToolTip(u"Wraps at %1 <i>and</i> stays plain", 40);
  child->SetDisabled(true);
  EXPECT_EQ(ToolTipOf(child), "Wraps at %1 <i>and</i> stays plain");

  const UI_SuspendToolTips suspended;
  EXPECT_EQ(ToolTipOf(child), "");
}

// Size goes both ways: the view's frame sets the host's first size, and later the host's layout
// sets the view's frame. The margins are cleared so that both sizes are equal.
TEST(Hosting, TheFrameFollowsTheHostsLayout) {
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  layout->setContentsMargins({});
  const auto view = MakeRef<Probe>();
  view->UI_SetLocalRectF({0, 0, 240, 130});
  RectF32 area;
  view->onSize = [&](const RectF32& changed) { area = changed; };
  layout->addWidget(view->UI_GetPlatformView());
  host.show();
  EXPECT_EQ(host.size(), QSize(240, 130));

  // A window system may take a moment to grant the size.
  host.resize(300, 200);
  EXPECT_TRUE(WaitUntil([&] { return host.size() == QSize(300, 200); }));
  ProcessEvents();
  EXPECT_EQ(area, (RectF32{0, 0, 300, 200}));
}

TEST(Hosting, AViewMayReleaseItselfWhenTheHostDisposesOfIt) {
  // The canvas holds the only strong reference to itself, hence the bare new below. Dropping it in
  // the event destroys the object within its own member function, so nothing of it may be used
  // afterwards.
  struct Canvas : OS_ViewContainer {
    void UI_HandlePlatformViewDisposedEvent() override { self.reset(); }
    UI_NodeSharedPtr self{this};
  };
  auto host = std::make_unique<QWidget>();
  const WeakPtr canvas(new Canvas);
  const auto child = AddProbe(*canvas.Get(), {0, 0, 10, 10}, "kept");
  canvas.Get()->UI_HostIn(host.get());
  host.reset();
  EXPECT_FALSE(canvas);
  // The child is still referenced by the test and must survive both the canvas and the host's
  // widget.
  EXPECT_EQ(child->UI_GetNodeID(), "kept");
}

TEST(Hosting, APressReachesTheHostOnlyWhereTheViewLetsItPass) {
  struct Host : QWidget {
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    int presses = 0;
  };
  struct Canvas : OS_ViewContainer {
    // Presses right of 50 go through to the host: the click at 10 stays with the canvas, the one
    // at 60 is counted.
    bool UI_WantsToLetMouseDownPassThroughAtPoint(PointF32 point) const override {
      return point.x > 50;
    }
  };
  Host host;
  const auto canvas = MakeRef<Canvas>();
  canvas->UI_SetLocalRectF({0, 0, 100, 100});
  canvas->UI_Show(true);
  canvas->UI_HostIn(&host);
  host.show();
  Click(canvas, {.at = PointF32{10, 10}});
  EXPECT_EQ(host.presses, 0);
  Click(canvas, {.at = PointF32{60, 10}});
  EXPECT_EQ(host.presses, 1);
}

// Without a manager, or without a value for the name, the answer is false. A value of another type
// is not converted: the integer 1 throws instead of counting as true.
TEST(CustomSettings, AreOffUnlessSetToTrue) {
  EXPECT_FALSE(IsCustomSettingOn("compact"));
  SetCustomSettingsManager(std::make_shared<CustomSettingsManager>());
  EXPECT_FALSE(IsCustomSettingOn("compact"));
  GetCustomSettingsManager()->SetValue("compact", true);
  EXPECT_TRUE(IsCustomSettingOn("compact"));
  GetCustomSettingsManager()->SetValue("compact", 1);
  EXPECT_THROW(IsCustomSettingOn("compact"), std::bad_any_cast);
  // The manager is shared by the whole process, so it is taken out again; the first check above
  // relies on there being none.
  SetCustomSettingsManager(nullptr);
}

}  // namespace
}  // namespace qelui::ui
