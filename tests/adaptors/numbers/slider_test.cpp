/*
 * Opens small views from a script and a property model, acts on their number widgets as a user
 * would, and compares the widget with the cell it is bound to. The cases run both ways: a press,
 * drag or key must reach the cell, and a value set in the cell must reach the widget. Other cases
 * read the script's parameters for range, direction, label and lists, including those that make
 * the view fail to open. Each case builds its own view, so no state passes from one to the next.
 */
#include <qelui/controls/UI_AnglePicker.h>
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <tests/support/view/TestView.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;
using qelui::PointF32;

// The identifier is fixed to 's', which is how the cases find the control. The parameters follow a
// comma, so they must not be empty.
std::string Slider(std::string_view parameters) {
  return "slider(identifier: 's', " + std::string(parameters) + ");";
}

TEST(SliderWidget, ShowsTheCellAndFollowsADrag) {
  // The cell holds 0 while the script says value: 5, and the slider starts at 0: with a bound
  // cell, the cell's value wins.
  TestView view("interface: level: 0;", Slider("bind: @level, value: 5, max_value: 10"));
  auto& slider = view.Control<UI_Slider>("s");
  EXPECT_EQ(slider.GetValue(), 0);

  Press(slider);
  EXPECT_EQ(view.Cell("level"), 5.0);
  MoveTo(slider, {.at = PointF32{120, 10}});
  EXPECT_EQ(view.Cell("level"), 10.0);
  // Escape during the drag puts back the value from before the press, 0, and not the 5 that the
  // press itself sent.
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(view.Cell("level"), 0.0);

  view.Set("level", 2.3);
  EXPECT_EQ(slider.GetValue(), 2.3);
}

// The thumb then shows what was sent, also where that is what the cell held already.
TEST(SliderWidget, SendsMultiplesOfTheIntervalAndShowsThem) {
  // The value sent is the nearest multiple of the interval, with halves going away from zero: 1.26
  // / 0.5 = 2.52 gives 3 * 0.5 = 1.5, and -0.25 / 0.5 = -0.5 gives -1 * 0.5 = -0.5. An interval of
  // 0 leaves the value as it is.
  const struct {
    std::string interval;
    double shown, sent;
  } cases[] = {{"0.5", 1.26, 1.5}, {"0.5", -0.25, -0.5}, {"0.25", 0.125, 0.25},
               {"0", 1.26, 1.26},  {"5", 7.4, 5},        {"5", 8, 10}};
  for (const auto& [interval, shown, sent] : cases) {
    // The cell starts at 5 so that the case 7.4 with interval 5 sends what the cell already holds.
    // The cell then does not change, and the slider must still move from 7.4 to 5.
    TestView view("interface: level: 5;",
                  Slider("bind: @level, max_value: 10, snap_to_int: false, interval: " + interval));
    auto& slider = view.Control<UI_Slider>("s");
    slider.SetValue(shown);
    slider.ContinueInteractiveChange();
    EXPECT_EQ(view.Cell("level"), sent) << interval << ", " << shown;
    EXPECT_EQ(slider.GetValue(), sent) << interval << ", " << shown;
  }
}

TEST(SliderWidget, RangeFollowsItsCell) {
  TestView view("interface: range: {min_value: 1, max_value: 4};",
                Slider("min_max_filter: @range, max_value: 99"));
  auto& slider = view.Control<UI_Slider>("s");
  // The range cell outranks the max_value of 99 given beside it.
  EXPECT_EQ(slider.GetRange(), std::pair(1.0, 4.0));
  EXPECT_EQ(slider.GetPageSize(), 10);

  // A range without one of its bounds is passed over whole: the new minimum of 2 is not taken
  // alone, and 1 to 4 stays.
  view.Set("range", Value("{min_value: 2}"));
  EXPECT_EQ(slider.GetRange(), std::pair(1.0, 4.0));

  view.Set("range", Value("{min_value: 5, max_value: 1}"));
  EXPECT_EQ(slider.GetRange(), std::pair(5.0, 1.0));
  // A new range also sets the page size, here to the distance between the bounds whichever comes
  // first: |5 - 1| = 4.
  EXPECT_EQ(slider.GetPageSize(), 4);
}

// A range cell is the property model's, also where the layout has an interface cell of that name.
TEST(SliderWidget, TheRangeCellsOfEveryNumberWidgetAreThePropertyModels) {
  // The two cells named r differ only in their maximum, 10 in the model and 50 in the layout, so
  // the maximum that a widget reports tells which cell it read.
  const TestView view("interface: n: 1; r: {min_value: 0, max_value: 10};", R"(
      interface: r: {min_value: 0, max_value: 50};
      view dialog(name: 'Test', placement: @place_column) {
        slider(identifier: 'slider', bind: @n, min_max_filter: @r);
        inline_edit_number(identifier: 'inline', bind: @n, min_max_filter: @r);
        edit_number(identifier: 'edit', bind: @n, min_max_filter: @r);
        edit_number(identifier: 'unit', bind: @n,
                    units: [{name: 'px', bind: @n, min_max_filter: @r}]);
        knob(identifier: 'knob', bind: @n, value_range: @r);
        angle_picker(identifier: 'angle', bind: @n, value_range: @r);
      })");
  EXPECT_EQ(view.Control<UI_Slider>("slider").GetRange().second, 10);
  EXPECT_EQ(view.Control<UI_HotTextNumber>("inline").GetNumberData().GetMaxValue(), 10);
  EXPECT_EQ(view.Control<controls::UI_BixStdEditNumber>("edit").GetMaxValue(), 10);
  EXPECT_EQ(view.Control<controls::UI_BixStdEditNumber>("unit").GetMaxValue(), 10);
  EXPECT_EQ(view.Control<UI_AnglePicker>("knob").GetMaxValue(), 10);
  EXPECT_EQ(view.Control<UI_AnglePicker>("angle").GetMaxValue(), 10);
}

