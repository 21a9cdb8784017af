/*
 * Checks the nine-square reference point: which names it reads from and writes to its cell, that
 * its size is fixed, and when it is disabled. The control cannot be looked up by identifier, so
 * the tests search the window's Qt widgets and cast the node behind each one. Squares are numbered
 * row by row from 0 at the top left to 8 at the bottom right, and -1 stands for none.
 */
#include <qelui/controls/UI_ReferencePoint.h>
#include <qelui/qt/Peer.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <QWidget>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::UI_ReferencePoint;

// The widget does not register its control, so it is found among the window's.
UI_ReferencePoint& FindReferencePoint(const TestView& view) {
  // The first match is returned, so this suits views with a single reference point. A cast that
  // fails, or a null node, gives null and the widget is passed over.
  for (QWidget* widget : view.Window().findChildren<QWidget*>()) {
    if (auto* point = dynamic_cast<UI_ReferencePoint*>(qelui::qt::NodeOf(widget).get())) {
      return *point;
    }
  }
  // Callers get a reference and have nothing to test, so a view without the control ends the test
  // here.
  throw std::logic_error("no reference point");
}

TEST(RefPointWidget, ShowsAndSetsOneOfNineNames) {
  TestView view("interface: anchor: @center;", "ref_point(bind: @anchor, alt: 'Anchor');");
  auto& point = FindReferencePoint(view);
  EXPECT_EQ(point.GetSelectedSquareID(), 4);

  // With the 24 pixels split in three, 20 falls in the third column and third row: 2 * 3 + 2 = 8,
  // the bottom right.
  Click(point, {.at = qelui::PointF32{20, 20}});
  EXPECT_EQ(view.Cell("anchor"), Value("@bottom_right"));
  Focus(point);
  // Up goes back one row, from square 8 to square 5.
  PressKey(Qt::Key_Up);
  EXPECT_EQ(view.Cell("anchor"), Value("@middle_right"));

  // Only the known names select a square. The string 'center' is not the name @center, @middle is
  // not one of the nine, and a number is not taken as a square's index.
  const std::pair<const char*, int> values[] = {
      {"@top_left", 0},      {"@top_middle", 1}, {"@top_right", 2},
      {"@middle_left", 3},   {"'center'", -1},   {"@bottom_left", 6},
      {"@bottom_middle", 7}, {"@middle", -1},    {"5", -1},
  };
  for (const auto& [value, id] : values) {
    view.Set("anchor", Value(value));
    EXPECT_EQ(point.GetSelectedSquareID(), id) << value;
  }
}

TEST(RefPointWidget, IsAlwaysTwentyFourPixelsAndStaysWhereItIs) {
  TestView view("interface: anchor: @center;",
                "row() { static_text(name: 'Anchor:'); "
                "ref_point(identifier: 'where', bind: @anchor, width: 100, height: 50, "
                "alt: '$$$/Anchor/Tip=Where'); }");
  auto& point = FindReferencePoint(view);
  const qelui::RectF32 before = point.UI_GetLocalRectF(/*inParent=*/true);
  // The width of 100 and height of 50 in the layout have no effect.
  EXPECT_EQ(before.Size(), (qelui::PointF32{24, 24}));
  view.Holder().Evaluate();
  EXPECT_EQ(point.UI_GetLocalRectF(/*inParent=*/true), before);
  // Only the text after the equals sign becomes the tooltip.
  EXPECT_EQ(point.UI_GetToolTip(), u"Where");
  // Although the layout gives an identifier, the view does not know the control by it.
  EXPECT_FALSE(view.HasControl("where"));
}

// Its "alt" is its own control's tooltip, and "scale" leaves it as it is.
TEST(RefPointWidget, TakesNoScale) {
  TestView view("interface: anchor: @center;",
                "ref_point(bind: @anchor, alt: 'Anchor', scale: 2);");
  auto& point = FindReferencePoint(view);
  EXPECT_TRUE(point.UI_GetInverseScaleMatrix().IsIdentity());
  EXPECT_EQ(point.UI_GetToolTip(), u"Anchor");
  EXPECT_EQ(point.UI_GetLocalRectF(/*inParent=*/true).Size(), (qelui::PointF32{24, 24}));
}

TEST(RefPointWidget, IsDisabledWithItsCellAndShowsAPickWithoutOne) {
  // While on is false, result no longer depends on anchor, and that is what disables the control
  // bound to it.
  TestView view("interface: anchor: @center; on: true; output: result <== on ? anchor : 0;",
                "ref_point(bind: @anchor); ref_point();");
  std::vector<UI_ReferencePoint*> points;
  for (QWidget* widget : view.Window().findChildren<QWidget*>()) {
    if (auto* point = dynamic_cast<UI_ReferencePoint*>(qelui::qt::NodeOf(widget).get())) {
      points.push_back(point);
    }
  }
  ASSERT_EQ(points.size(), 2U);
  view.Set("on", false);
  // Exactly one of the two is disabled. The test does not rely on the order in which Qt lists the
  // widgets.
  EXPECT_TRUE(points[0]->UI_IsDisabled() != points[1]->UI_IsDisabled());
  UI_ReferencePoint& free = points[0]->UI_IsDisabled() ? *points[1] : *points[0];
  // The point 1, 1 lies in the top left square. With no cell to answer, the control shows the pick
  // by itself.
  Click(free, {.at = qelui::PointF32{1, 1}});
  EXPECT_EQ(free.GetSelectedSquareID(), 0);
}

}  // namespace
}  // namespace qelvesklumo
