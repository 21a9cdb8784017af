/*
 * Tests controls that are edited in place, by dragging or through a small box: hot text, links,
 * the angle picker, the knob and the number edit with units. Static initialization registers each
 * kind with the shared control contract. The Recording fixture turns a control's callbacks into a
 * string of letters, so a test can compare a whole gesture with one expected sequence. Other tests
 * feed in extreme numbers, where getting through the drawing and dragging is most of the check.
 */
#include <qelui/controls/UI_HotTextEdit.h>
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelui/controls/UI_HotTextURL.h>
#include <qelui/controls/UI_Knob.h>
#include <qelui/controls/UI_UnitNumberEdit.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using Limits = std::numeric_limits<double>;

// Values that upset ordinary arithmetic: NaN compares unequal to itself, ten times 1e308 overflows
// to infinity, and dividing by the smallest denormal does so too.
const double kOddNumbers[] = {
    Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e308, -1e308,
    Limits::denorm_min()};

UI_HotTextNumberSharedPtr MakeHotTextNumber() {
  auto number = MakeRef<UI_HotTextNumber>();
  number->SetTextLabel(u"px");
  number->SetValue(12);
  number->UI_SetLocalRectF({0, 0, 80, 21});
  return number;
}

boost::intrusive_ptr<UI_HotTextEdit> MakeHotTextEdit() {
  auto edit = MakeRef<UI_HotTextEdit>();
  edit->SetText(u"Untitled");
  edit->UI_SetLocalRectF({0, 0, 120, 21});
  return edit;
}

