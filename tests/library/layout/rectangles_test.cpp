/*
 * Checks the rectangles that the engine gives to widgets, first against tables worked out by hand
 * and then against a fresh engine. Each case in the first table is laid out repeatedly at its own
 * width, and again after detours over other sizes. The second table changes something between two
 * layouts and expects the result of an engine that had the change from the start. Most comparisons
 * go through frame_of, which leaves out the overhang across; places_of keeps it for the resizing
 * test, where sizes only shrink.
 */
#include <tests/library/layout/scripted_layout.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <tuple>
#include <utility>

namespace tamrel {
namespace {

using test_support::layout_of;
using test_support::scripted_layout_t;

// The rectangles are worked out by hand: "name left,top widthxheight", from the top level's corner.
struct case_t {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  int width;  // 0 for the natural one.
  const char* view;
  // Widgets stand in script order, a container before its children, and hidden ones are listed as
  // 0,0 0x0.
  const char* rectangles;

  friend void PrintTo(const case_t& c, std::ostream* out) { *out << c.view; }
};

// Margins are top, left, bottom, right, so in the first case a starts at 5 + 2 = 7 and the row is
// 5 + 2 + 10 + 10 + 20 + 10 + 30 + 3 + 7 = 97 wide. Three filling children of 10 in a width of 40
// share the extra 10 as 3, 3 and 4. In the last case the running sum passes 4,000,000,000, more
// than an int holds, before the negative gap and length bring it to 1,000,000,000, which must come
// out exact.
constexpr case_t cases[] = {
    {"MarginsBorderAndGapsAddUp", 0,
     R"(row(margin: [1, 5, 2, 7], border: [2, 3], spacing: 10) {
          a(size: [10, 5]); b(size: [20, 6]); c(size: [30, 7]); })",
     "row 0,0 97x10; a 7,1 10x5; b 27,1 20x6; c 57,1 30x7"},
    {"IndentActsOnlyAcrossARow", 0, "row() { a(size: [10, 5]); b(size: [20, 6], indent: 9); }",
     "row 0,0 30x15; a 0,0 10x5; b 10,9 20x6"},
    {"LastGapRepeats", 0,
     R"(column(spacing: [4, 6]) {
          a(size: [9, 10]); b(size: [9, 10]); c(size: [9, 10]); d(size: [9, 10]); })",
     "column 0,0 9x56; a 0,0 9x10; b 0,14 9x10; c 0,30 9x10; d 0,46 9x10"},
    {"ReversedChildren", 0,
     "row(reverse: true, spacing: [1, 2]) { a(size: [10, 1]); b(size: [20, 1]); c(size: [30, 1]); "
     "}",
     "row 0,0 63x1; a 53,0 10x1; b 31,0 20x1; c 0,0 30x1"},
    {"HiddenSubtreeTakesNoRoomGapOrShare", 50,
     R"(row(spacing: [3, 7], child_horizontal: align_fill) {
          column(hidden: true) { x(size: [99, 99]); } a(size: [10, 1]); b(size: [10, 1]); })",
     "row 0,0 50x1; column 0,0 0x0; x 0,0 0x0; a 0,0 23x1; b 26,0 24x1"},
    {"ContainerKeepsItsOwnLargerSize", 0,
     "overlay(size: [50, 5], margin: 1) { a(size: [10, 20]); b(size: [9, 4], vertical: "
     "align_bottom); }",
     "overlay 0,0 50x22; a 1,1 10x20; b 1,17 9x4"},

    {"EachAlignmentAcrossAColumn", 100,
     R"(column(child_horizontal: align_center) {
          a(size: [20, 1], horizontal: align_left, indent: 8);
          b(size: [20, 1], horizontal: align_right, indent: 4);
          c(size: [31, 1], indent: 9);
          d(size: [20, 1], horizontal: align_fill, indent: 6);
          e(size: [20, 1], fill_end: true, indent: 6);
          f(size: [20, 1], horizontal: align_proportional); })",
     "column 0,0 100x6; a 8,0 20x1; b 76,1 20x1; c 34,2 31x1; d 6,3 94x1; e 0,4 94x1; f 40,5 20x1"},
    {"CentredAndFillingChildrenShareTheExtra", 170,
     R"(row() { a(size: [30, 1]); b(size: [40, 1], horizontal: align_center);
                c(size: [50, 1], horizontal: align_fill); })",
     "row 0,0 170x1; a 0,0 30x1; b 42,0 40x1; c 95,0 75x1"},
    {"LastSharerGetsTheRemainder", 40,
     "row(child_horizontal: align_fill) { a(size: [10, 1]); b(size: [10, 1]); c(size: [10, 1]); }",
     "row 0,0 40x1; a 0,0 13x1; b 13,0 13x1; c 26,0 14x1"},
    {"ShortageIsSharedToo", 20,
     "row(child_horizontal: align_fill) { a(size: [10, 1]); b(size: [10, 1]); c(size: [10, 1]); }",
     "row 0,0 20x1; a 0,0 7x1; b 7,0 7x1; c 14,0 6x1"},
    {"LengthsAreNotClamped", 5,
     "row() { a(size: [30, 1]); b(size: [10, 1], horizontal: align_fill); }",
     "row 0,0 5x1; a 0,0 30x1; b 30,0 -25x1"},
    {"TrailingRunPacksAgainstTheEnd", 100,
     R"(row(spacing: 5, margin: [0, 0, 0, 2], child_horizontal: align_right) {
          a(size: [10, 1], horizontal: align_left); b(size: [20, 1]); c(size: [30, 1]); })",
     "row 0,0 100x1; a 0,0 10x1; b 43,0 20x1; c 68,0 30x1"},
    {"TrailingRunTakesItsShareFirst", 31,
     "row() { a(size: [10, 1], horizontal: align_fill); b(size: [10, 1], fill_end: true); }",
     "row 0,0 31x1; a 0,0 16x1; b 16,0 15x1"},
    {"ProportionalChildIsAThirdIntoItsShare", 102,
     "row() { a(size: [20, 1]); b(size: [10, 1], horizontal: align_proportional); c(size: [40, "
     "1]); }",
     "row 0,0 102x1; a 0,0 20x1; b 31,0 10x1; c 62,0 40x1"},
    {"LoneProportionalChildStaysAtTheStart", 100,
     "row() { a(size: [10, 1], horizontal: align_proportional); }", "row 0,0 100x1; a 0,0 10x1"},
    {"TextWrapsToItsFinalWidth", 100,
     "column() { text(size: [50, 99], area: 1000, horizontal: align_fill); b(size: [5, 5]); }",
     "column 0,0 100x15; text 0,0 100x10; b 0,10 5x5"},

    {"LabelsAlignAndCentredOnesDoNot", 0,
     R"(column() { a(size: [50, 1], labels: [20]); b(size: [40, 1], labels: [30]);
                   c(size: [50, 1], labels: [45], horizontal: align_center); })",
     "column 0,0 60x3; a 10,0 50x1; b 0,1 40x1; c 5,2 50x1"},
    {"LabelsAlignAcrossContainers", 0,
     R"(column() { row() { a(size: [50, 1], labels: [20]); x(size: [10, 1]); }
                   row(indent: 2, border: [3, 0]) { b(size: [40, 1], labels: [30]); } })",
     "column 0,0 75x2; row 0,0 75x1; a 15,0 50x1; x 65,0 10x1; row 2,1 43x1; b 5,1 40x1"},
    {"MaskedContainerKeepsItsLabelsToItself", 0,
     R"(column() { a(size: [50, 1], labels: [20]);
                   row(guide_mask: [@guide_label]) { b(size: [40, 1], labels: [30]); } })",
     "column 0,0 50x2; a 0,0 50x1; row 0,1 40x1; b 0,1 40x1"},
    {"FirstGuidePushesTheSecond", 0,
     R"(column() { row() { a(size: [30, 1], labels: [10]); b(size: [30, 1], labels: [20]); }
                   row() { c(size: [50, 1], labels: [20]); d(size: [30, 1], labels: [5]); } })",
     "column 0,0 85x2; row 0,0 70x1; a 10,0 30x1; b 40,0 30x1; row 0,1 85x1; c 0,1 50x1; "
     "d 55,1 30x1"},
    {"BaselinesAlignAcrossContainers", 0,
     R"(row() { a(size: [10, 20], baselines: [15]);
                column() { b(size: [10, 10], baselines: [5]);
                           c(size: [10, 10], baselines: [5]); } })",
     "row 0,0 20x30; a 0,0 10x20; column 10,0 10x30; b 10,10 10x10; c 10,20 10x10"},
    {"RightAlignedLeavesAlignFromTheRight", 120,
     R"(column(child_horizontal: align_right) {
          a(size: [100, 1], labels: [10, 60]); b(size: [50, 1], labels: [40]); })",
     "column 0,0 120x2; a 20,0 100x1; b 40,1 50x1"},
    {"RightAlignedRowsAlignFromTheRight", 100,
     R"(column(child_horizontal: align_right) {
          row(child_horizontal: align_right) { a(size: [30, 1], labels: [10]); }
          row(child_horizontal: align_right, spacing: 4) {
            x(size: [6, 1]); b(size: [20, 1], labels: [15]); } })",
     "column 0,0 100x2; row 70,0 30x1; a 70,0 30x1; row 55,1 45x1; x 55,1 6x1; b 65,1 20x1"},
    {"BalanceSpreadsGuidesByTheLargestStep", 0,
     R"(row(guide_balance: [@guide_label]) {
          a(size: [10, 1], labels: [0]); b(size: [20, 1], labels: [0]);
          c(size: [5, 1], labels: [0]); d(size: [5, 1], labels: [0]); })",
     "row 0,0 65x1; a 0,0 10x1; b 20,0 20x1; c 40,0 5x1; d 60,0 5x1"},
    {"LeafStaysOnItsGuideUnderAGrownSibling", 100,
     "row() { a(size: [10, 1], horizontal: align_fill); b(size: [10, 1], labels: [5]); }",
     "row 0,0 100x1; a 0,0 90x1; b 10,0 10x1"},
    {"LeafAlignsItsOwnGuidesButNotItsChildrens", 0,
     R"(column() { a(size: [50, 10], labels: [40]);
                   leaf(size: [20, 10], labels: [10], margin: 2, placement: place_row) {
                     x(size: [10, 4], labels: [5, 7, 9]); y(size: [12, 4], labels: [1]); } })",
     "column 0,0 50x20; a 0,0 50x10; leaf 30,10 20x10; x 32,12 10x4; y 32,12 12x4"},
    {"LeafAlignsItsOwnBaselinesButNotItsChildrens", 0,
     R"(row() { leaf(size: [20, 10], labels: [5], baselines: [4], margin: 1) {
                  x(size: [5, 3], labels: [3], baselines: [2]); }
                b(size: [10, 10], labels: [2], baselines: [7]); })",
     "row 0,0 30x13; leaf 0,3 20x10; x 1,4 5x3; b 20,0 10x10"},

    {"HugeMarginsSaturate", 0,
     "column(margin: 2000000000) { row(margin: 2000000000) { a(size: [10, 10]); } }",
     "column 0,0 2147483647x2147483647; row 2000000000,2000000000 2147483647x2147483647; "
     "a 2147483647,2147483647 10x10"},
    {"HugeSumsThatFitAreExact", 0,
     R"(row(spacing: [0, -2000000000]) {
          a(size: [2000000000, 1]); b(size: [2000000000, 1]); c(size: [-1000000000, 1]); })",
     "row 0,0 1000000000x1; a 0,0 2000000000x1; b 2000000000,0 2000000000x1; "
     "c 2000000000,0 -1000000000x1"},
};

