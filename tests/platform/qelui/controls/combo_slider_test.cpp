/*
 * Checks a number field whose arrow pops up a slider in a window of its own. The fixture writes
 * interactive messages as letters and the final change message as an exclamation mark, all into
 * one string, so a test can see their order too. Opening the slider, moving it and closing it
 * count as one edit: a click outside or Return keeps the value, and Escape brings the old one
 * back. Other tests cover the place where the slider opens and numbers outside its range.
 */
#include <qelui/controls/UI_ComboSlider.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/ui/OS_Window.h>
#include <qelui/utility/MonitorInfo.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

#include <limits>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::string::UTF16to8;
using qelcore::utility::MakeRef;
using Limits = std::numeric_limits<double>;

// The slider and the field have separate ranges. Both are 0 to 100 here, and
// TypedNumbersKeepToTheFieldsRange narrows just the slider's.
UI_ComboSliderSharedPtr MakeComboSlider(ComboSliderType type = ComboSliderType::kSlider) {
  auto combo = MakeRef<UI_ComboSlider>(type);
  combo->UI_ProcessStringAndSetMnemonic(u"&Opacity");
  combo->GetSlider().SetRange(0, 100);
  combo->GetSlider().SetPreferredLength(200);
  combo->SetEditBoxMinMax(0, 100);
  combo->SetValue(40);
  return combo;
}

// The slider's window, while it is open.
QWidget& SliderWindow(const UI_ComboSlider& combo) {
  // The slider's widget sits in the popup, so its top-level window is the popup and not the one
  // that holds the field.
  return *combo.GetSlider().UI_GetPlatformView()->window();
}

const bool kComboSliderContract = JoinControlContract<UI_ComboSlider>({
    .name = "ComboSlider",
    .make = [] { return MakeComboSlider(); },
    .set = [](UI_ComboSlider& combo) { combo.SetValue(75); },
    .edit =
        [](UI_ComboSlider& combo) {
          Click(combo.GetField());
          PressKey(Qt::Key_Up);
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
    .showsText = true,
});

class ComboSlider : public testing::Test {
 protected:
  // Both listeners write to the same string, so an f followed by an exclamation mark shows that
  // the interactive edit ended before the final change was reported.
  ComboSlider() {
    mCombo->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps += "bcfx"[int(message.GetChangeMessage())]; });
    mCombo->NotifyWhenChanged([this](const auto&) { mSteps += '!'; });
  }

  // Clicks the arrow at the right end.
  void ClickArrow() {
    const RectF32 frame = mCombo->UI_GetLocalRectF(/*inParent=*/false);
    Click(*mCombo, {.at = PointF32{frame.width - 6, frame.height / 2}});
  }

  HostWindow mWindow;
  UI_ComboSliderSharedPtr mCombo = mWindow.Add(MakeComboSlider(), {10, 10, 90, 22});
  std::string mSteps;
};

TEST_F(ComboSlider, DragsItsPoppedUpSliderAsOneEdit) {
  ClickArrow();
  ASSERT_TRUE(mCombo->IsSliderOpen());
  SaveScreenshot(SliderWindow(*mCombo), "combo_slider_open");
  // The slider is 200 long and at 40 of 100, so its thumb is near 80. Moving it to 160 gives about
  // 80, well above the 60 that is checked.
  Drag(mCombo->GetSlider(), {80, 8}, {160, 8});
  EXPECT_GT(mCombo->GetValue(), 60);
  EXPECT_EQ(mCombo->GetField().GetValue(), mCombo->GetSlider().GetValue());
  EXPECT_EQ(mSteps.front(), 'b');
  // Letting go of the thumb doesn't end the edit: while the popup is open there are only b and c.
  // The click outside then closes it and adds the f and the exclamation mark.
  EXPECT_EQ(mSteps.find_first_not_of("bc"), std::string::npos);

  Click(mWindow.View(), {.at = PointF32{300, 250}});
  EXPECT_FALSE(mCombo->IsSliderOpen());
  EXPECT_EQ(mSteps.substr(mSteps.size() - 2), "f!");
}

