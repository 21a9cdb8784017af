/*
 * Drives a tool stack, a button that stands for several tools, with simulated mouse and keyboard
 * input in a host window. The fixture builds the stack from item dictionaries, places it and
 * records what it reports: the modifier keys of each change message, and the name and value of
 * each action it runs. The tests keep two states apart: which tool is selected, and whether the
 * button is on, which depends on the tool name last passed to Update as well as on presses.
 * Helpers for the flyout menu must be set up before the input that opens it.
 */
#include <qelui/ui/UI_NodeManager.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/controls/UI_ToolStack.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <qelvesklumo/library/values/bad_cast.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using namespace tamrel::literals;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::RectF32;
using qelui::utility::kCommandKey;
using qelui::utility::kControlKey;
using qelui::utility::kOptionKey;
using qelui::utility::kShiftKey;
using tamrel::any_regular_t;
using tamrel::array_t;
using tamrel::dictionary_t;
using tamrel::string_t;

// The test resources have the vector icons "link" and "menu".
const array_t kBrushes{
    dictionary_t{{"name"_name, string_t("Brush")},
                 {"image"_name, dictionary_t{{"normal"_name, string_t("link")}}},
                 {"shortcut_key"_name, string_t("b")},
                 {"action"_name, "paint"_name},
                 {"value"_name, 1.0}},
    dictionary_t{{"name"_name, string_t("Smudge")},
                 {"alt"_name, string_t("Smudge tool")},
                 {"image"_name, dictionary_t{{"normal"_name, string_t("menu")},
                                             {"rollover"_name, string_t("link")}}},
                 {"shortcut_key"_name, string_t("B")},
                 {"action"_name, "run"_name},
                 {"value"_name, 3.0}},
    dictionary_t{{"name"_name, string_t("Eraser")}},
};

// The stack is handed only the address of the cache, so the cache is static and outlives the
// stacks that the tests make and release.
UI_ToolStackSharedPtr MakeStack(const array_t& items = kBrushes) {
  static const qelui::utility::PainterImageResourceCache cache;
  auto stack = MakeRef<UI_ToolStack>();
  stack->SetImageResourceCache(&cache);
  stack->SetMenuItems(items);
  return stack;
}

// The initialiser makes the call, so the contract is joined before any test runs. kBrushes is
// defined above and is therefore ready even if make is called at once. Brush is the tool selected
// at the start, which is why updating to that name turns the stack on.
const bool kToolStackContract = JoinControlContract<UI_ToolStack>({
    .name = "ToolStack",
    .make = [] { return MakeStack(); },
    .set = [](UI_ToolStack& stack) { stack.Update("Brush"); },
    .edit = [](UI_ToolStack& stack) { Click(stack); },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
});

// Change messages and actions go to separate lists, so the size of mChanges is the number of
// messages sent, whatever tools were run.
class ToolStacks : public testing::Test {
 protected:
  // The rectangle starts at 40,40 and is 28 wide and high, so its centre is 54,54, the point at
  // which later releases on the whole view are aimed.
  UI_ToolStackSharedPtr Show(const array_t& items = kBrushes) {
    auto stack = MakeStack(items);
    stack->NotifyWhenChanged([this](const qelui::controls::UI_ControlMessage& message) {
      mChanges.push_back(message.GetModKeys());
    });
    stack->SetActionHandler([this](tamrel::name_t action, const any_regular_t& value) {
      mActions.emplace_back(action, value);
    });
    return mWindow.Add(stack, RectF32{40, 40, 28, 28});
  }

  // Holds the button down until the flyout opens, and has `user` act in it.
  void HoldForFlyout(const UI_ToolStackSharedPtr& stack, std::function<void()> user) {
    // The flag is set before `user` acts, so the wait below can tell that the flyout did open even
    // when `user` closes it again at once.
    bool opened = false;
    const WhenModal answer([&] {
      opened = true;
      user();
    });
    Press(stack);
    EXPECT_TRUE(WaitUntil([&] { return opened; }));
    // The release goes to the view at the stack's centre, not to the stack: `stack` refers to the
    // caller's own pointer, which `user` may have reset by now.
    Release(mWindow.View(), {.at = PointF32{54, 54}});
  }

  HostWindow mWindow;
  std::vector<qelui::utility::ModKeys> mChanges;
  std::vector<std::pair<tamrel::name_t, any_regular_t>> mActions;
};