std::string rectangles_of(scripted_layout_t& layout) {
  std::ostringstream out;
  const char* separator = "";
  for (const scripted_layout_t::widget_t& widget : layout.widgets()) {
    const place_data_t& placed = widget.placed_m;
    // The exchange hands out the empty string for the first widget and "; " from then on.
    out << std::exchange(separator, "; ") << widget.name_m << ' ' << placed.left() << ','
        << placed.top() << ' ' << placed.width() << 'x' << placed.height();
  }
  return out.str();
}

using Rectangles = testing::TestWithParam<case_t>;

TEST_P(Rectangles, AreAsWorkedOutAndStaySo) {
  const case_t& expected = GetParam();
  scripted_layout_t layout(layout_of(expected.view));

  // The second evaluate shows that measuring again changes nothing, and relayout that the kept
  // measurements give the same. The calls go through member pointers, which works because both
  // methods have the same signature.
  for (const auto run : {&lumo_t::evaluate, &lumo_t::evaluate, &lumo_t::relayout}) {
    const auto size = (layout.engine().*run)(lumo_t::evaluate_absolute, expected.width, 0);
    ASSERT_EQ(rectangles_of(layout), expected.rectangles);

    // The first widget is the top-level view, so its frame must have the size that the engine
    // returns.
    const place_data_t& root = layout.widgets().front().placed_m;
    EXPECT_EQ(size, std::pair(root.width(), root.height()));
  }
}

