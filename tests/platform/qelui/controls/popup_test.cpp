/*
 * Drives the popup control and its relatives as a user, a program and a screen reader would, and
 * checks which entry results and which notifications go out. The fixture builds a popup of six
 * entries, gives it the focus and logs its messages as letters in mLog, so a whole interaction can
 * be compared with one short string. Changes by the program are expected to leave that log empty
 * unless they ask to act as the user. The menu is looked up afresh through OpenPopupMenu, which
 * yields null once it has closed.
 */
#include <qelui/controls/UI_Popup.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_PopupButton.h>
#include <qelui/controls/UI_TouchPopup.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QScreen>
#include <QWidget>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using Rows = std::vector<std::string>;

// Builds a popup of any of the tested classes, passing the arguments on to its constructor. The
// last entry, 2, is made current, which leaves rows above it for an upward key to reach.
template <typename Popup = UI_Popup, typename... Arguments>
UI_PopupSharedPtr MakeSizes(Arguments... arguments) {
  const auto popup = MakeRef<Popup>(arguments...);
  popup->UI_ProcessStringAndSetMnemonic(u"&Size");
  for (const auto* text : {u"8", u"12", u"144000"}) {
    popup->AddItem(text);
  }
  popup->SetValue(2);
  // Image supply exists just for classes derived from DefaultImageHandler, so the call must be
  // discarded at compile time for the others.
  if constexpr (std::derived_from<Popup, DefaultImageHandler>) {
    popup->SetImageSupplyFunction(SupplyIcon);
  }
  return popup;
}

// Registers one kind of popup for the shared contract. The make function is kept as a
// std::function so that kinds with different constructors fit the same signature.
bool Join(const char* name, std::function<UI_PopupSharedPtr()> make, bool showsText = true) {
  return JoinControlContract<UI_Popup>({
      .name = name,
      .make = std::move(make),
      .set = [](UI_Popup& popup) { popup.SetValue(1); },
      .edit = [](UI_Popup& popup) { ChooseFrom(popup, "8"); },
      .editByKeyboard =
          [] {
            // Option with Down opens the menu, Up moves to the row above the current one, and
            // Return chooses it. From the initial entry 2 that gives entry 1, "12".
            PressKey(Qt::Key_Down, utility::kOptionKey);
            PressKey(Qt::Key_Up);
            PressKey(Qt::Key_Return);
          },
      .showsText = showsText,
  });
}

const bool kContracts[] = {
    Join("Popup", [] { return MakeSizes(); }),
    Join("SearchablePopup", [] { return MakeSizes(PopupType::kSearchable); }),
    Join("EditablePopup", [] { return MakeSizes(PopupType::kEditable); }),
    Join("NumberPopup", [] { return MakeSizes(PopupType::kEditableNumber); }),
    Join("TouchPopup", [] { return MakeSizes<UI_TouchPopup>(); }),
    Join("TouchMenu", [] { return MakeSizes<UI_TouchMenu>(u"Size"); }),
    Join(
        "PicturePopup", [] { return MakeSizes<UI_PicturePopup>(); }, /*showsText=*/false),
    Join(
        "PopupButton", [] { return MakeSizes<UI_PopupButton>(); }, /*showsText=*/false),
};

class PopupTest : public testing::Test {
 protected:
  // Has the focus, with "Birch" current.
  void Open(PopupType type = PopupType::kMenu) {
    mPopup = MakeRef<UI_Popup>(type);
    for (const auto* text : {u"Alder", u"Birch", u"", u"Beech", u"Bay laurel", u"Bay willow"}) {
      mPopup->AddItem(text);
    }
    // Entry 3 can still be made current by the program, but not by the user. Together with entry 2
    // it forms a gap that keys and wheel have to jump, from 1 straight to 4.
    mPopup->DisableItem(3, true);
    mPopup->SetValue(1);
    Watch();
  }

  // Needs mPopup to be set. It is separate from Open so that a test can prepare a popup of its own
  // first, and it comes after the setup so that the log starts with the test's own actions.
  void Watch() {
    Focus(mWindow.Add(mPopup));
    mPopup->NotifyWhenChangedInteractively([this](const auto& message) {
      // The message's numeric value indexes the letters, so their order has to match the
      // enumeration: 0 is b, 1 is c, 2 is f and 3 is x.
      mLog += "bcfx"[static_cast<int>(message.GetChangeMessage())];
    });
    mPopup->NotifyWhenChanged([this](const auto&) { mLog += '!'; });
  }

