/*
 * Checks the button family: text, picture and link buttons, checkboxes, radio buttons and their
 * variants. One template joins each kind to the shared control contract, and some kinds are joined
 * again in another mode under another name. The fixture's tests show a button in a window, act on
 * it by mouse, keyboard or accessibility interface, and compare the list of values that its
 * messages brought. Since that list belongs to the fixture, a test with two buttons finds the
 * messages of both in it, in order of arrival.
 */
#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelui/controls/UI_GlyphButton.h>
#include <qelui/controls/UI_HotTextButton.h>
#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_PictureTextButton.h>
#include <qelui/controls/UI_ToolBoxItem.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using enum ButtonValue;
using utility::kOptionKey;
using utility::kShiftKey;

// Joins the contract for one kind of button. The optional prepare function runs on each newly made
// button, after its sample text is set, and chooses the mode to be tested. It is a plain function
// pointer, so the lambdas passed for it can't capture anything.
template <typename Button>
bool JoinAsButton(const char* name, bool showsText, void (*prepare)(Button&) = nullptr) {
  return JoinControlContract<Button>({
      .name = name,
      .make =
          [prepare] {
            auto button = MakeSample<Button>(u"Équiper gently");
            if (prepare) prepare(*button);
            return button;
          },
      .set = [](Button& button) { button.SetValue(kOn); },
      .edit = [](Button& button) { Click(button); },
      .editByKeyboard = [] { PressKey(Qt::Key_Space); },
      .showsText = showsText,
  });
}

const bool kContracts[] = {
    JoinAsButton<UI_TextButton>("TextButton", true),
    JoinAsButton<UI_TextButton>("ToggleButton", true, [](auto& b) { b.SetSpringLoaded(false); }),
    JoinAsButton<UI_TextButton>("MenuButton", true,
                                [](auto& b) { b.SetNotificationOnMouseUp(true); }),
    JoinAsButton<UI_HotTextButton>("HotTextButton", true),
    JoinAsButton<UI_PictureButton>("PictureButton", false),
    JoinAsButton<UI_LinkButton>("LinkButton", false),
    JoinAsButton<UI_LockButton>("LockButton", false),
    JoinAsButton<UI_ToolBoxItemT<short>>("ToolBoxItem", false),
    JoinAsButton<UI_PictureTextButton>("PictureTextButton", true),
    JoinAsButton<UI_DisclosureTriangleButton>("DisclosureTriangleButton", true),
    JoinAsButton<UI_Checkbox>("Checkbox", true),
    JoinAsButton<UI_Checkbox>("Switch", true, [](auto& b) { b.SetIsOnOffToggle(true); }),
    JoinAsButton<UI_ImageCheckbox>("ImageCheckbox", false),
    JoinAsButton<UI_RadioButton>("RadioButton", true),
    JoinAsButton<UI_ImageRadioButton>("ImageRadioButton", false),
};

class Buttons : public testing::Test {
 protected:
  // Shows a button, and records its value at each of its messages.
  template <typename Button>
  boost::intrusive_ptr<Button> Show(const qelcore::UTF16String& text = u"Go") {
    auto button = mWindow.Add(MakeSample<Button>(text));
    // The value is read while the message is handled, so a later change can't alter what was
    // recorded. The modifier keys are overwritten by each message, so mKeys holds those of the
    // latest.
    button->NotifyWhenChanged([this](const UI_ControlMessage& message) {
      mValues.push_back(message.GetControlAs<UI_Button>().GetValue());
      mKeys = message.GetModKeys();
    });
    return button;
  }

  // Qt's accessibility cache owns the returned interface, so callers must not delete it.
  static QAccessibleInterface& Accessible(Target target) {
    return *QAccessible::queryAccessibleInterface(&target.Widget());
  }

  HostWindow mWindow;
  std::vector<ButtonValue> mValues;
  utility::ModKeys mKeys;
};

TEST_F(Buttons, OnlyAButtonThatIsNotSpringLoadedKeepsAValue) {
  const auto button = Show<UI_TextButton>();
  // A spring-loaded button reports its click but its value is still off, which is the first kOff
  // in the list.
  Click(button, {.keys = kShiftKey});
  EXPECT_EQ(mKeys, kShiftKey);
  button->SetSpringLoaded(false);
  // Both halves of a double click count as clicks: the first turns the button on and the second
  // turns it off.
  DoubleClick(button);
  EXPECT_EQ(mValues, (std::vector{kOff, kOn, kOff}));
}

// With notification on mouse up, the release decides. Here it happens outside the button; the
// secondary mouse button doesn't click either.
TEST_F(Buttons, APressThatIsDraggedAwayIsNoClick) {
  const auto button = Show<UI_TextButton>();
  button->SetNotificationOnMouseUp(true);
  Drag(button, {5, 5}, {200, 200});
  Click(button, {.button = ui::MouseButton::kSecondary});
  EXPECT_TRUE(mValues.empty());
}

TEST_F(Buttons, AScreenReadersToggleIsAClick) {
  // Performs the toggle action as assistive software would, and returns whether the button is
  // checked afterwards.
  const auto toggle = [](Target button) {
    Accessible(button).actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    return Accessible(button).state().checked != 0;
  };
  const auto box = Show<UI_Checkbox>();
  EXPECT_TRUE(toggle(box));
  EXPECT_FALSE(toggle(box));
  const auto radio = Show<UI_RadioButton>();
  EXPECT_TRUE(toggle(radio));
  // Toggling a radio button that is on leaves it on and sends no message. That is why four toggles
  // give three values.
  EXPECT_TRUE(toggle(radio));
  EXPECT_EQ(mValues, (std::vector{kOn, kOff, kOn}));
}