// What a placeable gets, but for a container's overhang across, which only grows from frame to
// frame.
place_data_t frame_of(const scripted_layout_t::widget_t& widget) {
  place_data_t frame = widget.placed_m;
  // Emptied in a copy, so the widget keeps its overhang. The overhang down stays in the
  // comparison.
  frame.horizontal().overhang_m = {};
  return frame;
}

// The frames, guides included, are what a fresh engine makes at that width.
TEST_P(Rectangles, ComeOutAsFreshAfterOtherWidths) {
  const case_t& expected = GetParam();
  scripted_layout_t fresh(layout_of(expected.view));
  fresh.engine().evaluate(lumo_t::evaluate_absolute, expected.width, 0);

  scripted_layout_t layout(layout_of(expected.view));
  // Measured once, at a width that is not the case's own; the layouts that follow have only these
  // measurements to work from.
  layout.engine().evaluate(lumo_t::evaluate_absolute, expected.width + 37, 0);
  // For a case of width 100 this goes from 137 to 100, 205, the natural width and back to 100.
  // Only the last layout is compared, as it has the width of the fresh one.
  for (const int width : {expected.width, expected.width * 2 + 5, 0, expected.width}) {
    layout.engine().relayout(lumo_t::evaluate_absolute, width, 0);
  }
  for (std::size_t i = 0; i != layout.widgets().size(); ++i) {
    EXPECT_EQ(frame_of(layout.widgets()[i]), frame_of(fresh.widgets()[i]))
        << layout.widgets()[i].name_m;
  }
}

