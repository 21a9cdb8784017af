/*
 * Tests a scroll bar whose value is a pair: the first and last position that the thumb covers. The
 * cell `pan` holds such a pair, and the tests go both ways, setting the cell to move the bar and
 * using keys or the mouse on the bar to set the cell. During a drag the two differ on purpose, so
 * both are checked at each stage. The later tests cover orientation, parameters of a wrong type
 * and repeated layout.
 */
#include <qelui/controls/UI_ScrollBar.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <utility>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::PointF32;
using qelui::controls::BackgroundClick;
using qelui::controls::UI_ScrollBar;
using Span = std::pair<float, float>;

// No script can make a pair: the host gives the cell one.
constexpr std::string_view kModel = "interface: pan: 0;";
// Replaces the number that the script gives `pan` with a pair before the layout binds to it. PanOf
// casts to exactly this type, so the elements must be floats.
const ViewOptions kSpans = {.prepare = [](tamrel::sheet_t& model) {
  model.set("pan"_name, any_regular_t(Span{0, 20}));
}};

// The length of 200 sets the range that the expected values below are worked out from, 0 to 199.
std::string Layout(std::string_view parameters) {
  return "qel_scroll_bar(identifier: 'bar', bind: @pan, minLength: 200, minThickness: 16, " +
         std::string(parameters) + ");";
}

Span PanOf(const TestView& view) { return view.Cell("pan").cast<Span>(); }

TEST(ScrollBarWidget, ShowsItsCellAndSetsItAsTheThumbMoves) {
  TestView view(kModel, Layout("min_value: 50, max_value: 80, lineSize: 5"), kSpans);
  auto& bar = view.Control<UI_ScrollBar>("bar");
  // The cell holds the start value of the field, which the bar shows all the same.
  EXPECT_EQ(bar.GetValue(), Span(0, 20));
  // The range comes from the length, 0 to 200 - 1, and not from min_value and max_value.
  EXPECT_EQ(bar.GetRange(), Span(0, 199));

  Focus(bar);
  PressKey(Qt::Key_Right);
  // One step of lineSize moves both ends by 5, so the thumb keeps its length.
  EXPECT_EQ(PanOf(view), Span(5, 25));
  PressKey(Qt::Key_End);
  // The thumb covers 20, so its start stops at 199 - 20 = 179.
  EXPECT_EQ(PanOf(view), Span(179, 199));
  PressKey(Qt::Key_Home);
  EXPECT_EQ(PanOf(view), Span(0, 20));

  view.Set("pan", any_regular_t(Span(100, 150)));
  // A pair from the cell can change the length of the thumb too, here from 20 to 50.
  EXPECT_EQ(bar.GetValue(), Span(100, 150));
}

// The pair (0, 0) is where the adapter starts too, but the bar was made showing another.
TEST(ScrollBarWidget, ShowsACellThatHoldsNothingYet) {
  // Without an update the bar would go on showing the 50 to 80 that it was made with, because a
  // comparison with the adapter's own start value finds no change.
  const ViewOptions zero = {.prepare = [](tamrel::sheet_t& model) {
    model.set("pan"_name, any_regular_t(Span{0, 0}));
  }};
  TestView view(kModel, Layout("min_value: 50, max_value: 80"), zero);
  EXPECT_EQ(view.Control<UI_ScrollBar>("bar").GetValue(), Span(0, 0));
}

// The cell hears of a drag once it ends, and of a cancelled one not at all.
TEST(ScrollBarWidget, SetsItsCellWhenADragEndsAndNotWhenItIsCancelled) {
  TestView view(kModel, Layout("pageSize: 10"), kSpans);
  auto& bar = view.Control<UI_ScrollBar>("bar");
  const float middle = bar.UI_GetLocalRectF(false).height / 2;
  const float thumb = bar.UI_GetLocalRectF(false).width / 10;  // Somewhere on the thumb.

  Press(bar, {.at = PointF32{thumb, middle}});
  MoveTo(bar, {.at = PointF32{thumb + 60, middle}});
  // The bar follows the pointer while the cell still holds the old pair.
  EXPECT_GT(bar.GetValue().first, 0);
  EXPECT_EQ(PanOf(view), Span(0, 20));
  // Escape puts the bar back to where the drag began, and the cell has never been touched.
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(bar.GetValue(), Span(0, 20));
  EXPECT_EQ(PanOf(view), Span(0, 20));

  // Starts the second drag from another pair than the first, so that the check during the drag
  // cannot pass on a value left over from it.
  view.Set("pan", any_regular_t(Span{10, 30}));
  Press(bar, {.at = PointF32{thumb, middle}});
  MoveTo(bar, {.at = PointF32{thumb + 60, middle}});
  EXPECT_EQ(PanOf(view), Span(10, 30));
  // Far beyond the end of the track, so the thumb stops at its last position and the expected pair
  // does not depend on pixels.
  MoveTo(bar, {.at = PointF32{thumb + 1000, middle}});
  Release(bar, {.at = PointF32{thumb + 1000, middle}});
  EXPECT_EQ(PanOf(view), Span(179, 199));
}

