/*
 * Runs one set of promises against any control that is described by a ControlCase.
 * RegisterControlCase registers a test for each promise that applies to the entry, and each test
 * builds its own fixture: SetUp makes the control, places it and starts to listen, TestBody runs
 * the chosen check, and TearDown releases everything and looks for leaked widgets. The listeners
 * count messages, changes and finished edits, and the checks compare these counts. A check can
 * also set mOnEdit to act from inside a notification.
 */
#include <tests/support/ui/ControlContract.h>

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/UI_Dialog.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace test_support {
namespace {

using namespace qelui;
using namespace qelui::controls;
using qelcore::utility::MakeRef;
using qelcore::utility::WeakPtr;
using Case = ControlCase<UI_ControlView>;

// How much of the picture is in the colour that MarkText gives to text.
double MarkedInk(const QImage& image) {
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Magenta has full red and blue and no green, so a pure pixel adds min(255, 255) - 0 = 255.
      // White, black and grey add 0, and an edge pixel blended with white, such as (255, 128,
      // 255), adds 127. Smoothed edges thus count in proportion.
      ink += std::max(std::min(qRed(pixel), qBlue(pixel)) - qGreen(pixel), 0);
    }
  }
  return ink;
}

[[nodiscard]] auto MarkText() {
  QPalette palette = QApplication::palette();
  // The guard holds a copy of the palette from before the loop changes it. The caller must keep
  // the guard for as long as the colours are needed.
  auto restore = qScopeGuard([palette] { QApplication::setPalette(palette); });
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::Link, QPalette::HighlightedText}) {
    palette.setColor(role, Qt::magenta);
  }
  QApplication::setPalette(palette);
  ProcessEvents();
  return restore;
}

// The control lies in a panel in a host's window, after another control that has the focus.
class ControlContract : public testing::Test {
 public:
  using Check = void (ControlContract::*)();

  ControlContract(Case entry, Check check) : mCase(std::move(entry)), mCheck(check) {}

  void ProgramIsSilent() {
    Focus(mControl);
    if (mCase.set) mCase.set(*mControl);
    SetFrame(mControl->UI_GetLocalRectF(true).Inset(-2));
    mControl->SetDisabled(true);
    mControl->SetDisabled(false);
    Focus(mControl);
    mControl->UI_Show(false);
    mControl->UI_Show(true);
    Focus(mControl);
    // The release is part of the check: a message sent while the control goes away, or from an
    // event still waiting, counts too.
    ReleaseAll();
    ProcessEvents();
    EXPECT_EQ(mMessages, 0);
  }

  void EditNotifiesOnce() {
    mCase.edit(*mControl);
    EXPECT_EQ(Edits(), 1);
  }

  void WorksInNestedModalLoops() {
    const auto outer = MakeRef<ui::UI_Dialog>(ui::DialogOptions{});
    const auto inner = MakeRef<ui::UI_Dialog>(ui::DialogOptions{.size = {500, 400}});
    inner->GetViewContainer()->ChildPushBack(mPanel);
    // Both WhenModal objects must exist before the matching RunModal, which returns only once its
    // dialog has closed. The outer loop starts the inner one, the edit happens there, then the
    // inner dialog closes and after it the outer one.
    const WhenModal inOuter([&] {
      const WhenModal inInner([&] {
        mCase.edit(*mControl);
        inner->DefaultCloseOk();
      });
      inner->RunModal();
      outer->DefaultCloseOk();
    });
    outer->RunModal();
    EXPECT_EQ(Edits(), 1);
  }

  void ListenerMayThrow() {
    // The exception must neither escape from the edit nor vanish: this scope fails the test unless
    // a report with its text arrives.
    const ExpectedReports expected{"listener failed"};
    mOnEdit = [] { throw std::runtime_error("listener failed"); };
    mCase.edit(*mControl);
    EXPECT_TRUE(mControl->UI_IsOnScreen());
  }