// Relative to their containers, at new sizes that some containers keep and others do not, the
// frames are what a fresh engine makes at each size, whether the layouts measure or not.
TEST_P(Rectangles, ComeOutAsFreshInPlaceAfterOtherSizes) {
  const case_t& expected = GetParam();
  scripted_layout_t layout(layout_of(expected.view));
  // The size returned, not the one asked for, is the base of the steps below, so a case with width
  // 0 goes on from its natural width as a given one.
  const auto [width, height] =
      layout.engine().evaluate(lumo_t::evaluate_relative, expected.width, 0);
  // A layout whose sums saturate comes out at the largest int: what it grows by stops there.
  const auto plus = [](int length, int more) {
    // Compares before adding, since the sum itself could overflow. This holds only for a more that
    // is not negative. With more = 3, each length above the largest int less 3 becomes the largest
    // int.
    return length > std::numeric_limits<int>::max() - more ? std::numeric_limits<int>::max()
                                                           : length + more;
  };
  // Unless a length saturates, the first five steps change one direction and keep the other, which
  // is where something kept for an unchanged direction could go stale. The last step changes both.
  const std::pair<int, int> sizes[] = {{width, plus(height, 3)},
                                       {plus(width, 7), plus(height, 3)},
                                       {plus(width, 7), plus(height, 4)},
                                       {width, plus(height, 4)},
                                       {width, height},
                                       {plus(width, 1), plus(height, 9)}};
  bool measures = false;
  for (const auto& [new_width, new_height] : sizes) {
    // Flipped before use, so the first size is measured, the second is not, and so on in turn.
    measures = !measures;
    (layout.engine().*(measures ? &lumo_t::evaluate : &lumo_t::relayout))(lumo_t::evaluate_relative,
                                                                          new_width, new_height);
    // Made anew for each size and always measured, so it carries nothing over from the sizes
    // before.
    scripted_layout_t fresh(layout_of(expected.view));
    fresh.engine().evaluate(lumo_t::evaluate_relative, new_width, new_height);
    for (std::size_t i = 0; i != layout.widgets().size(); ++i) {
      EXPECT_EQ(frame_of(layout.widgets()[i]), frame_of(fresh.widgets()[i]))
          << layout.widgets()[i].name_m << " at " << new_width << "x" << new_height
          << (measures ? ", measured" : "");
    }
  }
}

