/*
 * Drives dialogs and popups with real key presses, clicks and window activation, and reads the
 * outcome from a log that controls write to when they change or are pressed. The order of its
 * entries matters as much as their presence, as it shows who got an input first and who never got
 * it. RunModal blocks, so whatever should happen during it is set up beforehand in a WhenModal
 * object. Popups are owned by a node and follow the life of its window.
 */
#include <qelui/qt/Peer.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelui/ui/OS_PopupWindow.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelui/utility/MonitorInfo.h>
#include <tests/platform/qelui/ui/Probe.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

namespace qelui::ui {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelcore::utility::WeakPtr;

// Commits when Qt reports the end of editing, which a line edit does on Return and on losing the
// focus. Each commit sends a message, so an unwanted one shows up in the log.
class Field : public controls::UI_ControlView {
 public:
  Field() : UI_ControlView(qt::MakePeer<QLineEdit>) {
    qt::Connect(*this, qt::PeerOf<QLineEdit>(*this), &QLineEdit::editingFinished,
                [this] { UI_CommitEdit(); });
  }

  void UI_CommitEdit() override { SendValueChangedMessage(); }
  // Lets a test have the field keep Escape for itself, before the dialog acts on it.
  bool UI_ClaimsKey(const KeyboardEvent& event) const override {
    return claimsEscape && event.GetKeyCode() == KeyboardCode::kEscape;
  }

  bool claimsEscape = false;
};

class Dialog : public testing::Test {
 protected:
  // Adds a shown control to the panel, not to the dialog directly, so that the dialog has to deal
  // with nested controls. The name is logged each time the control reports a change.
  template <typename Control>
  boost::intrusive_ptr<Control> AddLogged(const std::string& name, float top) {
    auto control = MakeRef<Control>();
    control->UI_SetLocalRectF({0, top, 80, 20});
    control->UI_Show(true);
    control->NotifyWhenChanged([this, name](const auto&) { log.push_back(name); });
    panel->ChildPushBack(control);
    return control;
  }

