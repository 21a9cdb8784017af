/*
 * Checks the reference point control, a three by three grid of squares numbered row by row from 0
 * to 8, with -1 for no selection. The tests cover how its size and squares are derived, how clicks
 * and arrow keys select, what happens to a number outside the range, and how a skin colours it.
 * Clicks and keys go through a host window, while the geometry is asked of the control directly.
 */
#include <qelui/controls/UI_ReferencePoint.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ScopedSkin.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

UI_ReferencePointSharedPtr MakeReferencePoint(int side = 24) {
  return MakeRef<UI_ReferencePoint>(side, side, u"Anchor");
}

const bool kReferencePointContract = JoinControlContract<UI_ReferencePoint>({
    .name = "ReferencePoint",
    .make = [] { return MakeReferencePoint(); },
    .set = [](UI_ReferencePoint& point) { point.SetSelectedSquareID(2); },
    .edit =
        [](UI_ReferencePoint& point) {
          // With the default side of 24 this point falls in square 8, which spans 18 to 24 both
          // ways.
          Click(point, {.at = PointF32{20, 20}});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
});

TEST(ReferencePoint, IsASquareOfAMultipleOfEight) {
  // The smaller of the two lengths counts, rounded down to a multiple of eight and never below 16.
  // So 30 by 100 gives 24, and 23 by 40 gives 16.
  const struct {
    int width, height, size;
  } cases[] = {{24, 24, 24}, {23, 40, 16}, {30, 100, 24}, {8, 8, 16},
               {0, 0, 16},   {-5, -9, 16}, {33, 48, 32}};
  for (const auto& [width, height, size] : cases) {
    const auto point = MakeRef<UI_ReferencePoint>(width, height, u"");
    EXPECT_EQ(point->GetSize(), size) << width << " × " << height;
    EXPECT_EQ(point->UI_GetLocalRectF(false), (RectF32{0, 0, float(size), float(size)}));
  }
  // An eighth of the size is the unit: a square takes two units and a gap one, which adds up to
  // eight. At 24 the unit is 3, so squares are 6 wide and start at 0, 9 and 18; square 5 is the
  // last column of the middle row.
  EXPECT_EQ(MakeReferencePoint(16)->GetSquare(8), (RectI32{12, 12, 4, 4}));
  EXPECT_EQ(MakeReferencePoint(24)->GetSquare(5), (RectI32{18, 9, 6, 6}));
  EXPECT_EQ(MakeReferencePoint(32)->GetSquare(1), (RectI32{12, 0, 8, 8}));
}

TEST(ReferencePoint, AClickSelectsTheSquareUnderIt) {
  HostWindow window;
  // The grid keeps to the top left of a larger frame.
  const auto point = window.Add(MakeReferencePoint(), {10, 10, 60, 60});
  int changes = 0;
  point->NotifyWhenChanged([&](const auto&) { ++changes; });

  // The point is rounded to whole units first. So 8.6 becomes 9 and hits square 1, while 5.5
  // becomes 6, just past square 0, and hits the gap. Gaps and the frame beyond the grid change
  // nothing, but a click on the selected square notifies again.
  const struct {
    PointF32 at;
    int selected, changes;
  } clicks[] = {{{8.6F, 0}, 1, 1}, {{5.5F, 2}, 1, 1}, {{20, 20}, 8, 2},
                {{20, 20}, 8, 3},  {{40, 40}, 8, 3},  {{0, 12}, 3, 4}};
  for (const auto& [at, selected, expected] : clicks) {
    Click(*point, {.at = at});
    EXPECT_EQ(point->GetSelectedSquareID(), selected) << at.x << ", " << at.y;
    EXPECT_EQ(changes, expected) << at.x << ", " << at.y;
  }

  point->UI_SetDisabled(true);
  Click(*point, {.at = PointF32{2, 2}});
  EXPECT_EQ(point->GetSelectedSquareID(), 3);
}

TEST(ReferencePoint, ArrowsMoveTheSelectionWithinTheGrid) {
  HostWindow window;
  const auto point = window.Add(MakeReferencePoint());
  int changes = 0;
  point->NotifyWhenChanged([&](const auto&) { ++changes; });
  Focus(*point);

  // The first Left lands on the centre square and counts as a change. The third is already at the
  // left edge, so eight keys make seven changes.
  const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Left, 4},  {Qt::Key_Left, 3}, {Qt::Key_Left, 3},
                                          {Qt::Key_Up, 0},    {Qt::Key_Down, 3}, {Qt::Key_Down, 6},
                                          {Qt::Key_Right, 7}, {Qt::Key_Right, 8}};
  for (const auto& [key, selected] : keys) {
    PressKey(key);
    EXPECT_EQ(point->GetSelectedSquareID(), selected);
  }
  EXPECT_EQ(changes, 7);
}

TEST(ReferencePoint, KeepsAnyNumberButSelectsOnlyASquare) {
  HostWindow window;
  const auto point = window.Add(MakeReferencePoint());
  point->SetSelectedSquareID(4);
  const QImage four = Screenshot(*point);
  point->SetSelectedSquareID(-1);
  const QImage none = Screenshot(*point);
  EXPECT_NE(four, none);

  {
    const ExpectedReports expected{"(iNewID >= -1) && (iNewID <= 8)"};
    // The number is reported but still stored, and it is drawn as if nothing were selected.
    point->SetSelectedSquareID(9);
    EXPECT_EQ(expected.Count(), 1);
  }
  EXPECT_EQ(point->GetSelectedSquareID(), 9);
  EXPECT_EQ(Screenshot(*point), none);
}

// Reads the control's state, which a skin may draw by.
class PlainSkin final : public skins::core::SkinInterface<UI_ReferencePoint> {
 public:
  std::string GetName() const override { return "test::PlainSkin"; }
  paint::ColorRGBA GetColor(Part part, const ui::ThemeClient&, ControlState state) const override {
    // Tested before the part, so a disabled control is black all over, its selection included.
    if (state.Test(kStateDisabled)) return paint::kBlack;
    return part == kSelection ? paint::ColorRGBA{1, 0, 0, 1} : paint::kWhite;
  }
};

TEST(ReferencePoint, DrawsWithItsSkinWhereTheSetHasOne) {
  // Static, so that it outlives the scope that holds its address. That scope in turn is declared
  // before the window and ends after it.
  static const PlainSkin skin;
  const ScopedSkin<UI_ReferencePoint> skinned(&skin);

  HostWindow window;
  const auto point = window.Add(MakeReferencePoint());
  point->SetSelectedSquareID(0);
  const QImage shown = Screenshot(*point);
  // An eighth of the way in is the middle of square 0, and one half is the middle of square 4.
  // Fractions of the image hold whatever pixel scale the screenshot has.
  EXPECT_EQ(shown.pixelColor(shown.width() / 8, shown.height() / 8), Qt::red);
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), Qt::white);
  point->UI_SetDisabled(true);
  const QImage disabled = Screenshot(*point);
  EXPECT_EQ(disabled.pixelColor(disabled.width() / 2, disabled.height() / 2), Qt::black);
}

}  // namespace
}  // namespace qelui::controls