// The names of the open menu's rows, with "*" before the checked one.
std::vector<std::string> MenuRows() {
  // Stays empty when no popup is open or the popup is not a QMenu, since the cast gives null for
  // both.
  std::vector<std::string> rows;
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return rows;
  for (const QAction* action : menu->actions()) {
    rows.push_back((action->isChecked() ? "*" : "") + action->text().toStdString());
  }
  return rows;
}

// Counts the key presses that reach the object it filters.
struct KeysSeen : QObject {
  // Returning false lets the event go on to the object, so counting does not change what the
  // object does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    return false;
  }
  int presses = 0;
};

// Rows count from 0, and a menu that has just opened has no current row. ChooseRow(1) therefore
// presses Down twice, to row 0 and then to row 1, before Return.
void ChooseRow(int row) {
  for (int step = 0; step <= row; ++step)
    PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
}

TEST_F(ToolStacks, TakeAToolForEachItemWithAPicture) {
  const auto stack = MakeStack();
  // Three items give two tools, because Eraser has no image. GetMenuItems below still returns all
  // three items.
  ASSERT_EQ(stack->GetSubToolSize(), 2);
  EXPECT_EQ(stack->GetTool(0)->GetID(), 0);
  EXPECT_EQ(stack->GetTool(1)->GetID(), 1);
  EXPECT_EQ(stack->GetTool(1)->GetToolTipString(), u"Smudge tool");
  EXPECT_EQ(stack->GetTool(1)->GetImageName(/*rollover=*/true, /*dark=*/false), "link");
  // The item gives a small b; the tool holds the capital letter.
  EXPECT_EQ(stack->GetTool(0)->GetShortcutString(), u"B");
  EXPECT_EQ(stack->GetMenuItems(), kBrushes);

  // No items change nothing; a bad item keeps the tools of those before it.
  EXPECT_FALSE(stack->SetMenuItems({}));
  EXPECT_EQ(stack->GetMenuItems(), kBrushes);
  const array_t bad{kBrushes[0], dictionary_t{{"image"_name, dictionary_t{}}}};
  EXPECT_THROW(stack->SetMenuItems(bad), tamrel::bad_cast);
  EXPECT_THROW(stack->SetMenuItems({any_regular_t(1.0)}), tamrel::bad_cast);
  // Tools are added to those already there: two from the start, and the Brush of `bad`, which was
  // added before the second item threw. The list with just a number gave none.
  EXPECT_EQ(stack->GetSubToolSize(), 3);

  // Texts are UTF-8.
  const auto pencils =
      MakeStack({dictionary_t{{"name"_name, string_t("Stift \xC3\xBC")},
                              {"image"_name, dictionary_t{{"normal"_name, string_t("link")}}}}});
  // The bytes C3 BC are the UTF-8 form of U+00FC, so two bytes in the item become one character in
  // the name. Update below takes the same bytes and has to match that name.
  EXPECT_EQ(pencils->GetTool(0)->GetName(), u"Stift \u00FC");
  pencils->Update("Stift \xC3\xBC");
  EXPECT_TRUE(pencils->IsOn());
}

TEST_F(ToolStacks, ReportWhatTheyCannotDo) {
  const auto stack = MakeStack();
  {
    // Each expected report has its own block, so it covers just the calls inside that block.
    const ExpectedReports expected{"Index out of bounds"};
    EXPECT_EQ(stack->GetTool(5), nullptr);
  }
  {
    const ExpectedReports expected{"shortcut <= 90"};
    stack->AddShortcutKey(u"7", stack->GetTool(1));
  }
  // The report does not stop the change: 7 is the shortcut afterwards. The small e that follows is
  // stored as a capital with no report expected.
  EXPECT_EQ(stack->GetTool(1)->GetShortcutString(), u"7");
  stack->AddShortcutKey(u"e", stack->GetTool(1));
  EXPECT_EQ(stack->GetTool(1)->GetShortcutString(), u"E");
  {
    const ExpectedReports expected{"NULL mImageCache"};
    // Made directly and not by MakeStack, so it has no image cache. The lack is reported, and the
    // calls return normally.
    auto bare = MakeRef<UI_ToolStack>();
    bare->SetMenuItems(kBrushes);
    bare->DoFlyoutMenu();
  }
}