// A child aligned nowhere keeps the place that it had, which a layout that does not measure moves
// with its parent again. Measuring puts it back, so every layout that measures is as fresh.
TEST(ChildrenAlignedNowhere, ComeOutAsFreshWhenMeasured) {
  // The inner column still takes room for its children one after the other, 5 + 4 + 10 = 19 high,
  // but does not place them along it: a and the row both stay at its corner.
  constexpr const char* view = R"(column(margin: 3) {
      column(spacing: 4, children_nowhere: true) { a(size: [10, 5]); row(margin: 2) { b(size: [20, 6]); } } })";
  constexpr auto absolute = lumo_t::evaluate_absolute;
  constexpr auto relative = lumo_t::evaluate_relative;
  // Each evaluate after the first follows at least one relayout or a change of width, so kept
  // places have had a chance to move. The last run is absolute at the natural width, which the
  // literal rectangles at the end rely on.
  const std::tuple<decltype(&lumo_t::evaluate), lumo_t::evaluate_options_t, int> runs[] = {
      {&lumo_t::evaluate, absolute, 0},  {&lumo_t::relayout, absolute, 0},
      {&lumo_t::relayout, absolute, 0},  {&lumo_t::evaluate, absolute, 0},
      {&lumo_t::relayout, relative, 0},  {&lumo_t::evaluate, relative, 0},
      {&lumo_t::relayout, absolute, 50}, {&lumo_t::evaluate, absolute, 50},
      {&lumo_t::evaluate, absolute, 0},
  };
  scripted_layout_t layout(layout_of(view));
  for (const auto& [run, options, width] : runs) {
    (layout.engine().*run)(options, width, 0);
    // Layouts that do not measure may leave these children elsewhere than a fresh engine would, so
    // only the measured ones are compared.
    if (run != &lumo_t::evaluate) continue;
    scripted_layout_t fresh(layout_of(view));
    fresh.engine().evaluate(options, width, 0);
    EXPECT_EQ(rectangles_of(layout), rectangles_of(fresh))
        << (options == absolute ? "absolute " : "relative ") << width;
  }
  EXPECT_EQ(rectangles_of(layout),
            "column 0,0 30x25; column 3,3 24x19; a 3,3 10x5; row 3,3 24x10; b 5,5 20x6");
}

// A layout that does not measure starts from the natural widths that the last one found. Here each
// solve spreads the guides by a step that the solve before widened, so the row grows every time.
TEST(ASolveThatGrew, IsSolvedAgainByTheNextLayout) {
  // Side by side, the guides are at 4, 16 + 1 = 17 and 25 + 9 = 34, with a largest step of 17.
  // Spreading them by it puts b's guide at 21, so b starts at 20 and the inner row grows from 25
  // to 29. The guide of c then comes to 29 + 9 = 38, again 17 further on.
  scripted_layout_t layout(
      layout_of(R"(row(child_horizontal: align_fill, guide_balance: [@guide_label]) {
      row() { a(size: [16, 1], labels: [4]); b(size: [9, 1], labels: [1]); } c(size: [29, 1], labels: [9]); })"));
  layout.engine().evaluate();
  EXPECT_EQ(rectangles_of(layout),
            "row 0,0 58x1; row 0,0 29x1; a 0,0 16x1; b 20,0 9x1; c 29,0 29x1");
  // Now the inner row starts out at 29, so c's guide is at 38 before the spreading, 21 after b's
  // at 17. With that step b's guide goes to 25 and c's to 46, which makes the row 37 + 29 = 66
  // wide.
  layout.engine().relayout();
  EXPECT_EQ(rectangles_of(layout),
            "row 0,0 66x1; row 0,0 33x1; a 0,0 16x1; b 24,0 9x1; c 37,0 29x1");
  // The same again from 33: c's guide starts at 42, the step is 42 - 17 = 25, and the row ends at
  // 45 + 29 = 74.
  layout.engine().relayout();
  EXPECT_EQ(rectangles_of(layout),
            "row 0,0 74x1; row 0,0 37x1; a 0,0 16x1; b 28,0 9x1; c 45,0 29x1");
  // Measuring drops the widths that the solves had raised, so the first result returns.
  layout.engine().evaluate();
  EXPECT_EQ(rectangles_of(layout),
            "row 0,0 58x1; row 0,0 29x1; a 0,0 16x1; b 20,0 9x1; c 29,0 29x1");
}