  // Declared first and so destroyed last: controls that still report something while the dialog is
  // taken down find the log alive. The panel needs the dialog, so it has to follow it.
  Log log;
  boost::intrusive_ptr<UI_Dialog> dialog =
      MakeRef<UI_Dialog>(DialogOptions{.title = u"Sample", .size = {200, 100}});
  boost::intrusive_ptr<Probe> panel = AddProbe(*dialog->GetViewContainer(), {0, 0, 200, 100});
};

// Return first commits the field and then presses the button, giving "field", "ok". The repeat of
// the held key adds nothing. With the button disabled, Enter still commits the field but presses
// nothing, and the dialog stays open.
TEST_F(Dialog, ReturnCommitsTheFieldAndThenPressesANestedButtonOnce) {
  const auto field = AddLogged<Field>("field", 0);
  const auto ok = AddLogged<Probe>("ok", 30);
  dialog->SetOkButton(ok);
  dialog->UI_Show(true);
  Focus(field);

  KeyDown(Qt::Key_Return);
  KeyRepeat(Qt::Key_Return);
  KeyUp(Qt::Key_Return);
  ok->SetDisabled(true);
  PressKey(Qt::Key_Enter);
  EXPECT_EQ(log, (Log{"field", "ok", "field"}));
  EXPECT_TRUE(dialog->UI_IsOnScreen());
}

TEST_F(Dialog, GivesTheFocusToTheFirstControlInTheTabOrderUnlessOneHasIt) {
  const auto first = AddLogged<Field>("first", 0);
  const auto second = AddLogged<Field>("second", 30);
  // Before any window manager has activated the window.
  dialog->UI_Show(true);
  EXPECT_EQ(dialog->UI_GetPlatformView()->focusWidget(), first->UI_GetPlatformView());
  dialog->UI_Show(false);

  // The focus is given while the dialog is hidden. Showing it again must respect that choice and
  // not go back to the first control.
  second->UI_GainKeyboardFocus(FocusReason::kProgram);
  dialog->UI_Show(true);
  EXPECT_EQ(dialog->UI_GetPlatformView()->focusWidget(), second->UI_GetPlatformView());
}

// Escape is answered in turn by the cancel button, by a field that claims the key, and last by the
// dialog, which closes. The typed text is never committed, so "cancel" is the only entry.
TEST_F(Dialog, EscapePressesTheCancelButtonOrElseClosesWithoutCommitting) {
  const auto field = AddLogged<Field>("field", 0);
  dialog->SetCancelButton(AddLogged<Probe>("cancel", 30));
  dialog->UI_Show(true);
  Focus(field);
  Type("unfinished");
  PressKey(Qt::Key_Escape);

  dialog->SetCancelButton(nullptr);
  field->claimsEscape = true;
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(dialog->UI_IsOnScreen());
  field->claimsEscape = false;
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(dialog->UI_IsOnScreen());
  EXPECT_EQ(log, Log{"cancel"});
}

// The same dialog runs once per case and must be ready again each time. Only an explicit OK gives
// kOk. The case that deletes the window comes last, so no later run depends on a dialog that has
// lost its widget.
TEST_F(Dialog, RunsAgainAndEndsHoweverItIsClosed) {
  const struct {
    std::function<void(QWidget&)> close;
    DialogResponse response;
  } cases[] = {
      {[&](QWidget&) { dialog->DefaultCloseOk(); }, DialogResponse::kOk},
      {[&](QWidget& window) { CloseWindow(window); }, DialogResponse::kCancel},
      {[&](QWidget&) { dialog->UI_Show(false); }, DialogResponse::kCancel},
      {[&](QWidget& window) { window.hide(); }, DialogResponse::kCancel},
      {[&](QWidget& window) { delete &window; }, DialogResponse::kCancel},
  };
  for (const auto& [close, response] : cases) {
    const WhenModal script(close);
    EXPECT_EQ(dialog->RunModal(), response);
    EXPECT_FALSE(dialog->UI_IsOnScreen());
  }
}

TEST_F(Dialog, ThePostCloseCallbackMayChangeTheResponseAndReleaseTheDialog) {
  const WeakPtr watched(dialog);
  // The callback runs when the dialog is already off the screen. It drops the last strong
  // reference while RunModal is still at work, so RunModal has to keep the dialog alive until it
  // returns. The response is passed by reference: Escape sets it to cancel, and the callback's kOk
  // is what the caller gets.
  dialog->GetViewContainer()->SetPostCloseCallback([&](DialogResponse& response) {
    EXPECT_FALSE(dialog->UI_IsOnScreen());
    dialog.reset();
    response = DialogResponse::kOk;
    return true;
  });
  const WhenModal script([] { PressKey(Qt::Key_Escape); });
  EXPECT_EQ(dialog->RunModal(), DialogResponse::kOk);
  EXPECT_FALSE(watched);
}

TEST_F(Dialog, BlocksOtherWindowsAndOwnsThoseOpenedFromIt) {
  const HostWindow host;
  // The windows must lie apart, or a click meant for the host could land on the dialog.
  host.View().UI_GetPlatformView()->window()->move(600, 600);
  AddProbe(host.View(), {0, 0, 400, 300})->onMouse = [this](UI_Node*, const MouseEvent& event) {
    if (event.IsPrimaryPress()) log.push_back("host");
    return true;
  };
  UI_NodeManager& manager = UI_NodeManager::Get();
  // Pushed twice and then run, the dialog must still count once: after the run no modal window is
  // left on top, and the host takes clicks again.
  manager.PushModalWindow(dialog.get());
  manager.PushModalWindow(dialog.get());

  const WhenModal outer([&](QWidget& window) {
    Click(host.View());
    // No owner is given, so the nested dialog takes the window that is modal at that moment.
    const auto nested = MakeRef<UI_Dialog>(DialogOptions{});
    EXPECT_EQ(nested->GetOwnerWindow(), &window);
    const WhenModal inner([&] {
      EXPECT_EQ(manager.GetTopModalWindow(), nested);
      PressKey(Qt::Key_Escape);
    });
    nested->RunModal();
    EXPECT_EQ(manager.GetTopModalWindow(), dialog);
    PressKey(Qt::Key_Escape);
  });
  dialog->RunModal();
  EXPECT_EQ(manager.GetTopModalWindow(), nullptr);
  EXPECT_EQ(log, Log{});
  Click(host.View());
  EXPECT_EQ(log, Log{"host"});
}

// Both get the same request of 300 by 20. The fixed one returns to 200 by 100; the other takes the
// width and stops at its minimum height of 80. A size set by the program applies to the fixed one
// too.
TEST_F(Dialog, OnlyAResizableOneFollowsTheUserAndOnlyDownToItsMinimum) {
  const auto resizable = MakeRef<UI_Dialog>(DialogOptions{.size = {200, 100}, .resizable = true});
  resizable->SetMinimumSize({150, 80});
  for (const auto& window : {dialog, resizable}) {
    window->UI_Show(true);
    window->UI_GetPlatformView()->resize(300, 20);
  }
  ProcessEvents();
  EXPECT_EQ(dialog->GetViewContainer()->UI_GetLocalRectF(true), (RectF32{0, 0, 200, 100}));
  EXPECT_EQ(resizable->GetViewContainer()->UI_GetLocalRectF(true), (RectF32{0, 0, 300, 80}));

  dialog->SetContentSize({120, 60});
  EXPECT_EQ(dialog->UI_GetPlatformView()->size(), QSize(120, 60));
}

TEST_F(Dialog, IsCentredOverItsOwnerButStaysOnScreen) {
  const HostWindow host;
  dialog->SetOwner(&host.View());
  dialog->Position();
  EXPECT_EQ(dialog->UI_GetLocalRectF(true).Center(),
            host.View().UI_LocalToGlobalF(PointF32{200, 150}));

  // With the owner's left edge 50 short of the monitor's right edge, its centre lies 150 beyond
  // that edge, and a dialog 200 wide would begin 50 beyond it. It is moved back until the two
  // right edges meet.
  const RectI32 monitor = utility::GetMonitorRectFromRect({});
  host.Widget().move(monitor.Right() - 50, 100);
  dialog->Position();
  EXPECT_EQ(dialog->UI_GetLocalRect(true).Right(), monitor.Right());
}

// No dialog object is involved: the container sits in a plain Qt window and has to find its cancel
// button on its own.
TEST(DialogViewContainer, AnswersEscapeItselfInAHostsWindow) {
  const HostWindow host;
  const auto container = MakeRef<UI_DialogViewContainer>();
  container->UI_Show(true);
  container->UI_HostIn(&host.Widget());
  const auto cancel = AddProbe(*container, {0, 0, 10, 10});
  container->SetCancelButton(cancel);
  int presses = 0;
  cancel->NotifyWhenChanged([&](const auto&) { ++presses; });
  Focus(cancel);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(presses, 1);
}

// Closes on a press outside it, and when it is deactivated.
class Flyout : public OS_PopupWindow {
 public:
  // The filter member exists before this body runs, so outside presses are seen from the moment
  // the popup is shown. Events are processed at the end to let the activation settle before a test
  // goes on.
  explicit Flyout(const UI_Node& owner) : OS_PopupWindow(nullptr, &owner) {
    UI_SetGlobalStructureRect({500, 500, 80, 60});
    content = AddProbe(*this, {0, 0, 80, 60});
    UI_Show(true);
    UI_Activate();
    ProcessEvents();
  }