TEST_F(ToolStacks, FollowTheApplicationsTool) {
  const auto stack = Show();
  // Moves the selection from Brush to Smudge, so that the next Update names the selected tool.
  stack->SetNextToolSelected();
  stack->Update("Smudge");
  EXPECT_TRUE(stack->IsOn());
  EXPECT_EQ(stack->UI_GetToolTip(), u"Smudge tool");
  stack->Update("Brush");
  // Brush is in the stack too, but it is not the selected tool, so the button goes off. Update
  // compares with the selection and does not move it.
  EXPECT_FALSE(stack->IsOn());
  // Following the application sends no change message, so the host does not hear its own choice
  // back.
  EXPECT_TRUE(mChanges.empty());
}

TEST_F(ToolStacks, SelectByLetterFromAnywhere) {
  const auto stack = Show();
  // The stack has been neither clicked nor focused, so the letter has to reach it through the
  // window.
  PressKey(Qt::Key_B);
  EXPECT_EQ(stack->GetSelectedToolIndex(), 0);
  // The letter tells the host, which turns the button on as the application takes the tool.
  EXPECT_FALSE(stack->IsOn());
  stack->Update("Brush");
  EXPECT_TRUE(stack->IsOn());
  PressKey(Qt::Key_B, kShiftKey);
  // Both tools have the letter B. With Shift each press goes on to the next of them, from 0 to 1,
  // and the press below wraps round to 0.
  EXPECT_EQ(stack->GetSelectedToolIndex(), 1);
  PressKey(Qt::Key_B, kShiftKey);
  EXPECT_EQ(stack->GetSelectedToolIndex(), 0);
  ASSERT_EQ(mChanges.size(), 3U);
  // The messages are for plain B, Shift+B and Shift+B, so entry 1 is the first with Shift.
  EXPECT_EQ(mChanges[1], qelui::utility::ModKeys(kShiftKey));
  // Another modifier is taken from the focused field and does nothing; another letter is not taken.
  QWidget field(&mWindow.Widget());
  field.setFocusPolicy(Qt::StrongFocus);
  field.show();
  field.setFocus();
  KeysSeen seen;
  field.installEventFilter(&seen);
  for (const auto keys : {kCommandKey, kControlKey, kOptionKey})
    PressKey(Qt::Key_B, keys);
  EXPECT_EQ(seen.presses, 0);
  PressKey(Qt::Key_X);
  // No tool has the letter X. Its arrival shows that the field has the focus and the filter
  // counts, which gives the zero above its meaning.
  EXPECT_EQ(seen.presses, 1);
  EXPECT_EQ(stack->GetSelectedToolIndex(), 0);
  EXPECT_EQ(mChanges.size(), 3U);
}

TEST_F(ToolStacks, StepOnWithOptionAndRunTheToolOnADoubleClick) {
  const auto stack = Show();
  Click(stack, {.keys = kOptionKey});
  EXPECT_EQ(stack->GetSelectedToolIndex(), 1);
  Click(stack, {.keys = kOptionKey});
  EXPECT_EQ(stack->GetSelectedToolIndex(), 0);
  EXPECT_EQ(mChanges.size(), 2U);

  // The two Option clicks came back to Brush, so this selects Smudge, whose item has the action
  // run and the value 3.0.
  stack->SetNextToolSelected();
  DoubleClick(stack);
  ASSERT_EQ(mActions.size(), 1U);
  EXPECT_EQ(mActions[0].first, "run"_name);
  EXPECT_EQ(mActions[0].second, any_regular_t(3.0));
  // A tool from the host's own hands runs nothing, and takes no other tool's action.
  stack->AddSubTool(MakeRef<SubTool>(7, u"Blur", SubTool::Images{.normal = "link"}));
  // The new tool was added at the end, so the next one after Smudge at 1 is Blur at 2.
  stack->SetNextToolSelected();
  DoubleClick(stack);
  EXPECT_EQ(stack->GetSelectedToolIndex(), 2);
  EXPECT_EQ(mActions.size(), 1U);
}

