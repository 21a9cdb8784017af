/*
 * Checks radio groups, button groups and button bars: their shared contracts, the way Tab walks
 * through a radio group, and the rows and selection that a button bar keeps. The group tests
 * associate separate radio buttons with a group and then follow the keyboard focus. The button bar
 * is tested without a window, through its item model and its change messages.
 */
#include <qelui/controls/UI_ButtonBar.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

// Joins the contract for a group that is made from the given constructor arguments. They are
// captured by copy, because the factory may run after this function has returned.
template <typename Group, typename... Arguments>
bool JoinAsGroup(const char* name, Arguments... arguments) {
  return JoinControlContract<Group>({
      .name = name,
      .make =
          [=] {
            boost::intrusive_ptr group = new Group(arguments...);
            group->UI_SetAccessibleName(u"Choices");
            return group;
          },
      .set = [](Group& group) { group.ChildPushBack(new ui::UI_SubView); },
      .size = PointF32{80, 40},
  });
}

const bool kContracts[] = {
    JoinAsGroup<UI_RadioGroup>("RadioGroup", true),
    JoinAsGroup<UI_ButtonGroup>("ButtonGroup", 20.0F, 20.0F, true),
    JoinControlContract<UI_ButtonBar>({
        .name = "ButtonBar",
        .make =
            [] {
              boost::intrusive_ptr bar = new UI_ButtonBar({});
              bar->UI_ProcessStringAndSetMnemonic(u"Side");
              bar->AddTextButton(u"Left");
              bar->AddTextButton(u"Right, gently");
              return bar;
            },
        .set = [](UI_ButtonBar& bar) { bar.Select(1); },
        .edit = [](UI_ButtonBar& bar) { Click(bar); },
        .editByKeyboard = [] { PressKey(Qt::Key_Right); },
        .showsText = true,
    }),
};

TEST(RadioGroup, TabStopsOnlyAtTheChoiceWhileThatCanTakeTheFocus) {
  HostWindow window;
  const auto before = window.Add(MakeSample<UI_TextButton>(u"Before"));
  const auto group = window.Add(MakeRef<UI_RadioGroup>(false), {0, 50, 200, 100});
  std::vector<boost::intrusive_ptr<UI_RadioButton>> buttons;
  for (const char16_t* name : {u"&North", u"&East", u"&South"}) {
    buttons.push_back(window.Add(MakeSample<UI_RadioButton>(name)));
    group->ChildPushBack(buttons.back());
    group->AssociateRadioButton(*buttons.back());
  }
  // Walks from the control before the group and writes the initial of each button that gets the
  // focus. It ends when the focus is back at the start; with three buttons that takes at most four
  // presses, so five are enough.
  const auto stops = [&] {
    std::string visited;
    Focus(before);
    for (int press = 0; press < 5; ++press) {
      PressKey(Qt::Key_Tab);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->UI_HasKeyboardFocus()) visited += "NES"[i];
      }
      if (before->UI_HasKeyboardFocus()) break;
    }
    return visited;
  };

  // While nothing is chosen, each button is a stop.
  EXPECT_EQ(stops(), "NES");
  // The mnemonic moves the focus to East and chooses it, which leaves East as the group's one
  // stop.
  PressKey(Qt::Key_E, utility::kOptionKey);
  EXPECT_TRUE(buttons[1]->UI_HasKeyboardFocus());
  EXPECT_EQ(stops(), "E");
  // A choice that is disabled, or hidden as below, can't take the focus. The other buttons become
  // stops again, so the group stays reachable by keyboard.
  buttons[1]->SetDisabled(true);
  EXPECT_EQ(stops(), "NS");
  buttons[1]->SetDisabled(false);
  EXPECT_EQ(stops(), "E");
  buttons[1]->UI_Show(false);
  EXPECT_EQ(stops(), "NS");
  buttons[2]->SetValue(RadioValue::kOn);
  EXPECT_EQ(stops(), "S");
}

TEST(ButtonBar, KeepsARowForEachButtonAndMaySelectAsTheUser) {
  boost::intrusive_ptr bar = new UI_ButtonBar({});
  int changes = 0;
  bar->NotifyWhenChanged([&](const auto&) { ++changes; });
  bar->AddTextButton(u"Left");
  // A picture button adds an empty row. This keeps row numbers equal to button numbers, so Right
  // is number 2.
  bar->AddPictureButton({});
  bar->AddTextButton(u"Right");
  EXPECT_EQ(bar->GetItems().GetRows(),
            (std::vector<ItemData>{{.text = u"Left"}, {}, {.text = u"Right"}}));

  // Of these four calls one is reported. The first isn't made as the user, the third changes
  // nothing, and 7 has no button: it clears the selection without a message.
  bar->Select(1);
  bar->Select(2, Notify::kAsTheUser);
  bar->Select(2, Notify::kAsTheUser);
  bar->Select(7, Notify::kAsTheUser);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(bar->GetSelection());

  bar->RemoveAllButtons();
  EXPECT_EQ(bar->GetItems().GetRowCount(), 0);
}

}  // namespace
}  // namespace qelui::controls
