/*
 * Lays out members of fixed size and compares their frames with positions worked out by hand.
 * MakeArrangement gives each view the same margins, 10 at the left and 5 at the top, and the same
 * spacing, 4 across and 2 down. Frames then reads the positions in the view's coordinates, in the
 * order of the children, and BestSize tells how much room the arrangement wants.
 */
#include <qelui/controls/UI_ArrangementView.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>

#include <gtest/gtest.h>

#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

ui::UI_SubViewSharedPtr MakeMember(PointF32 size) {
  auto member = MakeRef<ui::UI_SubView>();
  member->UI_SetLocalRectF({0, 0, size.x, size.y});
  member->UI_Show(true);
  return member;
}

UI_ArrangementViewSharedPtr MakeArrangement(GroupArrangementType type, PointF32 frame,
                                            const std::vector<PointF32>& members) {
  auto view = MakeRef<UI_ArrangementView>();
  view->SetArrangementType(type);
  view->horizontalSpacing = 4;
  view->verticalSpacing = 2;
  view->leftMargin = 10;
  view->topMargin = 5;
  view->UI_SetLocalRectF({0, 0, frame.x, frame.y});
  for (const PointF32 size : members)
    view->ChildPushBack(MakeMember(size));
  // Spacing and margins are assigned directly to fields, so the layout is requested once they and
  // the members are in place.
  view->Rearrange();
  return view;
}

const bool kArrangementContract = JoinControlContract<UI_ArrangementView>({
    .name = "ArrangementView",
    .make =
        [] {
          auto view = MakeArrangement(GroupArrangementType::kRow, {100, 40}, {{20, 10}});
          // The view shows no text of its own from which a name could be taken.
          view->UI_SetAccessibleName(u"Tags");
          return view;
        },
    .set = [](UI_ArrangementView& view) { view.EnableSeparators(true); },
    .size = PointF32{100, 40},
});

std::vector<RectF32> Frames(const UI_ArrangementView& view) {
  std::vector<RectF32> frames;
  for (const auto& child : view.Children())
    frames.push_back(child->UI_GetLocalRectF(true));
  return frames;
}

TEST(ArrangementView, FlowsItsMembersAsItsTypeSays) {
  using enum GroupArrangementType;
  // In a row these start at 10, at 10 + 30 + 4 = 44 and at 44 + 40 + 4 = 88. The row ends at 118,
  // and its best height is 5 + 20 = 25. In a column the tops are 5, 17 and 39, ending at 49.
  const std::vector<PointF32> members{{30, 10}, {40, 20}, {30, 10}};
  struct Case {
    GroupArrangementType type;
    PointF32 frame;
    std::vector<RectF32> frames;
    PointF32 best;
  };
  // A plain row may run past its frame, here to 118 in a width of 90. Horizontal wrapping moves
  // the third member to a new line at 5 + 20 + 2 = 27. Vertical wrapping in a height of 40 cannot
  // fit an end at 49, so a new column starts at 10 + 40 + 4 = 54. The best size of a wrapping type
  // thus depends on the current frame.
  const Case cases[] = {
      {kRow, {90, 60}, {{10, 5, 30, 10}, {44, 5, 40, 20}, {88, 5, 30, 10}}, {118, 25}},
      {kColumn, {90, 60}, {{10, 5, 30, 10}, {10, 17, 40, 20}, {10, 39, 30, 10}}, {50, 49}},
      // Too narrow for a row, so a column.
      {kFlipping, {90, 60}, {{10, 5, 30, 10}, {10, 17, 40, 20}, {10, 39, 30, 10}}, {50, 49}},
      {kFlipping, {200, 60}, {{10, 5, 30, 10}, {44, 5, 40, 20}, {88, 5, 30, 10}}, {118, 25}},
      {kHorizontalWrapping,
       {90, 60},
       {{10, 5, 30, 10}, {44, 5, 40, 20}, {10, 27, 30, 10}},
       {84, 37}},
      {kVerticalWrapping, {90, 40}, {{10, 5, 30, 10}, {10, 17, 40, 20}, {54, 5, 30, 10}}, {84, 37}},
      {kAutoLayout, {90, 60}, {{10, 5, 30, 10}, {44, 5, 40, 20}, {10, 27, 30, 10}}, {84, 37}},
  };
  for (const Case& test : cases) {
    const auto view = MakeArrangement(test.type, test.frame, members);
    EXPECT_EQ(Frames(*view), test.frames) << static_cast<int>(test.type);
    EXPECT_EQ(view->BestSize(), test.best) << static_cast<int>(test.type);
  }
}

TEST(ArrangementView, AlignsLinesAndMembersAndKeepsThemInPlace) {
  HostWindow host;
  auto view = host.Add(MakeArrangement(GroupArrangementType::kRow, {100, 40}, {{20, 10}, {20, 20}}),
                       {0, 0, 100, 40});
  view->horizontalAlignment = GroupAlignment::kTrailing;
  view->verticalAlignment = GroupAlignment::kCenter;
  view->Rearrange();
  EXPECT_EQ(Frames(*view), (std::vector<RectF32>{{56, 17, 20, 10}, {80, 12, 20, 20}}));

  // A child that the layout moves goes back.
  view->Children().front()->UI_SetLocalRectF({0, 0, 20, 10});
  EXPECT_EQ(Frames(*view).front(), (RectF32{56, 17, 20, 10}));

  view->EnableArrangement(false);
  view->Children().front()->UI_SetLocalRectF({0, 0, 20, 10});
  // With the arrangement switched off, the same move is left alone.
  EXPECT_EQ(Frames(*view).front(), (RectF32{0, 0, 20, 10}));
}

TEST(ArrangementView, SeparatorsTakeRoomBetweenMembers) {
  auto view = MakeArrangement(GroupArrangementType::kRow, {200, 40}, {{20, 10}, {20, 10}});
  const float before = view->BestSize().x;
  view->EnableSeparators(true);
  EXPECT_GT(view->BestSize().x, before);
  // The gap has to exceed the plain spacing of 4, which shows that the members really moved apart
  // and not just that the best size grew.
  EXPECT_GT(Frames(*view)[1].x - Frames(*view)[0].Right(), view->horizontalSpacing);
}

}  // namespace
}  // namespace qelui::controls