TEST_F(ToolStacks, RunTheToolOfTheItemThatGaveIt) {
  // The first item gives no tool, so the second tool is the third item.
  array_t items = kBrushes;
  // The items are now Eraser, Smudge, Brush, and the tools are Smudge at 0 and Brush at 1. Looking
  // up the item by the tool's index would find item 1 and run Smudge's action; the right item for
  // tool 1 is item 2, with paint.
  std::swap(items[0], items[2]);
  const auto stack = Show(items);
  stack->SetNextToolSelected();
  ASSERT_EQ(stack->GetSelectedTool()->GetName(), u"Brush");
  DoubleClick(stack);
  ASSERT_EQ(mActions.size(), 1U);
  EXPECT_EQ(mActions[0].first, "paint"_name);
}

TEST_F(ToolStacks, OpenTheFlyoutOnlyWhenHeld) {
  const auto stack = Show();
  Click(stack);
  // A short click must leave no input capture behind, or later input would still go to the stack.
  EXPECT_FALSE(qelui::ui::UI_NodeManager::Get().HasInputCapture());
  // Taken before the wait, so the check below proves that the full 400 ms went by and the flyout
  // was not missed by a wait that ended early.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  EXPECT_FALSE(WaitUntil([&] { return QApplication::activePopupWidget() != nullptr; },
                         std::chrono::milliseconds(400)));
  EXPECT_GE(std::chrono::steady_clock::now(), until);
  EXPECT_EQ(mChanges.size(), 1U);

  std::vector<std::string> rows;
  HoldForFlyout(stack, [&] {
    rows = MenuRows();
    ChooseRow(1);
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"*Brush", "Smudge"}));
  EXPECT_EQ(stack->GetSelectedToolIndex(), 1);
  // One message from the click, one from the press that opened the flyout and one from the choice.
  EXPECT_EQ(mChanges.size(), 3U);
  // The press turned the button on; the choice leaves it to the host.
  EXPECT_TRUE(stack->IsOn());
  stack->Update("Brush");
  // Smudge is now the selected tool, so an update to Brush turns the button off.
  EXPECT_FALSE(stack->IsOn());
  // Choosing the selected one, or nothing, sends nothing.
  HoldForFlyout(stack, [] { ChooseRow(1); });
  // In place before the click, as the secondary button opens the flyout without a hold.
  const WhenModal dismiss([] { PressKey(Qt::Key_Escape); });
  Click(stack, {.button = qelui::ui::MouseButton::kSecondary});
  EXPECT_EQ(stack->GetSelectedToolIndex(), 1);
  // Three so far, one for the press of the second hold and one for the secondary click. Neither
  // the repeated choice nor Escape adds any.
  EXPECT_EQ(mChanges.size(), 5U);
}

TEST_F(ToolStacks, KeepTheFlyoutOfTheToolsThatThereWereWhenItFirstOpened) {
  const auto stack = Show();
  const auto rowsOfFlyout = [&] {
    std::vector<std::string> rows;
    // Captures `rows` by reference and fills it while the click is handled, so it is complete when
    // the lambda returns it.
    const WhenModal dismiss([&] {
      rows = MenuRows();
      PressKey(Qt::Key_Escape);
    });
    Click(stack, {.button = qelui::ui::MouseButton::kSecondary});
    return rows;
  };
  EXPECT_EQ(rowsOfFlyout(), (std::vector<std::string>{"*Brush", "Smudge"}));
  stack->AddSubTool(MakeRef<SubTool>(7, u"Blur", SubTool::Images{.normal = "link"}));
  EXPECT_EQ(rowsOfFlyout(), (std::vector<std::string>{"*Brush", "Smudge"}));
  // The stack does have the third tool; just the menu, made at the first opening, keeps its two
  // rows.
  EXPECT_EQ(stack->GetSubToolSize(), 3);
}

TEST_F(ToolStacks, WithOneToolHaveNoFlyout) {
  const auto stack = Show({kBrushes[0]});
  Press(stack);
  // With several tools a press may become a hold; with one there is nothing to wait for, so no
  // capture is taken.
  EXPECT_FALSE(qelui::ui::UI_NodeManager::Get().HasInputCapture());
  Release(stack);
  Click(stack, {.button = qelui::ui::MouseButton::kSecondary});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // One message for the primary press and one for the secondary click, which here opens nothing.
  EXPECT_EQ(mChanges.size(), 2U);
  // No corner mark: the bottom right corner is of the panel's colour.
  const auto contrast = [](const QImage& image) {
    // Compares a pixel near the bottom right corner, where the mark would be, with one 7 pixels
    // above it. The absolute difference serves marks both lighter and darker than the panel.
    return std::abs(qGray(image.pixel(25, 25)) - qGray(image.pixel(25, 18)));
  };
  EXPECT_LT(contrast(Screenshot(stack)), 20);
  const auto stacked = Show();
  // Show puts every stack at the same place, so this one is moved aside to keep the two from
  // overlapping.
  stacked->UI_SetLocalRectF({80, 40, 28, 28});
  EXPECT_GT(contrast(Screenshot(stacked)), 60);
}

