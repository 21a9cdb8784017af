/*
 * Checks the pin selector in its nine-pin and four-pin kinds, by hand-driven clicks and keys and
 * through the shared control contract. The parameterised fixture puts a selector in a host window
 * and records in mPicked what the selection callback delivers, so a test can compare the control's
 * state with what it announced. A selection equal to the pin count stands for no pin, which is
 * also how a new selector starts.
 */
#include <qelui/controls/UI_PinSelector.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using Type = UI_PinSelector::Type;
using SizeMode = UI_PinSelector::SizeMode;

UI_PinSelectorSharedPtr MakePinSelector(Type type = Type::kNinePins,
                                        SizeMode size = SizeMode::kSmall) {
  auto selector = MakeRef<UI_PinSelector>(type, size);
  selector->UI_SetAccessibleName(u"Anchor");
  return selector;
}

// Registration is a side effect of initialising this constant, so no test body has to call it. The
// edit clicks a different pin from the one that .set selects.
const bool kPinSelectorContract = JoinControlContract<UI_PinSelector>({
    .name = "PinSelector",
    .make = [] { return MakePinSelector(); },
    .set = [](UI_PinSelector& selector) { selector.SetSelection(NINE_PIN_CENTER); },
    .edit =
        [](UI_PinSelector& selector) {
          Click(selector, {.at = selector.GetPinCentre(NINE_PIN_RIGHT_BOTTOM)});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Down); },
});

const bool kFourPinSelectorContract = JoinControlContract<UI_PinSelector>({
    .name = "FourPinSelector",
    .make = [] { return MakePinSelector(Type::kFourPins, SizeMode::kLarge); },
    .set = [](UI_PinSelector& selector) { selector.SetSelection(FOUR_PIN_RIGHT_TOP); },
    .edit =
        [](UI_PinSelector& selector) {
          Click(selector, {.at = selector.GetPinCentre(FOUR_PIN_LEFT_BOTTOM)});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
});

class PinSelector : public testing::TestWithParam<Type> {
 protected:
  PinSelector() {
    mSelector->SetSelectionChangedCallback(
        [this](PinSelectorValueType pin) { mPicked.push_back(pin); });
  }

  HostWindow mWindow;
  // Must stay below mWindow, because members are initialised in declaration order and this one
  // calls mWindow.Add. It is ready before the constructor body attaches the callback.
  UI_PinSelectorSharedPtr mSelector = mWindow.Add(MakePinSelector(GetParam()));
  std::vector<int> mPicked;
};

TEST_P(PinSelector, AClickPicksTheNearestPin) {
  const int pins = mSelector->GetPinCount();
  EXPECT_EQ(mSelector->GetSelection(), pins);
  for (int pin = 0; pin < pins; ++pin) {
    const PointF32 centre = mSelector->GetPinCentre(pin);
    // One unit off centre, so the hit does not depend on the exact middle of the pin.
    Click(*mSelector, {.at = PointF32{centre.x + 1, centre.y - 1}});
    EXPECT_EQ(mSelector->GetSelection(), pin);
  }
  // A click on the pin that is already selected still calls the callback. With four pins mPicked
  // ends as 0, 1, 2, 3, 0, 0.
  Click(*mSelector, {.at = mSelector->GetPinCentre(0)});
  Click(*mSelector, {.at = mSelector->GetPinCentre(0)});
  std::vector<int> expected(static_cast<std::size_t>(pins));
  std::iota(expected.begin(), expected.end(), 0);
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(mPicked, expected);

  mSelector->UI_SetDisabled(true);
  Click(*mSelector, {.at = mSelector->GetPinCentre(1)});
  EXPECT_EQ(mSelector->GetSelection(), 0);
}

TEST_P(PinSelector, ArrowsMoveTheSelectionWithinTheGrid) {
  Focus(*mSelector);
  const int last = mSelector->GetPinCount() - 1;
  // With nothing selected, Up lands on pin 0, and Left then has nowhere to go.
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) {
    PressKey(key);
    EXPECT_EQ(mSelector->GetSelection(), 0);
  }
  // Three rounds are more than either grid needs, so the surplus presses check that the edge
  // holds. Nine pins go 1, 4, 5, 8 and stay; four pins go 1, 3 and stay.
  for (int i = 0; i < 3; ++i) {
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Down);
  }
  EXPECT_EQ(mSelector->GetSelection(), last);
  EXPECT_EQ(mPicked.front(), 0);
  EXPECT_EQ(mPicked.back(), last);
}

TEST_P(PinSelector, ACodeOutsideItsPinsIsReportedAndShowsNone) {
  const int none = mSelector->GetPinCount();
  mSelector->SetSelection(static_cast<PinSelectorValueType>(1));
  const QImage one = Screenshot(*mSelector);
  // The first code past "none", a negative one and a huge one all convert to "none" with a report,
  // whereas "none" itself is a valid code.
  for (const int code : {none + 1, -1, 1 << 30}) {
    const ExpectedReports expected{"aVal >= "};
    EXPECT_EQ(mSelector->ConvertToValueType(code), none);
  }
  EXPECT_EQ(mSelector->ConvertToValueType(none), none);
  mSelector->SetSelection(static_cast<PinSelectorValueType>(none));
  EXPECT_NE(Screenshot(*mSelector), one);
  // SetSelection by the program does not reach the callback.
  EXPECT_TRUE(mPicked.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PinSelector, testing::Values(Type::kNinePins, Type::kFourPins),
                         [](const auto& info) {
                           return info.param == Type::kNinePins ? "Nine" : "Four";
                         });

// Can share the fixture's name because the parameterised suite is registered as Kinds/PinSelector.
TEST(PinSelector, HasTwoSizes) {
  EXPECT_LT(UI_PinSelector::GetRecommendedSize(SizeMode::kSmall),
            UI_PinSelector::GetRecommendedSize(SizeMode::kLarge));
  const auto large = MakePinSelector(Type::kNinePins, SizeMode::kLarge);
  EXPECT_EQ(large->UI_GetLocalRectF(false).width,
            UI_PinSelector::GetRecommendedSize(SizeMode::kLarge));
}

}  // namespace
}  // namespace qelui::controls