  // Returning true consumes the press, so whatever lies beneath does not get it. Presses in the
  // popup or in something it owns pass through, which keeps it open while a nested popup is used.
  bool UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& event) override {
    if (!UI_IsShown() || !event.IsPrimaryPress() || UI_ContainsOrOwns(target)) return false;
    UI_Show(false);
    return true;
  }

  boost::intrusive_ptr<Probe> content;

 private:
  void UI_ActivationChanged(Activation activation) override {
    if (activation == Activation::kDeactivated) UI_Show(false);
  }

  // Declared last, so the filter is removed before the other members and the base class are
  // destroyed.
  AddAndRemoveMouseEventFilterNode mFilter{*this};
};

TEST_F(Dialog, APopupTakesInputOverItsModalOwnerAndConsumesThePressThatClosesIt) {
  const auto logPresses = [this](const char* name) {
    return [this, name](UI_Node*, const MouseEvent& event) {
      if (event.IsPrimaryPress()) log.push_back(name);
      return true;
    };
  };
  panel->onMouse = logPresses("dialog");
  const WhenModal script([&] {
    const auto flyout = MakeRef<Flyout>(*panel);
    flyout->content->onMouse = logPresses("flyout");
    Click(flyout->content);
    // The first click on the panel closes the popup and is consumed; the second reaches the panel.
    // The log therefore holds "dialog" once.
    Click(panel);
    EXPECT_FALSE(flyout->UI_IsOnScreen());
    Click(panel);
    PressKey(Qt::Key_Escape);
  });
  dialog->RunModal();
  EXPECT_EQ(log, (Log{"flyout", "dialog"}));
}