// Names each test after its case and not its index, so a failure can be found in the table by
// name.
INSTANTIATE_TEST_SUITE_P(Layout, Rectangles, testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// A change between two layouts, and the layout after it.
struct change_t {
  const char* name;
  const char* view;
  // A plain function pointer, so the lambdas in the table cannot capture. It runs on an engine
  // that has not been laid out yet as well as on one that has, and has to work on both.
  void (*change)(scripted_layout_t& layout);
  // Has to be evaluate where the change is in a widget's extents_m, since only measuring reads
  // those. Visibility, options, given sizes and the area of a text take effect with relayout too.
  decltype(&lumo_t::evaluate) next;
  lumo_t::evaluate_options_t options = lumo_t::evaluate_absolute;
  // 0 for the natural one. With 40, the filling child a in HeightIsGiven grows from 5 to 35 and b
  // moves down to 35.
  int height = 0;
  // Used for the layouts before the change only. Where it differs from options, the switch between
  // relative and absolute positions is itself the change.
  lumo_t::evaluate_options_t options_before = lumo_t::evaluate_absolute;

  friend void PrintTo(const change_t& c, std::ostream* out) { *out << c.name; }
};

// Every number that a placeable gets, guides and overhangs included.
std::string places_of(scripted_layout_t& layout) {
  std::ostringstream out;
  for (const scripted_layout_t::widget_t& widget : layout.widgets()) {
    out << widget.name_m;
    // Goes through the slices of both directions. Unlike frame_of, this keeps the overhang across.
    for (const place_data_t::slice_t& slice : widget.placed_m.slice_m) {
      out << ' ' << slice.position_m << '+' << slice.length_m << " overhang "
          << slice.overhang_m.first << ',' << slice.overhang_m.second << " guides";
      for (const int guide : slice.guide_set_m) {
        out << ' ' << guide;
      }
    }
    out << '\n';
  }
  return out.str();
}

// A window that the user makes smaller step by step is laid out again each time without being
// measured: what each widget gets is what a fresh engine gives it at that size. (As it shrinks, an
// overhang only grows, as it does from one frame to the next.)
TEST(Resizing, ShrinkingWithoutMeasuringComesOutAsFresh) {
  const char* const views[] = {
      // Overhang that its row covers more of as the row gets narrower, and guides measured from a
      // trailing edge that moves.
      "column(child_horizontal: align_fill) { "
      "row(child_horizontal: align_left) { a(size: [30, 5], overhang: [0, 15]); } "
      "row() { b(size: [20, 5], labels: [4], fill_end: true); } "
      "row(child_vertical: align_bottom) { c(size: [10, 3], baselines: [2]); d(size: [10, 8]); } }",
      // Guides aligned across rows, and a centred leaf whose guides stay as measured.
      "column(child_horizontal: align_fill, child_vertical: align_fill) { "
      "row(child_horizontal: align_fill) { e(size: [20, 5], labels: [6]); f(size: [10, 5]); } "
      "row(child_horizontal: align_fill) { g(size: [30, 5], labels: [12]); "
      "h(size: [10, 5], labels: [3], horizontal: align_center); } }",
  };
  for (const char* const view : views) {
    scripted_layout_t layout(layout_of(view));
    // The natural size, taken as the base for the steps. The layout after it is the last that
    // measures, and is larger than each size that follows.
    const auto [width, height] = layout.engine().evaluate(lumo_t::evaluate_relative, 0, 0);
    layout.engine().evaluate(lumo_t::evaluate_relative, width + 40, height + 30);
    for (int step = 4; step != 0; --step) {
      // The width goes through natural + 8, + 1, - 6 and - 13, so the last two steps are too
      // narrow for the content. The height goes from + 20 down to + 5 and stays above the natural
      // one.
      const int new_width = width + step * 7 - 20;
      const int new_height = height + step * 5;
      layout.engine().relayout(lumo_t::evaluate_relative, new_width, new_height);
      scripted_layout_t fresh(layout_of(view));
      fresh.engine().evaluate(lumo_t::evaluate_relative, new_width, new_height);
      EXPECT_EQ(places_of(layout), places_of(fresh))
          << view << " at " << new_width << 'x' << new_height;
    }
  }
}

// At width 100 the extra 80 is split evenly and both children are 50 wide. With a measured at 60,
// the extra is 30, so a gets 75 and b 25.
constexpr const char* fill_row =
    "row(child_horizontal: align_fill) { a(size: [10, 1]); b(size: [10, 1]); }";
// The text is 1000 / 100 = 10 high at width 100, and 30 once TextGrows sets its area to 3000. The
// vertical measure is made by relayout as well, so that change needs no evaluate.
constexpr const char* wrapping_text =
    "column() { text(area: 1000, horizontal: align_fill); b(size: [5, 5]); }";

// Each change must show in the rectangles at width 100, or the test stops at its own check. A
// change that affects only guides or overhangs needs something else beside it that moves a frame.
const change_t changes[] = {
    {"LeafIsMeasuredWider", fill_row, [](auto& layout) { layout["a"].extents_m.width() = 60; },
     &lumo_t::evaluate},
    {"LeafIsMeasuredTaller", fill_row, [](auto& layout) { layout["a"].extents_m.height() = 9; },
     &lumo_t::evaluate},
    {"LeafMeasuresAnotherGuide",
     "column() { row() { a(size: [30, 1], labels: [5]); } row() { c(size: [40, 1], labels: [20, "
     "25]); } }",
     [](auto& layout) {
       // Gives a second guide to a leaf that had one, so the first row now also has something to
       // line up with the guide at 25 in the other.
       layout["a"].extents_m.horizontal().guide_set_m = {2, 15};
     },
     &lumo_t::evaluate},
    {"LeafMovesItsGuide",
     "column() { row() { a(size: [30, 1], labels: [5]); } row() { b(size: [10, 1]); c(size: [40, "
     "1], labels: [20]); } }",
     [](auto& layout) { layout["a"].extents_m.horizontal().guide_set_m = {12}; },
     &lumo_t::evaluate},
    // Its guides are as measured, whatever the others do.
    {"CenteredLeafMeasuresAnotherGuide",
     "row() { a(size: [30, 1], horizontal: align_center, labels: [5]); b(size: [10, 1]); }",
     [](auto& layout) {
       layout["a"].extents_m.horizontal().guide_set_m = {7};
       // The centred leaf's new guide moves no rectangle by itself; widening b does.
       layout["b"].extents_m.width() = 20;
     },
     &lumo_t::evaluate},
    // Every row follows the guide that the first row set, and follows it back.
    {"LeadingGuideDrawsBack",
     "column() { row() { a(size: [30, 1], labels: [20]); b(size: [10, 1]); } "
     "row() { c(size: [30, 1], labels: [5]); d(size: [10, 1]); } row() { e(size: [9, 1]); } }",
     [](auto& layout) { layout["a"].extents_m.horizontal().guide_set_m = {3}; }, &lumo_t::evaluate},
    {"GuideInABalancedRowMoves",
     "column() { row(guide_balance: [@guide_label]) { a(size: [20, 1], labels: [4]); "
     "b(size: [20, 1], labels: [6]); c(size: [20, 1], labels: [2]); } "
     "row() { d(size: [30, 1], labels: [25]); } }",
     [](auto& layout) { layout["b"].extents_m.horizontal().guide_set_m = {15}; },
     &lumo_t::evaluate},
    {"BorderOfARowWidens",
     "column() { row(border: [2, 3]) { a(size: [30, 1], labels: [5]); } "
     "row() { c(size: [30, 1], labels: [8]); } }",
     [](auto& layout) {
       // Borders are part of the measured extents, like widths and guides, so the container has to
       // be measured again for this to count.
       layout["row"].extents_m.horizontal().border_m = {9, 1};
     },
     &lumo_t::evaluate},
    // A leaf whose children are hidden is as long as it measures again, not as they made it.
    {"LeafLosesItsChildrenAndAnotherGrows",
     "column() { frame(size: [10, 1]) { a(size: [50, 1]); } b(size: [20, 1]); }",
     [](auto& layout) {
       layout.set_visible(layout["a"], false);
       // Lays out once without the child and without measuring, before b grows. The leaf was 50
       // wide because of its child and has to return to its own 10.
       layout.engine().relayout();
       layout["b"].extents_m.width() = 30;
     },
     &lumo_t::evaluate},
    {"LeafIsHidden", fill_row,
     [](auto& layout) { layout.engine().set_visible(layout["b"].position_m, false); },
     &lumo_t::relayout},
    {"LeafIsShown", "row(child_horizontal: align_fill) { a(size: [10, 1]); b(hidden: true); }",
     [](auto& layout) { layout.engine().set_visible(layout["b"].position_m, true); },
     &lumo_t::relayout},
    {"TextGrows", wrapping_text, [](auto& layout) { layout["text"].area_m = 3000; },
     &lumo_t::relayout},
    {"PositionsBecomeRelative", "column(margin: 1) { row(margin: 20) { a(size: [5, 5]); } }",
     [](auto&) {}, &lumo_t::relayout, lumo_t::evaluate_relative},
    {"PositionsBecomeAbsolute",
     "column(margin: 1) { row(margin: 20) { a(size: [5, 5]); b(size: [5, 5]); } }", [](auto&) {},
     &lumo_t::relayout, lumo_t::evaluate_absolute, 0, lumo_t::evaluate_relative},
    {"HeightIsGiven", "column() { a(size: [10, 5], vertical: align_fill); b(size: [10, 5]); }",
     [](auto&) {}, &lumo_t::relayout, lumo_t::evaluate_absolute, 40},
};

using LayoutAfterAChange = testing::TestWithParam<change_t>;

// The engine may keep what it worked out from one layout to the next, but never past a change.
TEST_P(LayoutAfterAChange, IsAsFresh) {
  constexpr int width = 100;
  const change_t& change = GetParam();
  // Gets the change before its first real layout and is then measured once, at the final size.
  scripted_layout_t fresh(layout_of(change.view));
  change.change(fresh);
  fresh.engine().evaluate(change.options, width, change.height);

  // After layouts that measure, and after layouts that do not.
  for (const auto before : {&lumo_t::evaluate, &lumo_t::relayout}) {
    scripted_layout_t layout(layout_of(change.view));
    // Measuring has to come first in both rounds, as relayout alone would have no extents to work
    // from.
    layout.engine().evaluate(change.options_before, width + 40, 0);
    // Goes through 140, 120 and 100. The first repeats the size before it, and the last is the one
    // used after the change, so the change alone can tell the next layout that kept results no
    // longer hold.
    for (const int other : {width + 40, width + 20, width}) {
      (layout.engine().*before)(change.options_before, other, 0);
    }
    change.change(layout);
    // Compares the frames from before the change with the fresh ones. If they were equal, an
    // engine that ignored the change would pass as well.
    ASSERT_NE(rectangles_of(layout), rectangles_of(fresh)) << "The change changes nothing.";

    // A widget that the layout does not place keeps the frame of none, as in the fresh one.
    for (scripted_layout_t::widget_t& widget : layout.widgets()) {
      // Without this a widget that was just hidden, such as b in LeafIsHidden, would still hold
      // its frame from the earlier layouts, while in the fresh engine it never got one.
      widget.placed_m = {};
    }
    (layout.engine().*change.next)(change.options, width, change.height);
    for (std::size_t i = 0; i != layout.widgets().size(); ++i) {
      EXPECT_EQ(frame_of(layout.widgets()[i]), frame_of(fresh.widgets()[i]))
          << layout.widgets()[i].name_m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutAfterAChange, testing::ValuesIn(changes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tamrel
