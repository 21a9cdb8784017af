/*
 * Checks the pair of swatches with its swap and reset areas, both bound to cells and without them.
 * The control cannot be looked up by identifier, so the tests create it themselves and hand it to
 * the view through the host's widget factory. They then click fixed points on it and read the
 * cells, the recorded actions, the tooltips or the control's own state.
 */
#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::controls::UI_ColorSwatchPair;

// Points inside the full 30 by 30 control: the swatches at top left and bottom right, swap at top
// right, defaults at bottom left. In small mode the control is 20 by 20, and all but the first
// point lie outside it.
constexpr PointF32 kFirst{4, 4};
constexpr PointF32 kSecond{25, 25};
constexpr PointF32 kSwap{26, 3};
constexpr PointF32 kDefaults{3, 26};

// The two colours are names, not dictionaries of numbers, so a test can tell that a value was
// passed on unchanged.
const char kModel[] =
    "interface: fore: @ink; back: @paper; small: false; swapped: false; hover: '';";

// A view of one pair, which it hands the view as the host's control, so as to find it.
class PairView {
 public:
  // The factory runs while mView is being built and hands out mPair, so mPair must be built first.
  // The order of the members decides that, not the order of this list. The lambda keeps this, so
  // the object must stay where it was created.
  explicit PairView(std::string_view parameters)
      : mPair(MakeRef<UI_ColorSwatchPair>()),
        mView(kModel, "swatch_pair(" + std::string(parameters) + ");",
              {.configure = [this](UI_Lumo& host) {
                host.SetClientWidgetNodeFactory([this](name_t widget, auto&&...) {
                  return widget == "swatch_pair"_name ? mPair.get() : nullptr;
                });
              }}) {}

  // Qualified because this method hides the function of the same name.
  void Click(PointF32 at) { test_support::Click(*mPair, {.at = at}); }
  // The pointer leads into the value that the pair shows now, so call this again after each
  // change. It can be null, which the first test rules out before it reads through it.
  const any_regular_t* First() const { return FindRegularValue(mPair->GetFirstValue().get()); }

  qelui::controls::UI_ColorSwatchPairSharedPtr mPair;
  TestView mView;
};

TEST(SwatchPairWidget, SwapsAndResetsItsCellsWithTheValuesAsGiven) {
  PairView view(
      "bind_first: @fore, bind_second: @back, default_first: {r: 0, g: 0, b: 0}, "
      "default_second: @paper");
  ASSERT_TRUE(view.First());
  EXPECT_EQ(*view.First(), Value("@ink"));

  // Ink and paper trade places in the cells, and the control then shows what the cells hold.
  view.Click(kSwap);
  EXPECT_EQ(view.mView.Cell("fore"), Value("@paper"));
  EXPECT_EQ(view.mView.Cell("back"), Value("@ink"));
  EXPECT_EQ(*view.First(), Value("@paper")) << "shown again";

  // After the swap neither cell holds its default, so both changes can be seen.
  view.Click(kDefaults);
  EXPECT_EQ(view.mView.Cell("fore"), Value("{r: 0, g: 0, b: 0}"));
  EXPECT_EQ(view.mView.Cell("back"), Value("@paper"));
}

TEST(SwatchPairWidget, WithOneCellSwapsOnlyThatSide) {
  PairView view("bind_second: @back");
  // The first side has no cell, so its value is set on the control directly.
  view.mPair->SetFirstValue(MakeRef<RegularColor>(Value("@chalk")));
  view.Click(kSwap);
  EXPECT_EQ(view.mView.Cell("back"), Value("@chalk"));
  // The cell exists but is not bound, so the swap does not touch it.
  EXPECT_EQ(view.mView.Cell("fore"), Value("@ink"));
}