// A press and release on the thumb that moves nothing still ends in a change message, and the bar
// sets its cell to what it shows: here over another value, as the bar only sets the cell.
TEST(ScrollBarWidget, PassesOnEveryChangeMessageEvenOfTheSameValue) {
  // `bind_controller` links one way, from the bar to the cell. Setting the cell to 40 and 60
  // leaves the bar at 0 and 20, and the release writes that pair back.
  TestView view(kModel,
                "qel_scroll_bar(identifier: 'bar', bind_controller: @pan, minLength: 200, "
                "minThickness: 16, min_value: 0, max_value: 20);");
  auto& bar = view.Control<UI_ScrollBar>("bar");
  view.Set("pan", any_regular_t(Span{40, 60}));
  const qelui::RectF32 frame = bar.UI_GetLocalRectF(false);
  // A twentieth of the width lies within the thumb, which covers about a tenth of the range.
  const PointF32 thumb{frame.width / 20, frame.height / 2};
  Press(bar, {.at = thumb});
  Release(bar, {.at = thumb});
  EXPECT_EQ(bar.GetValue(), Span(0, 20));
  EXPECT_EQ(PanOf(view), Span(0, 20));
}

// Paging needs the string 'true'; 'yes' and a missing parameter both give a jump.
TEST(ScrollBarWidget, ATrackClickPagesOrJumps) {
  const struct {
    std::string parameters;
    BackgroundClick behavior;
  } cases[] = {{", clickBehavior_page: 'true'", BackgroundClick::kPage},
               {", clickBehavior_page: 'yes'", BackgroundClick::kJump},
               {"", BackgroundClick::kJump}};
  for (const auto& [parameters, behavior] : cases) {
    TestView view(kModel, Layout("pageSize: 30" + parameters), kSpans);
    auto& bar = view.Control<UI_ScrollBar>("bar");
    EXPECT_EQ(bar.GetLeftClickBackgroundClickBehavior(), behavior) << parameters;
    // Well to the right of the thumb, which starts at 0 to 20, and halfway down the thickness of
    // 16.
    Click(bar, {.at = PointF32{150, 8}});
    const Span after = PanOf(view);
    if (behavior == BackgroundClick::kPage) {
      // One page of 30 from the start, with the length of 20 kept.
      EXPECT_EQ(after, Span(30, 50)) << parameters;
    } else {
      // A jump goes towards the pointer; the exact position is left open and just a lower bound is
      // checked.
      EXPECT_GT(after.first, 100) << parameters;
    }
  }
}

// Length and thickness swap places between the two orientations. An unknown string gives a bar of
// no size, which still calls itself horizontal. Both widget names make the same control and must
// agree.
TEST(ScrollBarWidget, TakesItsShapeFromTheOrientation) {
  const struct {
    std::string orientation;
    qelui::PointI32 size;
    bool horizontal;
  } cases[] = {{"'vertical'", {15, 200}, false},
               {"'horizontal'", {200, 15}, true},
               {"'diagonal'", {0, 0}, true}};
  for (const auto& [orientation, size, horizontal] : cases) {
    for (const std::string widget : {"qel_scroll_bar", "spin_button"}) {
      TestView view("", widget + "(identifier: 'bar', minLength: 200, minThickness: 15, " +
                            "orientation: " + orientation + ");");
      EXPECT_EQ(view.Frame("bar").Size(), size) << widget << " " << orientation;
      EXPECT_EQ(view.Control<UI_ScrollBar>("bar").IsHorizontal(), horizontal) << orientation;
    }
  }
  TestView view("", "qel_scroll_bar(identifier: 'bar');");
  // With no minLength the length is 0, so the range ends at 0 - 1 = -1.
  EXPECT_EQ(view.Control<UI_ScrollBar>("bar").GetRange(), Span(0, -1));
}

// A value of another type counts as absent: a name is no orientation, and a NaN no length.
TEST(ScrollBarWidget, AParameterOfAnotherTypeCountsAsAbsent) {
  // Each row pairs a layout that has unusable parameters with the same layout without them. In the
  // script 0 / 0 makes a NaN and 1 / 0 an infinity, and neither counts as a length.
  const struct {
    std::string_view given, without;
  } cases[] = {
      {"orientation: @vertical, minLength: 200, minThickness: 15",
       "minLength: 200, minThickness: 15"},
      {"minLength: 0 / 0, minThickness: 15", "minThickness: 15"},
      {"minLength: 40, minThickness: 1 / 0", "minLength: 40"},
      {"clickBehavior_page: true, minLength: 40", "minLength: 40"},
      {"pageSize: 'big', lineSize: @one, minLength: 40", "minLength: 40"},
  };
  for (const auto& [given, without] : cases) {
    TestView view("", "spin_button(identifier: 'bar', " + std::string(given) + ");");
    // Comparing with a second view avoids writing down the defaults, so the test holds even if
    // they change.
    TestView plain("", "spin_button(identifier: 'bar', " + std::string(without) + ");");
    auto& bar = view.Control<UI_ScrollBar>("bar");
    auto& expected = plain.Control<UI_ScrollBar>("bar");
    EXPECT_EQ(view.Frame("bar"), plain.Frame("bar")) << given;
    EXPECT_EQ(bar.IsHorizontal(), expected.IsHorizontal()) << given;
    EXPECT_EQ(bar.GetRange(), expected.GetRange()) << given;
    EXPECT_EQ(bar.GetPageSize(), expected.GetPageSize()) << given;
    EXPECT_EQ(bar.GetLeftClickBackgroundClickBehavior(),
              expected.GetLeftClickBackgroundClickBehavior())
        << given;
  }
}

TEST(ScrollBarWidget, StaysPutWhenLaidOutAgain) {
  TestView view(kModel, Layout("name: 'Pan:'"), kSpans);
  const auto before = view.Frame("bar");
  // Evaluates twice, so that a frame that settles or drifts after the first repeat is noticed too.
  // The label is there because it shares the row with the bar.
  view.Holder().Evaluate();
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("bar"), before);
}

}  // namespace
}  // namespace qelvesklumo
