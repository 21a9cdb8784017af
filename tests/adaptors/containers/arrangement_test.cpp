/*
 * Opens arrangement layouts and reads back the settings and frames of the resulting view. One test
 * checks the flow of the widgets and that the surrounding layout gives the arrangement its best
 * size. Another checks how parameters are read: known words are taken over, values of another type
 * silently leave the default, and unknown words leave it with a report. The last one checks that
 * the bound cell decides only whether the arrangement is enabled.
 */
#include <qelui/controls/UI_ArrangementView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <cmath>

namespace test_support {
namespace {

using qelui::controls::GroupAlignment;
using qelui::controls::GroupArrangementType;
using qelui::controls::UI_ArrangementView;

const UI_ArrangementView& Arrangement(const TestView& view) {
  return view.Control<UI_ArrangementView>("tags");
}

TEST(ArrangementWidget, FlowsItsWidgetsAndTheLayoutMakesRoomForThem) {
  TestView view("interface: a: true; on: true;", R"(
      arrangement(identifier: 'tags', arrangementType: 'row', hasSeparators: 'true',
                  horizontalSpacing: 6, leftMargin: 4, bind: @on) {
        checkbox(identifier: 'red', name: 'Red', bind: @a);
        checkbox(identifier: 'green', name: 'Green', bind: @a);
        checkbox(identifier: 'blue', name: 'Blue', bind: @a);
      }
      checkbox(identifier: 'below', name: 'Below', bind: @a);)");
  // Lets pending events run before the frames are read, so that placing which waits in the event
  // queue is done by then.
  ProcessEvents();
  const qelui::RectI32 red = view.Frame("red");
  const qelui::RectI32 green = view.Frame("green");
  const qelui::RectI32 blue = view.Frame("blue");
  EXPECT_EQ(red.y, green.y);
  // The comparison is strict because the separator takes room on top of the spacing of 6: if red
  // ends at 50, green has to start at 57 or later.
  EXPECT_GT(green.x, red.Right() + 6);
  EXPECT_GT(blue.x, green.Right() + 6);
  EXPECT_EQ(red.x, view.Frame("tags").x + 4);
  EXPECT_GE(view.Frame("tags").Right(), blue.Right());
  EXPECT_GE(view.Frame("below").y, red.Bottom());
  EXPECT_TRUE(Arrangement(view).HasSeparators());

  view.Holder().Evaluate();
  ProcessEvents();
  EXPECT_EQ(view.Frame("blue"), blue);
  // The best size is fractional while frames are whole pixels, so the layout rounds up: 130.2 by
  // 18 becomes 131 by 18. Rounding down would cut off the last fraction.
  const qelui::PointF32 best = Arrangement(view).BestSize();
  EXPECT_EQ(view.Frame("tags").Size(), (qelui::PointI32{static_cast<int>(std::ceil(best.x)),
                                                        static_cast<int>(std::ceil(best.y))}));
}

TEST(ArrangementWidget, ReadsOnlyTheWordsItKnows) {
  {
    TestView view("", "arrangement(identifier: 'tags');");
    const UI_ArrangementView& group = Arrangement(view);
    EXPECT_EQ(group.GetArrangementType(), GroupArrangementType::kAutoLayout);
    EXPECT_FALSE(group.HasSeparators());
    EXPECT_EQ(group.horizontalSpacing, 0);
    EXPECT_EQ(group.horizontalAlignment, GroupAlignment::kLeading);
  }
  {
    TestView view("", R"(arrangement(identifier: 'tags', verticalAlignment: 'bottom',
        horizontalAlignment: 'center', topMargin: 3.5);)");
    const UI_ArrangementView& group = Arrangement(view);
    // The margin keeps its fraction, and 'bottom' becomes the trailing value of the enumeration
    // that both axes share.
    EXPECT_EQ(group.topMargin, 3.5F);
    EXPECT_EQ(group.verticalAlignment, GroupAlignment::kTrailing);
    EXPECT_EQ(group.horizontalAlignment, GroupAlignment::kCenter);
  }
  // A value of another type counts as absent, without a report.
  for (const char* parameter :
       {"arrangementType: @column", "hasSeparators: true", "horizontalSpacing: '12'",
        "horizontalAlignment: @right", "topMargin: @wide", "horizontalSpacing: 0 / 0",
        "topMargin: 1 / 0"}) {
    // A second view without the parameter supplies the expected values. The separators want the
    // string 'true', as in the first test, so a plain boolean is passed over, and so are numbers
    // that come from a division by zero.
    TestView view("", "arrangement(identifier: 'tags', " + std::string(parameter) + ");");
    TestView plain("", "arrangement(identifier: 'tags');");
    const UI_ArrangementView& group = Arrangement(view);
    const UI_ArrangementView& expected = Arrangement(plain);
    EXPECT_EQ(group.GetArrangementType(), expected.GetArrangementType()) << parameter;
    EXPECT_EQ(group.HasSeparators(), expected.HasSeparators()) << parameter;
    EXPECT_EQ(group.horizontalSpacing, expected.horizontalSpacing) << parameter;
    EXPECT_EQ(group.horizontalAlignment, expected.horizontalAlignment) << parameter;
    EXPECT_EQ(group.topMargin, expected.topMargin) << parameter;
  }
  // Stands before the view because reading the four unknown words while it opens is what raises
  // the reports.
  const ExpectedReports expected{"arrangementTypeString == \"\"", "separatorsString == \"\"",
                                 "horizontalAlignmentString == \"\"",
                                 "verticalAlignmentString == \"\""};
  TestView view("", R"(arrangement(identifier: 'tags', arrangementType: 'grid',
      hasSeparators: 'yes', horizontalAlignment: 'middle', verticalAlignment: 'middle');)");
  EXPECT_EQ(Arrangement(view).GetArrangementType(), GroupArrangementType::kAutoLayout);
  EXPECT_EQ(Arrangement(view).verticalAlignment, GroupAlignment::kLeading);
}

TEST(ArrangementWidget, ItsCellOnlyEnablesIt) {
  // The output uses v only while on is true. With on false, v no longer has any effect on r, and
  // the arrangement bound to it is disabled. Setting v to 2 changes nothing about that.
  TestView view("interface: on: true; v: 1; output: r <== on ? v : 0;",
                "arrangement(identifier: 'tags', bind: @v) { checkbox(name: 'x', bind: @on); }");
  view.Set("v", 2.0);
  EXPECT_TRUE(view.IsEnabled("tags"));
  view.Set("on", false);
  EXPECT_FALSE(view.IsEnabled("tags"));
}

}  // namespace
}  // namespace test_support