const bool kHotTextEditContract = JoinControlContract<UI_HotTextEdit>({
    .name = "HotTextEdit",
    .make = [] { return MakeHotTextEdit(); },
    .set = [](UI_HotTextEdit& edit) { edit.SetText(u"Renamed"); },
    .edit =
        [](UI_HotTextEdit& edit) {
          Click(edit);
          Type("Draft");
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard =
        [] {
          PressKey(Qt::Key_Space);
          Type("Draft");
          PressKey(Qt::Key_Return);
        },
    .showsText = true,
});

const bool kHotTextNumberContract = JoinControlContract<UI_HotTextNumber>({
    .name = "HotTextNumber",
    .make = [] { return MakeHotTextNumber(); },
    .set = [](UI_HotTextNumber& number) { number.SetValue(-40); },
    .edit =
        [](UI_HotTextNumber& number) {
          Drag(number, {10, 10}, {40, 10});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
    .showsText = true,
});

// A link has no value for the user to change, so both edit members are left at their defaults.
const bool kHotTextURLContract = JoinControlContract<UI_HotTextURL>({
    .name = "HotTextURL",
    .make =
        [] {
          auto link = MakeRef<UI_HotTextURL>();
          link->SetText(u"Read more");
          return link;
        },
    .set = [](UI_HotTextURL& link) { link.SetText(u"Help"); },
    .showsText = true,
});

const bool kAnglePickerContract = JoinControlContract<UI_AnglePicker>({
    .name = "AnglePicker",
    .make =
        [] {
          auto picker = MakeRef<UI_AnglePicker>();
          // The picker shows no text that could name it, so the name is given here.
          picker->UI_SetAccessibleName(u"Angle");
          return picker;
        },
    .set = [](UI_AnglePicker& picker) { picker.SetValue(45); },
    .edit =
        [](UI_AnglePicker& picker) {
          Drag(picker, {18, 18}, {18, 2});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
});

const bool kKnobContract = JoinControlContract<UI_Knob>({
    .name = "Knob",
    .make =
        [] {
          auto knob = MakeRef<UI_Knob>();
          knob->UI_SetAccessibleName(u"Gain");
          return knob;
        },
    .set = [](UI_Knob& knob) { knob.SetValue(30); },
    .edit =
        [](UI_Knob& knob) {
          Drag(knob, {10, 10}, {10, -20});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
});

const bool kUnitNumberEditContract = JoinControlContract<UI_UnitNumberEdit>({
    .name = "UnitNumberEdit",
    .make =
        [] {
          auto edit = MakeRef<UI_UnitNumberEdit>(kUnitNumberEditStepper);
          edit->SetUnits(NumberEditUnit::kMM);
          edit->UI_SetAccessibleName(u"Width");
          return edit;
        },
    .set = [](UI_UnitNumberEdit& edit) { edit.SetValue(25.4); },
    .edit =
        [](UI_UnitNumberEdit& edit) {
          Click(edit, {.at = PointF32{8, 8}});
          Type("7");
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
    .showsText = true,
});

// Records an interactive control's steps as b(egin), c(ontinue), f(inish) and x (cancel), and each
// change message as m. Continues in a row count as one, as a drag's number of moves is Qt's.
template <typename Control>
class Recording : public testing::Test {
 protected:
  // The handlers capture this, and control must already exist, so derived fixtures call this from
  // their constructor body, after their members are built. Only c is merged; a repeated b, f or m
  // stays visible as an error in the sequence.
  void Record(Control& control) {
    control.NotifyWhenChangedInteractively([this](const auto& message) {
      const char step = "bcfx"[int(message.GetChangeMessage())];
      if (step != 'c' || !mSteps.ends_with('c')) mSteps += step;
    });
    control.NotifyWhenChanged([this](const auto&) { mSteps += 'm'; });
  }

  HostWindow mWindow;
  std::string mSteps;
};

class HotTextNumber : public Recording<UI_HotTextNumber> {
 protected:
  HotTextNumber() { Record(*mNumber); }

  UI_HotTextNumberSharedPtr mNumber = mWindow.Add(MakeHotTextNumber(), {10, 10, 80, 21});
};

TEST_F(HotTextNumber, ADragOfSomePixelsAddsAsManySteps) {
  struct Case {
    utility::ModKeys keys;
    PointF32 to;
    double value;
  };
  mNumber->SetIncrement(0.5);
  mNumber->SetDecimalPlaces(2);
  mNumber->SetCmdModifierIncrement(0.01);
  mNumber->SetShiftModifierIncrement(5);
  // Each drag starts at (20, 10), and both right and up count as plus. Going 30 right adds 30 *
  // 0.5 and gives 27; 10 up gives 17. Shift makes a pixel worth 5, so 15 left gives 12 - 75 = -63.
  // Command makes it 0.01, so 50 right gives 12.5.
  for (const Case& drag :
       {Case{{}, {50, 10}, 12 + 30 * 0.5}, Case{{}, {20, 0}, 12 + (0 + 10) * 0.5},
        Case{utility::kShiftKey, {5, 10}, 12 - 15 * 5},
        Case{utility::kCommandKey, {70, 10}, 12 + 50 * 0.01}}) {
    mNumber->SetValue(12);
    mSteps.clear();
    Drag(mNumber, {20, 10}, drag.to, drag.keys);
    EXPECT_DOUBLE_EQ(mNumber->GetValue(), drag.value) << drag.to.x;
    EXPECT_EQ(mSteps.front(), 'b');
    // The change message follows the finish, so its listeners see the final value. However many
    // moves Qt delivers, the drag counts as one edit.
    EXPECT_EQ(mSteps.back(), 'm');
    EXPECT_EQ(std::ranges::count(mSteps, 'b'), 1);
    EXPECT_EQ(std::ranges::count(mSteps, 'f'), 1);
    EXPECT_EQ(std::ranges::count(mSteps, 'm'), 1);
    EXPECT_FALSE(mNumber->IsEditingInPlace());
  }
}

TEST_F(HotTextNumber, EscapeDuringADragBringsBackTheValue) {
  mNumber->SetMinValue(0);
  mNumber->SetMaxValue(20);
  // Press, move and release are separate here so that Escape arrives with the button still down.
  // The drag is held at the maximum of 20, then Escape restores 12; the later release adds neither
  // f nor m.
  Press(mNumber, {.at = PointF32{20, 10}});
  MoveTo(mNumber, {.at = PointF32{60, 10}});
  EXPECT_EQ(mNumber->GetValue(), 20);
  PressKey(Qt::Key_Escape);
  Release(mNumber, {.at = PointF32{60, 10}});
  EXPECT_EQ(mNumber->GetValue(), 12);
  EXPECT_EQ(mSteps, "bcx");
}

// A press and release without movement opens the box, where a drag would change the number. Typing
// replaces the old text, so "4" gives 4, not 124. The 73 is held to the maximum of 50 when Return
// ends the edit.
TEST_F(HotTextNumber, AClickEditsTheNumberInPlace) {
  mNumber->SetMaxValue(50);
  Click(mNumber, {.at = PointF32{10, 10}});
  ASSERT_TRUE(mNumber->IsEditingInPlace());
  Type("4");
  PressKey(Qt::Key_Return);
  EXPECT_FALSE(mNumber->IsEditingInPlace());
  EXPECT_EQ(mNumber->GetValue(), 4);
  Click(mNumber, {.at = PointF32{10, 10}});
  Type("73");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mNumber->GetValue(), 50);
  EXPECT_EQ(mSteps, "bcfmbcfm");

  // Text that is no number changes nothing, and Escape drops what was typed.
  PressKey(Qt::Key_Return);
  Type("twelve");
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Space);
  Type("8");
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(mNumber->GetValue(), 50);
  EXPECT_EQ(mSteps, "bcfmbcfm");
  // The focus returns to the number when the box closes. The Return and Space presses above depend
  // on that to open the box again.
  EXPECT_TRUE(mNumber->UI_HasKeyboardFocus());
}

TEST_F(HotTextNumber, ShowsAndStepsOddNumbersWithoutHarm) {
  for (const double odd : kOddNumbers) {
    mNumber->SetValue(odd);
    // Together with 1e308, which has 309 digits before the point, this asks for a very long text.
    mNumber->SetDecimalPlaces(31);
    Screenshot(mNumber);
    Focus(mNumber);
    PressKey(Qt::Key_Up);
    Drag(mNumber, {20, 10}, {40, 10});
    mNumber->SetIncrement(odd);
    Drag(mNumber, {20, 10}, {40, 10});
    mNumber->SetIncrement(1);
  }
  // A step that is no number leaves the number as it is.
  mNumber->SetValue(5);
  mNumber->SetIncrement(Limits::quiet_NaN());
  Drag(mNumber, {20, 10}, {40, 10});
  Focus(mNumber);
  PressKey(Qt::Key_Up);
  EXPECT_EQ(mNumber->GetValue(), 5);
}

// The box opens three times but only the first yields a message: the second leaves the text as it
// was, and the third ends with Escape.
TEST(HotTextEdit, EditsInPlaceAndSendsOnlyANewText) {
  HostWindow window;
  auto edit = window.Add(MakeHotTextEdit(), {10, 10, 120, 21});
  int messages = 0;
  edit->NotifyWhenChanged([&](const auto&) { ++messages; });

  Click(edit);
  Type("Holiday");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(edit->GetText(), u"Holiday");
  Click(edit);
  PressKey(Qt::Key_Return);
  Click(edit);
  Type("Other");
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(edit->GetText(), u"Holiday");
  EXPECT_EQ(messages, 1);
  EXPECT_FALSE(edit->IsEditingInPlace());
}

TEST(HotTextURL, OpensItsAddressWithTheDesktopsHandler) {
  HostWindow window;
  auto link = MakeRef<UI_HotTextURL>();
  link->SetText(u"Help");
  link->SetURL(u"https://example.org/help?topic=size&lang=de");
  window.Add(link);
  std::vector<std::u16string> opened;
  // The opener is static and so shared by all links. The replacement refers to the local vector,
  // so the former one, returned here, must be put back before the test ends.
  const auto before = UI_HotTextURL::ReplaceURLOpener([&](std::u16string_view url) {
    opened.emplace_back(url);
    return true;
  });

  Click(link);
  Focus(link);
  PressKey(Qt::Key_Return);
  link->SetDisabled(true);
  link->OpenURL();
  UI_HotTextURL::ReplaceURLOpener(before);
  // The click and the Return key account for the two entries. OpenURL on the disabled link adds
  // none, and the query part arrives unchanged.
  EXPECT_EQ(opened, std::vector<std::u16string>(2, link->GetURL()));
}

class AnglePicker : public Recording<UI_AnglePicker> {
 protected:
  AnglePicker() { Record(*mPicker); }

  UI_AnglePickerSharedPtr mPicker = mWindow.Add(MakeRef<UI_AnglePicker>(), {10, 10, 36, 36});
};

// The centre of the 36 by 36 picker is (18, 18). At first angles run counterclockwise from the
// right, so the top is 90. Then they run clockwise from the top: the right is 90 and, within 0 to
// 360, the left is 270. The second drag ends on the value already held, so its part of the log is
// "bfm", without c.
TEST_F(AnglePicker, FollowsThePointerAroundAndCancels) {
  Drag(mPicker, {30, 18}, {18, 2});
  EXPECT_EQ(mPicker->GetValue(), 90);
  mPicker->SetRotationDirection(false);
  mPicker->SetOrigin(90);
  Drag(mPicker, {18, 18}, {34, 18});
  EXPECT_EQ(mPicker->GetValue(), 90);
  mPicker->SetValueRange(0, 360);
  Drag(mPicker, {18, 18}, {2, 18});
  EXPECT_EQ(mPicker->GetValue(), 270);
  EXPECT_EQ(mSteps, "bcfmbfmbcfm");

  mSteps.clear();
  // The press alone already turns the picker towards the pointer, which logs c, so Escape has
  // something to take back.
  Press(mPicker, {.at = PointF32{18, 34}});
  PressKey(Qt::Key_Escape);
  Release(mPicker);
  EXPECT_EQ(mPicker->GetValue(), 270);
  EXPECT_EQ(mSteps, "bcx");
}

TEST_F(AnglePicker, StepsWithTheKeysAndTakesATypedAngle) {
  mPicker->SetIncrement(2);
  mPicker->SetShiftModifierIncrement(45);
  Focus(mPicker);
  PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Up, utility::kShiftKey);
  EXPECT_EQ(mPicker->GetValue(), 47);

  mPicker->ShowEditBox(/*below=*/false);
  int width = 36;
  // Measure takes the width by reference and enlarges it to make room for the edit box. The picker
  // then has to be given that width before the box is used.
  mPicker->Measure(width);
  EXPECT_GT(width, 36);
  mPicker->UI_SetLocalRectF({10, 10, static_cast<float>(width), 36});
  Focus(*mPicker->GetEditBox());
  mPicker->GetEditBox()->SelectAll();
  Type("-30");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mPicker->GetValue(), -30);
  Screenshot(mPicker);
}

// Each pixel turns the knob by 0.5: 50 up takes 10 to 35. Going 285 to the right would add 142.5,
// so the value stops at 100.
TEST(Knob, TurnsAcrossItsRangeAndDrawsOddValues) {
  HostWindow window;
  auto knob = window.Add(MakeRef<UI_Knob>(), {10, 10, 30, 30});
  knob->SetValue(10);
  Drag(knob, {15, 15}, {15, -35});
  EXPECT_EQ(knob->GetValue(), 35);
  Drag(knob, {15, 15}, {300, 15});
  EXPECT_EQ(knob->GetValue(), 100);
  for (const double odd : kOddNumbers) {
    knob->SetValue(odd);
    knob->SetOrigin(odd);
    // Origin and lower limit become the odd number as well, so the range may be infinite,
    // undefined or upside down while the knob draws and turns.
    knob->SetValueRange(odd, 1);
    Screenshot(knob);
    Drag(knob, {15, 15}, {15, 0});
  }
}

class UnitNumberEdit : public Recording<UI_UnitNumberEdit> {
 protected:
  UnitNumberEdit() {
    mEdit->SetUnits(NumberEditUnit::kMM);
    mEdit->SetDecimalPlaces(3);
    mEdit->SetFormatFlags(kNumberFormatDropTrailingZeroes);
    mEdit->SetValue(25.4);
    Record(*mEdit);
  }

  UI_UnitNumberEditSharedPtr mEdit =
      mWindow.Add(MakeRef<UI_UnitNumberEdit>(kUnitNumberEditStepper | kUnitNumberEditPopupList),
                  {10, 10, 140, 24});
};

TEST_F(UnitNumberEdit, ItsMenuShowsTheNumberInAnotherLength) {
  EXPECT_EQ(mEdit->GetText(), u"25.4 mm");
  // The menu changes only the unit shown. The value stays in millimetres, so 25.4 reads as 1 in,
  // and nothing is logged for it.
  mEdit->OpenMenu();
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("in")});
  EXPECT_EQ(mEdit->GetText(), u"1 in");
  EXPECT_EQ(mEdit->GetValue(), 25.4);

  // A bare number is in the shown unit, and any length may be typed.
  for (const auto& [typed, value] : {std::pair{"2", 50.8}, {"10 mm", 10.0}, {"1 pc", 4.233}}) {
    Focus(mEdit);
    mEdit->SelectAll();
    Type(typed);
    PressKey(Qt::Key_Return);
    EXPECT_NEAR(mEdit->GetValue(), value, 1e-9) << typed;
  }
  EXPECT_EQ(mSteps, "bcfmbcfmbcfm");
}