TEST_F(Dialog, APopupStaysForItsOwnPopupsAndMenusButNotWithoutItsOwner) {
  dialog->UI_Show(true);
  const auto outer = MakeRef<Flyout>(*panel);
  const auto inner = MakeRef<Flyout>(*outer->content);
  Click(inner->content);
  QMenu menu;
  menu.addAction("Entry");
  // The menu's exec blocks as well, so the click that chooses its entry is prepared here. Neither
  // popup may take the menu for a foreign window and close.
  const WhenModal choose([](QWidget& open) { Click(open); });
  EXPECT_NE(menu.exec({100, 100}), nullptr);
  EXPECT_TRUE(outer->UI_IsOnScreen());
  EXPECT_TRUE(inner->UI_IsOnScreen());

  // Closing the dialog takes the outer popup with it, and the inner one too, which it owns only
  // through the outer.
  dialog->DefaultCloseCancel();
  EXPECT_FALSE(outer->UI_IsOnScreen());
  EXPECT_FALSE(inner->UI_IsOnScreen());
}

// This popup hides as soon as it is told of its deactivation, so that notice must be held back:
// the popup is still shown right after the dialog is activated and goes a little later. The
// pointer is placed over the dialog first and put back at the end, as the whole desktop shares it.
TEST_F(Dialog, APopupWaitsForThePressThatActivatedAnotherWindow) {
  dialog->UI_Show(true);
  const QPoint parked = QCursor::pos();
  QCursor::setPos(dialog->UI_GetPlatformView()->geometry().center());
  const auto flyout = MakeRef<Flyout>(*panel);
  Activate(dialog);
  EXPECT_TRUE(flyout->UI_IsOnScreen());
  EXPECT_TRUE(WaitUntil([&] { return !flyout->UI_IsOnScreen(); }));
  QCursor::setPos(parked);
}

TEST_F(Dialog, NestedPopupsAllCloseWhenAnotherWindowIsActivated) {
  dialog->UI_Show(true);
  const auto outer = MakeRef<Flyout>(*panel);
  const auto inner = MakeRef<Flyout>(*outer->content);
  // Opening this window activates it. Both popups must be gone at once, without a wait, although
  // only one of them can have been the active window.
  const HostWindow other;
  EXPECT_FALSE(inner->UI_IsOnScreen());
  EXPECT_FALSE(outer->UI_IsOnScreen());
}

}  // namespace
}  // namespace qelui::ui