  void ListenerMayReleaseControlAndParent() {
    const WeakPtr control(mControl);
    mOnEdit = [this] { ReleaseAll(); };
    mCase.edit(*mControl);
    ProcessEvents();
    EXPECT_EQ(Edits(), 1);
    // The fixture has dropped its own references inside the notification, so the weak pointer is
    // empty only if nothing else still holds the control.
    EXPECT_FALSE(control);
  }

  void QtParentMayDieFirst() {
    Focus(mControl);
    mWindow->DestroyWidget();
    // The fixture still holds the control, so from here on each call must work, without a message,
    // although the window's widget has been destroyed.
    if (mCase.set) mCase.set(*mControl);
    ui::LayoutExtents extents;
    mControl->DoMeasure(extents);
    SetFrame({1, 2, 30, 40});
    mControl->UI_Show(true);
    mControl->SetDisabled(true);
    EXPECT_FALSE(mControl->UI_IsOnScreen());
    EXPECT_EQ(mMessages, 0);
  }

  void DisabledTakesNoInput() {
    mControl->SetDisabled(true);
    mCase.edit(*mControl);
    // The focus starts on the other control in the window, and Tab must not bring it here.
    PressKey(Qt::Key_Tab);
    EXPECT_FALSE(mControl->UI_HasKeyboardFocus());
    EXPECT_FALSE(mControl->UI_GainKeyboardFocus(ui::FocusReason::kProgram));
    EXPECT_EQ(mMessages, 0);
  }

  void IsAccessible() {
    const auto* accessible = QAccessible::queryAccessibleInterface(mControl->UI_GetPlatformView());
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    EXPECT_NE(accessible->role(), QAccessible::NoRole);
    // Client is the role that Qt's QAccessibleWidget has by default, so finding it means that no
    // fitting role was chosen.
    EXPECT_NE(accessible->role(), QAccessible::Client);
  }

  void WorksByKeyboard() {
    // A single Tab from the first control must reach this one.
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(mControl->UI_HasKeyboardFocus());
    mCase.editByKeyboard();
    EXPECT_EQ(Edits(), 1);
  }

  void KeyboardListenerMayReleaseControlAndParent() {
    const WeakPtr control(mControl);
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(mControl->UI_HasKeyboardFocus());
    mOnEdit = [this] { ReleaseAll(); };
    mCase.editByKeyboard();
    ProcessEvents();
    EXPECT_EQ(Edits(), 1);
    EXPECT_FALSE(control);
    // The window goes on taking keys.
    PressKey(Qt::Key_Tab);
  }

  // Given more room, a text that was whole does not grow.
  void TextIsUnclipped() {
    const auto marked = MarkText();
    const double measured = MarkedInk(Screenshot(mControl));
    const RectF32 frame = mControl->UI_GetLocalRectF(true);
    mControl->UI_SetLocalRectF({frame.x, frame.y, frame.width + 60, frame.height + 10});
    const double roomy = MarkedInk(Screenshot(mControl));
    // Without this, a control that draws no marked text would pass the next line with 0 >= 0.
    EXPECT_GT(measured, 0);
    // Leaves 1.5 percent for differences in drawing: with 1000 measured, a roomy 1015 passes
    // (999.8) and 1020 fails (1004.7).
    EXPECT_GE(measured, roomy * 0.985);
  }

 private:
  void SetUp() override {
    ProcessEvents();
    // Counted before the window exists, so that TearDown's comparison covers all that the test
    // creates.
    mWidgetsBefore = QApplication::allWidgets().size();
    mWindow.emplace(PointI32{500, 400});
    const auto first = mWindow->Add(MakeRef<UI_ControlView>(), {0, 0, 5, 5});
    first->SetWantsKeyboardFocus(true);
    mPanel = mWindow->Add(MakeRef<ui::UI_SubView>(), {5, 5, 490, 390});

    mControl = mCase.make();
    if (mCase.size) {
      mWindow->Add(mControl, {10, 10, mCase.size->x, mCase.size->y});
    } else {
      mWindow->Add(mControl);
    }
    mPanel->ChildPushBack(mControl);
    Focus(first);
    // Comes last, so that messages sent while the control is being placed are not counted.
    Listen();
  }

  void TestBody() override { (this->*mCheck)(); }