// "A4 width" cannot be read as a number, so picking it logs nothing. "210 mm" can, and goes
// through a whole edit as if it had been typed.
TEST_F(UnitNumberEdit, AnEntryThatIsANumberBecomesTheValue) {
  mEdit->PopupListAppend(u"A4 width");
  mEdit->PopupListAppend(u"210 mm");
  mEdit->OpenMenu();
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("A4 width")});
  EXPECT_EQ(mSteps, "");
  mEdit->OpenMenu();
  Click(*OpenPopupMenu(), {.at = MenuRowCenter("210 mm")});
  EXPECT_EQ(mEdit->GetValue(), 210);
  EXPECT_EQ(mSteps, "bcfm");
  mEdit->PopupListClear();
  EXPECT_TRUE(mEdit->GetPopupList().empty());
}

TEST_F(UnitNumberEdit, StepperAndSliderHandleChangeTheNumber) {
  const RectF32 frame = mEdit->UI_GetLocalRectF(/*inParent=*/false);
  // Hits the upper half of the stepper, left of the menu button, which adds 1 to 25.4.
  Click(*mEdit, {.at = PointF32{frame.width - 24, 5}});
  EXPECT_NEAR(mEdit->GetValue(), 26.4, 1e-9);

  auto slider =
      mWindow.Add(MakeRef<UI_UnitNumberEdit>(kUnitNumberEditSliderButton), {10, 50, 140, 24});
  slider->SetSnapToIntegralValues(true);
  // The drag goes on past the right edge at 140, and its 30 pixels add 30 to the initial 0.
  Drag(*slider, {130, 12}, {160, 12});
  EXPECT_EQ(slider->GetValue(), 30);
  Press(*slider, {.at = PointF32{130, 12}});
  MoveTo(*slider, {.at = PointF32{140, 12}});
  PressKey(Qt::Key_Escape);
  Release(*slider);
  EXPECT_EQ(slider->GetValue(), 30);
}

// The cast makes a unit that is not a named one, and metres are asked for even where the unit is
// no length.
TEST_F(UnitNumberEdit, ShowsOddNumbersInEveryUnit) {
  for (const auto unit : {NumberEditUnit::kInch, NumberEditUnit::kBase16, NumberEditUnit::kPercent,
                          NumberEditUnit::kTime, static_cast<NumberEditUnit>(99)}) {
    mEdit->SetUnits(unit);
    for (const double odd : kOddNumbers) {
      mEdit->SetValue(odd);
      mEdit->SetShownUnit(NumberEditUnit::kM);
      Screenshot(mEdit);
    }
  }
  mEdit->SetUnits(NumberEditUnit::kBase16);
  mEdit->SetValue(255);
  EXPECT_EQ(mEdit->GetText(), u"FF");
}

}  // namespace
}  // namespace qelui::controls