// The slider, the dials and the shown number keep the toolkit's font, size and theme.
TEST(SliderWidget, NeitherItNorTheDialsNorTheShownNumberTakeALook) {
  constexpr std::string_view kLook =
      ", font_size: 30, theme_font_size: 'large', component_size: 'medium', theme_name: 'dark'";
  // Each entry leaves its parenthesis open, so that the look and the identifier can be appended
  // below.
  for (const std::string widget : {"slider(bind: @n, max_value: 9", "knob(bind: @n",
                                   "angle_picker(bind: @n", "display_number(bind: @n"}) {
    const std::string plain = widget + ", identifier: 'w');";
    const std::string styled = widget + std::string(kLook) + ", identifier: 'w');";
    const TestView before("interface: n: 1;", plain);
    const TestView after("interface: n: 1;", styled);
    EXPECT_EQ(after.Frame("w"), before.Frame("w")) << widget;
    EXPECT_TRUE(after.Control<qelui::ui::UI_SubView>("w").GetThemeName().empty()) << widget;
  }
}

TEST(SliderWidget, ARangeInEitherOrderRunsFromItsMinimum) {
  for (const std::string range :
       {"min_value: 10, max_value: 0", "min_max_filter: {min_value: 10, max_value: 0}"}) {
    TestView view("interface: level: 4;", Slider("bind: @level, " + range));
    auto& slider = view.Control<UI_Slider>("s");
    // The left end stands for min_value even when that is the larger number, so x = 0 gives 10 and
    // x = 200 gives 0.
    Press(slider, {.at = PointF32{0, 10}});
    EXPECT_EQ(view.Cell("level"), 10.0) << range;
    MoveTo(slider, {.at = PointF32{200, 10}});
    Release(slider, {.at = PointF32{200, 10}});
    EXPECT_EQ(view.Cell("level"), 0.0) << range;
    // Keys follow the direction of the track, not the size of the number: Left goes back towards
    // the 10 at the left end, from 0 to 1, and PageUp goes on to the 0 at the right end.
    PressKey(Qt::Key_Left);
    EXPECT_EQ(view.Cell("level"), 1.0) << range;
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(view.Cell("level"), 0.0) << range;
  }
}

TEST(SliderWidget, DirectionAndLength) {
  // Names are matched with their case: @Vertical is not @vertical, so that slider stays
  // horizontal, and @left has no meaning for it. A vertical slider likewise ignores @up.
  const std::pair<std::string, SliderDirection> cases[] = {
      {"slider_point: @down", SliderDirection::kPointsDown},
      {"orientation: @Vertical, slider_point: @left", SliderDirection::kHorizontal},
      {"orientation: @vertical, slider_point: @up", SliderDirection::kVertical},
      {"orientation: @vertical, slider_point: @right", SliderDirection::kPointsRight},
  };
  for (const auto& [parameters, direction] : cases) {
    TestView view("", Slider("minLength: 150, " + parameters));
    const auto& slider = view.Control<UI_Slider>("s");
    EXPECT_EQ(slider.GetDirection(), direction) << parameters;
    // minLength applies along the slider's own axis, the width when horizontal and the height when
    // vertical.
    EXPECT_EQ(slider.IsHorizontal() ? view.Frame("s").width : view.Frame("s").height, 150);
  }
}

TEST(SliderWidget, LabelIsLocalizedAndLeadsToTheSlider) {
  TestView view("", "checkbox(name: 'First');" + Slider("label: '$$$/mix/Gain=&Gain'"));
  // The label is a control of its own, found under the slider's identifier with "_label" added.
  // The ampersand is not shown; it marks G as the key that, with Option, moves the focus to the
  // slider.
  EXPECT_EQ(view.Control<UI_StaticText>("s_label").GetValue(), u"Gain");
  view.Press(Qt::Key_G, qelui::utility::kOptionKey);
  EXPECT_TRUE(view.HasFocus("s"));
}

TEST(SliderWidget, MalformedListsFailTheView) {
  const std::pair<std::string, std::string> cases[] = {
      {"segments: []", "segments is a malformed array"},
      {"segments: [1]", "segments must be an array of arrays"},
      {"segments: [[1, 2, 3]]", "each segment must be a percent value pair"},
      {"segments: [[1, 'a']]", "bad_cast"},
      {"ticks_pos: []", "ticks_pos is a malformed array"},
      {"ticks_pos: [true]", "bad_cast"},
  };
  for (const auto& [parameters, error] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorOfOpening("", Slider(parameters)));
  }
}

}  // namespace
}  // namespace qelvesklumo