// A monitor that ends just below the control, and whose top is not 0: the slider opens above the
// control, and within the monitor's sides.
TEST_F(ComboSlider, OpensWhereTheMonitorHasRoom) {
  const RectF32 control = mCombo->UI_LocalToGlobalF(mCombo->UI_GetLocalRectF(/*inParent=*/false));
  // The monitor starts 300 above the control and ends 4 pixels below it, so the slider fits above
  // but not below. The other rectangle, far away at -5000, doesn't contain the control and must
  // not be picked.
  const RectI32 monitor{static_cast<int>(control.x) - 20, static_cast<int>(control.y) - 300, 400,
                        300 + static_cast<int>(control.height) + 4};
  utility::ReplaceMonitorRects({{-5000, -5000, 10, 10}, monitor});
  ClickArrow();
  ASSERT_TRUE(mCombo->IsSliderOpen());
  const QRect window = SliderWindow(*mCombo).geometry();
  // The replaced rectangles are dropped as soon as the geometry is saved, before the checks.
  utility::ReplaceMonitorRects({});

  // QRect's bottom and right are the last pixels inside, hence the + 1 to get the edge.
  EXPECT_LE(window.bottom() + 1, static_cast<int>(control.y));
  EXPECT_GE(window.top(), monitor.y);
  EXPECT_GE(window.left(), monitor.x);
  EXPECT_LE(window.right() + 1, monitor.Right());
  PressKey(Qt::Key_Escape);
}

TEST_F(ComboSlider, EscapeBringsBackTheValueFromBeforeOpening) {
  Focus(mCombo->GetField());
  PressKey(Qt::Key_Down, utility::kOptionKey);
  ASSERT_TRUE(mCombo->IsSliderOpen());
  PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(mCombo->GetValue(), 42);
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(mCombo->IsSliderOpen());
  EXPECT_EQ(mCombo->GetValue(), 40);
  // Two arrow presses and the return to 40 make three changes. No exclamation mark follows,
  // because a cancelled edit is no final change.
  EXPECT_EQ(mSteps, "bcccx");

  // Return keeps what the keys chose.
  PressKey(Qt::Key_Space);  // The arrow has the keyboard now.
  ASSERT_TRUE(mCombo->IsSliderOpen());
  // End goes to the slider's maximum of 100 in one change, and Return then finishes the edit.
  PressKey(Qt::Key_End);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mCombo->GetValue(), 100);
  EXPECT_EQ(mSteps, "bcccxbcf!");
}

TEST_F(ComboSlider, TypedNumbersKeepToTheFieldsRange) {
  mCombo->GetSlider().SetRange(0, 10);
  Click(mCombo->GetField());
  // Selecting everything first lets the typed number replace the old text instead of adding to it.
  PressKey(Qt::Key_A, utility::kCommandKey);
  Type("250");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mCombo->GetValue(), 100);  // The field's maximum, beyond the slider's.
  Type("x");                           // No number: nothing changes.
  EXPECT_EQ(mCombo->GetValue(), 100);
}

TEST_F(ComboSlider, ShowsAnyNumberThatTheProgramSets) {
  mCombo->SetMiniLabels(u"0%", u"half", u"100%");
  for (const double odd : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e308}) {
    mCombo->SetValue(odd);
    Screenshot(*mCombo);
    ClickArrow();
    Screenshot(SliderWindow(*mCombo));
    PressKey(Qt::Key_Escape);
  }
  // Each Escape brings back the value from before the slider opened, so the last number of the
  // loop is still there, unrounded and not limited to the range.
  EXPECT_EQ(mCombo->GetValue(), 1e308);
  mCombo->SetValue(Limits::quiet_NaN());
  // NaN has no text, so the field is empty.
  EXPECT_EQ(mCombo->GetField().GetText(), u"");
}

TEST_F(ComboSlider, WithoutItsFieldIsAnArrow) {
  const auto ramp = MakeComboSlider(ComboSliderType::kColorRamp);
  ramp->ShowEditBox(false);
  // Without the field not much more than the arrow is left, so the preferred width drops below 30.
  EXPECT_LT(ramp->UI_GetPreferredSize().x, 30);
  EXPECT_EQ(ramp->GetType(), ComboSliderType::kColorRamp);
}

}  // namespace
}  // namespace qelui::controls