  std::string Shown() const { return qelcore::string::UTF16to8(mPopup->GetValueString()); }

  HostWindow mWindow;
  UI_PopupSharedPtr mPopup;
  // The initials of the steps, x for a cancel, and ! for the change message.
  std::string mLog;
};

TEST_F(PopupTest, HoldsWhatTheProgramSets) {
  Open();
  mPopup->SetValue(3);
  // Valid entries run from 0 to 5, so 6 is the first one past the end. Calls with such an index
  // change nothing, and entry 3 stays current.
  for (const int outside : {6, -2}) {
    mPopup->SetValue(outside);
    mPopup->DisableItem(outside, true);
    mPopup->SetItemString(outside, u"Yew");
  }
  EXPECT_EQ(Shown(), "Beech");
  mPopup->SetItemString(3, u"Copper beech");
  EXPECT_EQ(Shown(), "Copper beech");

  // Without matching, the text is shown as it is and no entry becomes current, even though entry 0
  // has the same text. With kSelectEntry the same text finds entry 0.
  mPopup->SetValueString(u"Alder", UI_Popup::Match::kNone);
  EXPECT_EQ(Shown(), "Alder");
  EXPECT_EQ(mPopup->GetValue(), kNoItem);
  mPopup->SetValueString(u"Alder", UI_Popup::Match::kSelectEntry);
  EXPECT_EQ(mPopup->GetValue(), 0);

  mPopup->DeleteAllItems();
  EXPECT_EQ(mPopup->GetValue(), kNoItem);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(RowsOf(mPopup), Rows());
  EXPECT_EQ(mLog, "");
}

TEST_F(PopupTest, OnlyANewEnabledEntryIsAnEdit) {
  Open();
  // Choosing the current entry is no edit, and a click on a disabled one neither chooses it nor
  // closes the menu, which is why the menu is still open afterwards.
  ChooseFrom(mPopup, "Birch");
  ChooseFrom(mPopup, "Beech");
  ASSERT_TRUE(OpenPopupMenu());
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(OpenPopupMenu());
  EXPECT_EQ(mLog, "");

  ChooseFrom(mPopup, "Bay laurel");
  EXPECT_EQ(mPopup->GetValue(), 4);
  // From here on, choosing the current entry again counts as a full edit, so the log holds the
  // same four characters twice.
  mPopup->SetAlwaysNotify(true);
  ChooseFrom(mPopup, "Bay laurel");
  EXPECT_EQ(mLog, "bcf!bcf!");
  EXPECT_TRUE(mPopup->UI_HasKeyboardFocus());
}

TEST_F(PopupTest, OneDragOpensAndChoosesAndASecondClickCloses) {
  Open();
  // The menu opens on the press, before any release, so the button can stay down while the pointer
  // travels to a row. The row's position can be asked for only after this.
  Press(mPopup);
  const Pointer onRow{.at = MenuRowCenter("Alder")};
  MoveTo(*OpenPopupMenu(), onRow);
  Release(*OpenPopupMenu(), onRow);
  EXPECT_EQ(Shown(), "Alder");

  Click(mPopup);
  ASSERT_TRUE(OpenPopupMenu());
  // The press on the popup must close its menu without the same click opening it again.
  Click(mPopup);
  EXPECT_FALSE(OpenPopupMenu());
  EXPECT_EQ(mLog, "bcf!");
}

TEST_F(PopupTest, KeysAndTheWheelPassOverWhatCannotBeChosen) {
  Open();
  // Starting from Birch, Down skips entries 2 and 3. Down on the last entry stays there, and the
  // second B goes past the disabled Beech to Bay laurel.
  const std::pair<Qt::Key, const char*> steps[] = {
      {Qt::Key_Down, "Bay laurel"}, {Qt::Key_Up, "Birch"},   {Qt::Key_End, "Bay willow"},
      {Qt::Key_Down, "Bay willow"}, {Qt::Key_Home, "Alder"}, {Qt::Key_B, "Birch"},
      {Qt::Key_B, "Bay laurel"},
  };
  for (const auto& [key, shown] : steps) {
    PressKey(key);
    EXPECT_EQ(Shown(), shown);
  }
  // These letters carry on from the B just pressed, so together they spell "Bay w", which fits Bay
  // willow alone.
  Type("ay w");
  EXPECT_EQ(Shown(), "Bay willow");
  // Two notches upward go from entry 5 to 4 and then over the gap to 1.
  TurnWheel(mPopup, 2);
  EXPECT_EQ(Shown(), "Birch");

  // Either input would have led to Alder, so staying on Birch shows that both are switched off.
  mPopup->SetAllowMouseScroll(false);
  mPopup->SetKeyboardSearchableWhenNotEditable(false);
  TurnWheel(mPopup, 1);
  Type("a");
  EXPECT_EQ(Shown(), "Birch");

  // Space opens the menu, Down moves from Birch to the next row that can be chosen, and the second
  // Space takes it.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space}) {
    PressKey(key);
  }
  EXPECT_EQ(Shown(), "Bay laurel");
}