TEST_F(ToolStacks, WorkByKeyboard) {
  const auto stack = Show();
  Focus(stack);
  PressKey(Qt::Key_Space);
  EXPECT_TRUE(stack->IsOn());
  const WhenModal choose([] { ChooseRow(1); });
  // This Down opens the flyout from the focused button; the presses made by ChooseRow then go to
  // the menu.
  PressKey(Qt::Key_Down);
  EXPECT_EQ(stack->GetSelectedToolIndex(), 1);
  // One message for Space and one for the choice: opening the flyout by key sends none.
  EXPECT_EQ(mChanges.size(), 2U);
  EXPECT_EQ(stack->UI_GetAccessibleRole(), qelui::ui::AccessibleRole::kButtonMenu);
}

TEST_F(ToolStacks, SurviveBeingReleasedWhileTheFlyoutIsOpen) {
  auto stack = Show();
  HoldForFlyout(stack, [&] {
    // Removal drops the window's reference and the reset drops the test's. Both are needed to
    // release the stack before a row of its menu is chosen.
    mWindow.View().ChildRemove(stack);
    stack.reset();
    ChooseRow(1);
  });
  // Two are the messages of the press and of the choice. A single one, with the choice lost,
  // fails.
  EXPECT_TRUE(mChanges.empty() || mChanges.size() == 2U);
}

TEST_F(ToolStacks, SurviveBeingReleasedDuringTheDelay) {
  auto stack = Show();
  // Starts the delay after which the flyout would open; the stack is released before it has
  // passed.
  Press(stack);
  mWindow.View().ChildRemove(stack);
  stack.reset();
  EXPECT_FALSE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; },
                         std::chrono::milliseconds(400)));
  Release(mWindow.View(), {.at = PointF32{54, 54}});
}

TEST(ToolStack, LooksRightInEitherPaletteAndAtTwice) {
  InLightAndDark([&](bool dark) {
    HostWindow window({120, 40});
    const auto on = window.Add(MakeStack(), RectF32{4, 4, 28, 28});
    on->Update("Brush");
    const auto off = window.Add(MakeStack(), RectF32{36, 4, 28, 28});
    // Never updated, so it stays off, and it shows the second tool's picture where the others show
    // the first's.
    off->SetNextToolSelected();
    const auto focused = window.Add(MakeStack(), RectF32{68, 4, 28, 28});
    Focus(focused);
    // Marks the window as one whose focus moved by keyboard, a state that Qt styles consult when
    // they draw focus.
    window.Widget().setAttribute(Qt::WA_KeyboardFocusChange);
    SaveScreenshot(window.Widget(), dark ? "tool-stack-dark" : "tool-stack-light");
    // The corner mark is in the colour of text, at any scale.
    const QImage image = Screenshot(off);
    // The position is scaled with the image: 25 in a 28 pixel image, and 56 * 25 / 28 = 50 at
    // twice the size. Multiplying first matters, as 25 / 28 is 0 in integers.
    const QColor mark = image.pixelColor(image.width() * 25 / 28, image.height() * 25 / 28);
    // Text is light in the dark palette and dark in the light one, so the mark is above middle
    // grey exactly when `dark` is true.
    EXPECT_EQ(qGray(mark.rgb()) > 128, dark);

    // The flyout shows each tool's picture beside its name.
    bool pictured = true;
    const WhenModal look([&](QWidget& menu) {
      for (const QAction* action : menu.actions())
        pictured = pictured && !action->icon().isNull();
      SaveScreenshot(menu, dark ? "tool-stack-flyout-dark" : "tool-stack-flyout-light");
      PressKey(Qt::Key_Escape);
    });
    Click(off, {.button = qelui::ui::MouseButton::kSecondary});
    EXPECT_TRUE(pictured);
  });
}

}  // namespace
}  // namespace qelvesklumo::controls