TEST(SwatchPairWidget, TellsTheHostOfEachSwatchClick) {
  PairView view("bind_first: @fore, action_first: @pick_fore, value_second: 2");
  view.Click(kFirst);
  view.Click(kSecond);
  ASSERT_EQ(view.mView.Actions().size(), 2U);
  EXPECT_EQ(view.mView.Actions()[0].name, "pick_fore");
  // Without a value_first the action carries an empty value.
  EXPECT_EQ(view.mView.Actions()[0].value, any_regular_t());
  // A click is told to the host even when no action is named, with an empty name and the value 2
  // from value_second.
  EXPECT_EQ(view.mView.Actions()[1].name, "") << "no action_second";
  EXPECT_EQ(view.mView.Actions()[1].value, 2.0);
}

TEST(SwatchPairWidget, FollowsItsFlagCells) {
  PairView view(
      "bind_small_mode: @small, bind_invert_defaults: @swapped, alt_swap: 'Swap', "
      "alt_first: 'Schatten – dunkel'");
  EXPECT_EQ(ToolTipOf(*view.mPair, {.at = kSwap}), "Swap");
  EXPECT_EQ(ToolTipOf(*view.mPair, {.at = kFirst}), "Schatten – dunkel") << "UTF-8, not ASCII";
  EXPECT_FALSE(view.mPair->GetSmallMode());
  EXPECT_EQ(view.mPair->UI_GetLocalRectF(false).Size(), (PointF32{30, 30}));
  view.mView.Set("small", true);
  EXPECT_TRUE(view.mPair->GetSmallMode());
  // Changing the flag's cell is enough to take the control from 30 to 20 pixels, with no call to
  // lay out the view.
  EXPECT_EQ(view.mPair->UI_GetLocalRectF(false).Size(), (PointF32{20, 20})) << "laid out again";
  view.mView.Set("swapped", true);
  EXPECT_TRUE(view.mPair->GetInvertDefaults());
}

TEST(SwatchPairWidget, LaysOutTheSameWhenLaidOutAgain) {
  PairView view("bind_first: @fore, bind_small_mode: @small");
  const auto frame = view.mPair->UI_GetLocalRectF(true);
  view.mView.Holder().Evaluate();
  EXPECT_EQ(view.mPair->UI_GetLocalRectF(true), frame);
}

// Its control cannot be found by identifier, so the test over every widget cannot reach it.
TEST(SwatchPairWidget, TakesTheCommonTooltipAndHover) {
  PairView view("alt: 'Colours', alt_swap: 'Swap', value_hover: 7");
  // The common tooltip serves the parts that have none of their own; the swap area has one and
  // keeps it.
  EXPECT_EQ(ToolTipOf(*view.mPair, {.at = kFirst}), "Colours");
  EXPECT_EQ(ToolTipOf(*view.mPair, {.at = kSwap}), "Swap");
  // Puts the pointer outside the pair first, so that the next move enters it.
  MoveTo(view.mView.Window(), {.at = PointF32{1, 1}});
  MoveTo(*view.mPair, {.at = kFirst});
  EXPECT_EQ(view.mView.Cell("hover"), 7);
}

// A bind key that is no name, or a flag's cell that holds no boolean, fails with a bad cast; a
// tooltip that is no string is none.
TEST(SwatchPairWidget, RejectsACellThatIsNoNameOrAFlagThatIsNoBool) {
  EXPECT_PRED_FORMAT2(testing::IsSubstring,
                      "bad_cast: string_t:version_1:tamrel -> name_t:version_1:tamrel",
                      ErrorOfOpening(kModel, "swatch_pair(bind_first: 'fore');"));
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast: double -> name_t:version_1:tamrel",
                      ErrorOfOpening(kModel, "swatch_pair(bind_invert_defaults: 1);"));
  // Here the key is a proper name, but the cell holds @ink, which is no boolean.
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast",
                      ErrorOfOpening(kModel, "swatch_pair(bind_small_mode: @fore);"));
  // An empty text means that the view opened without an error.
  EXPECT_EQ(ErrorOfOpening(kModel, "swatch_pair(alt_first: @not_a_string);"), "");
}

}  // namespace
}  // namespace qelvesklumo