TEST_F(PopupTest, TheMenuClosesWhenItsPopupChanges) {
  const std::function<void()> changes[] = {
      [&] { mPopup->DeleteAllItems(); },
      [&] { mPopup->DisableItem(0, true); },
      [&] { mPopup->SetDisabled(true); },
      [&] { mPopup->UI_Show(false); },
      [&] { mWindow.View().ChildRemove(std::exchange(mPopup, nullptr)); },
  };
  for (const auto& change : changes) {
    // Open adds a new popup in each round, so the previous one has to go first. The log is not
    // cleared, and at the end it speaks for all rounds.
    mWindow.View().DeleteChildren();
    Open();
    ClickArrow(mPopup);
    ASSERT_TRUE(OpenPopupMenu());
    change();
    EXPECT_FALSE(OpenPopupMenu());
  }
  EXPECT_EQ(mLog, "");
}

// The menu is a window of its own that never takes the focus from the popup, so that the dialog
// around it stays active, and only what the user does outside it closes it.
TEST_F(PopupTest, TheMenuIsAToolWindowThatAPressOutsideClosesWithoutAChoice) {
  Open();
  const auto other = mWindow.Add(MakeSizes(), {0, 60, 120, 22});
  ClickArrow(mPopup);
  QWidget* menu = OpenPopupMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->windowType(), Qt::Tool);
  EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(mPopup->UI_HasKeyboardFocus());

  // The point lies outside both popups, so the wheel turns over bare window.
  TurnWheel(mWindow.Widget(), -1, {.at = PointF32{300, 150}});
  EXPECT_FALSE(OpenPopupMenu());
  ClickArrow(mPopup);
  mWindow.Widget().move(mWindow.Widget().pos() + QPoint(10, 0));
  // The close after a window move may arrive later through the event loop, so it is waited for
  // instead of being checked at once.
  EXPECT_TRUE(WaitUntil([this] { return !OpenPopupMenu(); }));
  ClickArrow(mPopup);
  // The press that closes the menu also reaches the other popup, which opens its own.
  ClickArrow(other);
  ASSERT_TRUE(OpenPopupMenu());
  EXPECT_NE(OpenPopupMenu(), menu);
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(OpenPopupMenu());
  EXPECT_EQ(Shown(), "Birch");
  EXPECT_EQ(mLog, "");
}

TEST_F(PopupTest, TheCurrentEntryFollowsItsRowAndAProgramMayChooseAsTheUser) {
  Open();
  ItemModel& items = mPopup->GetItems();
  // Two rows above the current one push it from 1 to 3, and removing one of them brings it back to
  // 2.
  items.Insert({}, 0, {{.text = u"Ash"}, {.text = u"Aspen"}});
  EXPECT_EQ(mPopup->GetValue(), 3);
  items.Remove({}, 0, 1);
  EXPECT_EQ(mPopup->GetValue(), 2);
  items.SetText(2, u"Silver birch");
  EXPECT_EQ(Shown(), "Silver birch");
  // Removing the current row itself leaves no current entry, but the shown text remains.
  items.Remove({}, 2, 1);
  EXPECT_EQ(mPopup->GetValue(), kNoItem);
  EXPECT_EQ(Shown(), "Silver birch");
  EXPECT_EQ(mLog, "");

  // Reports like a choice from the menu. The repeat on the same entry is no edit, so the log gains
  // nothing.
  mPopup->SetValue(1, Notify::kAsTheUser);
  EXPECT_EQ(Shown(), "Alder");
  mPopup->SetValue(1, Notify::kAsTheUser);
  EXPECT_EQ(mLog, "bcf!");
}