TEST_F(Buttons, APressOnALabelInsideClicksTheButton) {
  const auto button = Show<UI_TextButton>(u"A wide button");
  const auto label = mWindow.Add(MakeSample<UI_StaticText>(u"In"), {4, 4, 20, 14});
  button->ChildPushBack(label);
  // The press lands on the child, yet the button around it must send its message, and exactly
  // once.
  Click(label);
  EXPECT_EQ(mValues.size(), 1U);
}

TEST_F(Buttons, TheMnemonicClicksOnceAndAnAmpersandIsNone) {
  // The single ampersand makes S the mnemonic. The doubled one stands for a literal ampersand, so
  // P is no mnemonic and the accessible name shows one ampersand.
  const auto button = Show<UI_Checkbox>(u"&Salt&&pepper");
  PressKey(Qt::Key_S, kOptionKey);
  PressKey(Qt::Key_P, kOptionKey);
  EXPECT_EQ(mValues, std::vector{kOn});
  EXPECT_EQ(Accessible(button).text(QAccessible::Name), "Salt&pepper");
}

TEST_F(Buttons, ModifierKeysChooseTextAndToolTip) {
  const auto button = Show<UI_TextButton>(u"Cancel");
  button->UI_SetToolTip(u"usual");
  button->InsertModifiedName(kShiftKey, u"&Reset");
  button->InsertModifiedToolTip(kShiftKey, u"other");

  KeyDown(Qt::Key_Shift, kShiftKey);
  // This picture, taken while Shift is down, is compared below with the one for the plain text
  // Reset. They must be equal, so the ampersand of the modified name must leave no trace in the
  // drawing.
  const QImage shifted = Screenshot(button);
  EXPECT_TRUE(button->UI_GetToolTip() == u"other");
  KeyUp(Qt::Key_Shift);
  EXPECT_TRUE(button->UI_GetToolTip() == u"usual");
  EXPECT_NE(Screenshot(button), shifted);
  button->SetText(u"Reset");
  EXPECT_EQ(Screenshot(button), shifted);
}

TEST_F(Buttons, ACheckboxIsMixedByAClickOnlyIfItHasThreeStates) {
  const auto box = Show<UI_Checkbox>();
  // The program may set the mixed state even without three states; only clicks are limited.
  box->SetValue(kMixed);
  EXPECT_TRUE(Accessible(box).state().checkStateMixed);
  // With two states the clicks go from mixed to on and then to off. With three they go from off to
  // on, to mixed and to off again, which makes the five values expected below.
  for (const bool triState : {false, true}) {
    box->SetIsTriState(triState);
    Click(box);
    Click(box);
    if (triState) Click(box);
  }
  EXPECT_EQ(mValues, (std::vector{kOn, kOff, kOn, kMixed, kOff}));
  EXPECT_FALSE(Accessible(box).state().checked || Accessible(box).state().checkStateMixed);
}

TEST_F(Buttons, AnUnknownCheckboxLooksMixedAndAClickTurnsItOn) {
  const auto box = Show<UI_Checkbox>();
  box->SetValue(kMixed);
  const QImage mixed = Screenshot(box);
  // The value is on before it becomes unknown. A click that merely inverted the old value would
  // give off, but on is expected.
  box->SetValue(kOn);
  box->SetValueUnknown();
  EXPECT_EQ(Screenshot(box), mixed);
  Click(box);
  EXPECT_EQ(mValues, std::vector{kOn});
  EXPECT_FALSE(box->IsValueUnknown());
}

TEST_F(Buttons, PicturesAreAskedForByStateUntilTheSupplyEnds) {
  const auto box = Show<UI_ImageCheckbox>();
  ControlState asked;
  auto supply = box->SetImageSupplyFunction([&](UI_PictureSupplyMessage& message) {
    asked = message.GetStateFlags();
    SupplyIcon(message);
  });
  // The pointer starts away from the box, and the click then leaves it there. So the state asked
  // for includes the rollover, next to the down flag that stands for the value on.
  MoveTo(mWindow.View());
  Click(box);
  Screenshot(box);
  EXPECT_EQ(asked, ControlState(kStateDown | kStateRollover));
  box->SetValue(kOff);
  box->SetDisabled(true);
  // Asking for the rectangle calls the supply function again. A disabled box asks for the disabled
  // state alone, although the pointer hasn't moved away.
  EXPECT_EQ(box->GetImageRect(), (RectI32{0, 0, 16, 16}));
  EXPECT_EQ(asked, kStateDisabled);

  // Without a supplier there is no picture: the rectangle is empty, and drawing the box must still
  // work.
  supply.Disconnect();
  EXPECT_TRUE(box->GetImageRect().IsEmpty());
  Screenshot(box);
}

TEST_F(Buttons, AToolTipNamesAPictureButtonUnlessItHasAName) {
  const auto button = Show<UI_PictureButton>(u"Join");
  button->UI_SetToolTip(u"Split");
  // The button's own text, Join, isn't used as its name, since a picture button doesn't show it.
  EXPECT_EQ(Accessible(button).text(QAccessible::Name), "Split");
  button->UI_SetAccessibleName(u"Link");
  // A name that was set explicitly wins even over a tool tip that is set later.
  button->UI_SetToolTip(u"Join");
  EXPECT_EQ(Accessible(button).text(QAccessible::Name), "Link");
}

}  // namespace
}  // namespace qelui::controls