  void TearDown() override {
    ReleaseAll();
    mWindow.reset();
    ProcessEvents();
    EXPECT_LE(QApplication::allWidgets().size(), mWidgetsBefore) << "A widget has leaked.";
  }

  // A control that reports its frames is still silent about all else.
  void SetFrame(const RectF32& frame) {
    const int messages = mMessages, changes = mChanges, finishes = mFinishes;
    mControl->UI_SetLocalRectF(frame);
    if (!mCase.reportsFrames) return;
    mMessages = messages;
    mChanges = changes;
    mFinishes = finishes;
  }

  void Listen() {
    mControl->NotifyWhenChanged([this](const UI_ControlMessage& message) {
      ++mMessages;
      // A listener may have called ReleaseAll during this same edit, which leaves mControl null
      // while a further message can still arrive.
      if (mControl) {
        EXPECT_EQ(message.GetControl(), mControl);
      }
      Edited(mChanges);
    });
    if (auto* interactive = dynamic_cast<UI_InteractiveControlView*>(mControl.get())) {
      interactive->NotifyWhenChangedInteractively([this](const auto& message) {
        ++mMessages;
        // Every interactive message spoils the silence that some checks demand, but only the
        // finishing one counts as an edit.
        if (message.GetChangeMessage() == InteractiveChange::kFinish) Edited(mFinishes);
      });
    }
  }

  void Edited(int& count) {
    // Counts first, so that the edit is on record even if mOnEdit throws.
    ++count;
    if (mOnEdit) mOnEdit();
  }

  // A control may report an edit in either way, or in both.
  int Edits() const { return std::max(mChanges, mFinishes); }

  // May run twice in one test, from a listener and again from TearDown. The panel and control are
  // reset separately because a check may have moved them out of the window.
  void ReleaseAll() {
    if (mWindow) mWindow->View().DeleteChildren();
    mPanel.reset();
    mControl.reset();
  }

  Case mCase;
  Check mCheck;
  std::optional<HostWindow> mWindow;
  ui::UI_SubViewSharedPtr mPanel;
  UI_ControlViewSharedPtr mControl;
  std::function<void()> mOnEdit;
  qsizetype mWidgetsBefore = 0;
  int mMessages = 0;
  int mChanges = 0;
  int mFinishes = 0;
};

}  // namespace

void RegisterControlCase(Case entry) {
  const auto add = [&](bool applies, const char* name, ControlContract::Check check) {
    if (!applies) return;
    // The factory copies the entry and the check, since it runs long after this function has
    // returned.
    testing::RegisterTest(("ControlContract_" + entry.name).c_str(), name, nullptr, nullptr,
                          __FILE__, __LINE__, [=] { return new ControlContract(entry, check); });
  };
  // An entry with only a name and a maker gets 3 tests, and one with everything filled in gets 11.
  // Calling an empty std::function would throw, so the checks that need an action are left out
  // when it is missing.
  const bool editable = entry.edit != nullptr;
  add(true, "ProgramIsSilent", &ControlContract::ProgramIsSilent);
  add(true, "QtParentMayDieFirst", &ControlContract::QtParentMayDieFirst);
  add(true, "IsAccessible", &ControlContract::IsAccessible);
  add(editable, "EditNotifiesOnce", &ControlContract::EditNotifiesOnce);
  add(editable, "WorksInNestedModalLoops", &ControlContract::WorksInNestedModalLoops);
  add(editable, "ListenerMayThrow", &ControlContract::ListenerMayThrow);
  add(editable, "ListenerMayReleaseControlAndParent",
      &ControlContract::ListenerMayReleaseControlAndParent);
  add(editable, "DisabledTakesNoInput", &ControlContract::DisabledTakesNoInput);
  add(entry.editByKeyboard != nullptr, "WorksByKeyboard", &ControlContract::WorksByKeyboard);
  add(entry.editByKeyboard != nullptr, "KeyboardListenerMayReleaseControlAndParent",
      &ControlContract::KeyboardListenerMayReleaseControlAndParent);
  add(entry.showsText, "TextIsUnclipped", &ControlContract::TextIsUnclipped);
}

}  // namespace test_support