TEST_F(PopupTest, ALongMenuScrollsWithinItsLimitAndTheScreen) {
  Open();
  for (int i = 0; i < 2000; ++i) {
    mPopup->AddItem(qelcore::string::UTF8to16("Hybrid " + std::to_string(i)));
  }
  ClickArrow(mPopup);
  EXPECT_TRUE(mWindow.Widget().screen()->geometry().contains(OpenPopupMenu()->geometry()));
  PressKey(Qt::Key_Escape);

  // The limit is an exact height here, and the last of the 2006 rows must still be reachable
  // within it.
  mPopup->SetMaxFlyoutMenuHeight(120);
  ClickArrow(mPopup);
  EXPECT_EQ(OpenPopupMenu()->height(), 120);
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("Hybrid 1999")});
  EXPECT_EQ(Shown(), "Hybrid 1999");
}

TEST_F(PopupTest, ASearchNarrowsTheMenu) {
  Open(PopupType::kSearchable);
  PressKey(Qt::Key_Space);
  // No entry contains this text, so Return has nothing to choose and the popup keeps its value.
  Type("oak");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mLog, "");

  PressKey(Qt::Key_Space);
  // The search ignores case and matches inside the text: "ay " occurs in both Bay entries. The
  // first match is highlighted, so one Down reaches entry 5.
  Type("AY ");
  EXPECT_EQ(MenuRows(), (Rows{"Bay laurel", "Bay willow"}));
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mPopup->GetValue(), 5);
}

TEST_F(PopupTest, TypingSelectsTheEntryOfThatText) {
  Open(PopupType::kEditable);
  mPopup->EditSelectAll();
  Type("Alder");
  EXPECT_EQ(mPopup->GetValue(), 0);
  Type("s");
  EXPECT_EQ(mPopup->GetValue(), kNoItem);
  // One b opens the edit and each of the six typed letters adds a c. There is no f yet, because
  // typing is still under way.
  EXPECT_EQ(mLog, "bcccccc");

  mLog.clear();
  ChooseFrom(mPopup, "Birch");
  EXPECT_EQ(Shown(), "Birch");
  // Choosing from the menu first finishes the open typing edit, then makes an edit of its own.
  EXPECT_EQ(mLog, "f!bcf!");
}

TEST_F(PopupTest, ANumberIsLimitedWhetherTypedOrChosen) {
  mPopup = MakeSizes(PopupType::kEditableNumber);
  mPopup->GetNumberEdit()->SetMinMaxValue(10, 100, 50);
  Watch();
  mPopup->EditSelectAll();
  Type("500");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Shown(), "100");
  // Three digits make three c, and the correction from 500 to 100 on Return makes the fourth.
  EXPECT_EQ(mLog, "bccccf!");

  // The chosen 8 is raised to the minimum of 10, which is no entry's text, so no entry is current.
  ChooseFrom(mPopup, "8");
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(mPopup->GetValue(), kNoItem);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Up);
  EXPECT_EQ(mPopup->GetValue(), 1);
}

TEST_F(PopupTest, AScreenReaderReadsAndOpensIt) {
  Open();
  auto* accessible = QAccessible::queryAccessibleInterface(mPopup->UI_GetPlatformView());
  EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
  EXPECT_EQ(accessible->text(QAccessible::Value), "Birch");
  accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(accessible->state().expanded);
  // A row in parentheses is disabled, and "-" stands for entry 2, which cannot be chosen either.
  EXPECT_EQ(MenuRows(), (Rows{"Alder", "Birch", "-", "(Beech)", "Bay laurel", "Bay willow"}));
}

TEST_F(PopupTest, DrawsAnEditablePopupInEachLook) {
  float top = 10;
  const auto add = [&](const std::function<void(UI_Popup&)>& style) {
    const auto popup = MakeSizes(PopupType::kEditable);
    // The style comes before the measuring because a larger font changes the preferred size.
    style(*popup);
    const PointF32 size = popup->UI_GetPreferredSize();
    // The exchange hands over the old top and moves it on, so the popups sit at 10, 44, 78 and
    // 112.
    mWindow.Add(popup, {10, std::exchange(top, top + 34), size.x + 20, size.y});
    EXPECT_EQ(popup->UI_GetBaseline(size.y), popup->GetTextEdit()->UI_GetBaseline(size.y));
  };
  add([](UI_Popup&) {});
  add([](UI_Popup& popup) { popup.SetDisabled(true); });
  add([](UI_Popup& popup) { popup.SetPopupVariantType(UI_Popup::VariantType::kQuiet); });
  add([](UI_Popup& popup) { popup.SetFontSize(18); });
  SaveScreenshot(mWindow.Widget(), "editable_popups");
}

}  // namespace
}  // namespace qelui::controls
