/*
 * Checks the engine's behaviour over a sequence of layouts: the order of its calls to placeables,
 * what evaluate resets and relayout keeps, how failures leave it, and what happens when a
 * placeable calls back into it. Most tests build a forest from a script, run evaluate, change
 * something and lay out again. The widgets' on_call_m hook serves both to log calls and to act in
 * the middle of a layout. evaluate measures the visible widgets anew, while relayout works from
 * what was measured before.
 */
#include <qelvesklumo/library/layout/lumo.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>
#include <tests/library/layout/scripted_layout.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tamrel {
namespace {

using test_support::ErrorText;
using test_support::layout_of;
using test_support::recording_placeable_t;
using test_support::scripted_layout_t;
using call_t = recording_placeable_t::call_t;

constexpr call_t every_call[] = {call_t::measure, call_t::measure_vertical, call_t::place};

// Appends "?name" for a measure, "^name" for a vertical measure and "!name" for a place.
void log_calls(scripted_layout_t& layout, std::string& log) {
  // The hooks keep references to the log and the widgets, so both must outlive the layouts. A
  // later do_once on a widget replaces its hook, and that widget then no longer shows in the log.
  for (scripted_layout_t::widget_t& widget : layout.widgets()) {
    widget.on_call_m = [&log, &widget](call_t call) {
      // The enumerator's value is the index into the signs, so their order has to follow that of
      // call_t.
      log += "?^!"[static_cast<int>(call)] + widget.name_m;
    };
  }
}

// Has `widget` do `action` the first time that it gets `call`.
void do_once(recording_placeable_t& widget, call_t call, std::function<void()> action) {
  // The action is taken out before it runs, so a nested layout that brings the same call again
  // finds it empty and does not repeat it.
  widget.on_call_m = [call, action](call_t actual) mutable {
    if (actual == call && action) std::exchange(action, nullptr)();
  };
}

std::string failure_of(lumo_t& engine) {
  return ErrorText<std::logic_error>([&] { engine.evaluate(); });
}

TEST(Lumo, MeasuresChildrenFirstAndPlacesParentsFirst) {
  scripted_layout_t layout(layout_of(
      "column(area: 0) { row() { a(); b(area: 1); } overlay(hidden: true) { x(area: 1); } c(); }"));
  std::string log;
  log_calls(layout, log);

  layout.engine().evaluate();
  // Only b and column are given an area, even if it is 0, and only they get a vertical measure.
  // The hidden overlay and its child get no call at all.
  EXPECT_EQ(std::exchange(log, ""), "?a?b?row?c?column^b^column!column!row!a!b!c");
  layout.engine().relayout();
  EXPECT_EQ(log, "^b^column!column!row!a!b!c");
}

TEST(Lumo, RelativePositionsSkipNodesThatCreateNoContainer) {
  scripted_layout_t layout(layout_of(
      "column(margin: 1) { row(margin: 20) { row(margin: 300, virtual: true) { a(); } } }"));
  layout.engine().evaluate(lumo_t::evaluate_relative);
  // The virtual row creates no container, so a is placed relative to the row around it, at 20 +
  // 300. Absolute positions add the column's margin too: 1 + 20 + 300 = 321.
  EXPECT_EQ(layout["a"].placed_m.left(), 320);
  layout.engine().evaluate(lumo_t::evaluate_absolute);
  EXPECT_EQ(layout["a"].placed_m.top(), 321);
}

TEST(Lumo, PlaceablesGetTheirAlignedGuides) {
  scripted_layout_t layout(layout_of(R"(column() {
      a(size: [50, 1], labels: [10, 20]); b(size: [50, 1], labels: [15, 40]);
      c(size: [100, 1], labels: [10, 60], horizontal: align_right);
      d(size: [50, 1], labels: [7], horizontal: align_center); })"));
  layout.engine().evaluate();

  // Guides are relative to each widget's own left edge. The first guides meet at 15, which moves a
  // by 5, and b's second guide at 40 is therefore 35 for a. Aligned right and centred, c and d
  // keep the guides that they measured.
  EXPECT_EQ(layout["a"].placed_m.horizontal().guide_set_m, guide_set_t({10, 35}));
  EXPECT_EQ(layout["b"].placed_m.horizontal().guide_set_m, guide_set_t({15, 40}));
  EXPECT_EQ(layout["c"].placed_m.horizontal().guide_set_m, guide_set_t({10, 60}));
  EXPECT_EQ(layout["d"].placed_m.horizontal().guide_set_m, guide_set_t({7}));
}

TEST(Lumo, OverhangComesFromAllChildrenInParallelButOnlyTheEndsOfASequence) {
  const std::string children = R"((margin: 1) { a(size: [9, 1], overhang: [3, 0]);
      b(size: [9, 1], overhang: [50, 60]); c(size: [9, 1], overhang: [0, 5]); })";
  // The margin of 1 covers part of each overhang. The row takes the outer sides of a and c, 3 - 1
  // and 5 - 1, and ignores b in the middle. The overlay takes the largest of all, 50 - 1 and 60 -
  // 1.
  for (const auto& [container, overhang] :
       {std::pair("row", side_pair_t(2, 4)), std::pair("overlay", side_pair_t(49, 59))}) {
    scripted_layout_t layout(layout_of("column() {" + (container + children) + "}"));
    layout.engine().evaluate();
    EXPECT_EQ(layout[container].placed_m.horizontal().overhang_m, overhang);
    EXPECT_EQ(layout["column"].placed_m.horizontal().overhang_m, overhang);
  }
}

TEST(Lumo, RelayoutShrinksHeightsButOnlyEvaluateShrinksWidths) {
  scripted_layout_t layout(layout_of("column() { a(size: [10, 5]); b(size: [40, 7]); }"));
  EXPECT_EQ(layout.engine().evaluate(), std::pair(40, 12));
  layout.engine().set_visible(layout["b"].position_m, false);
  // The height drops from 12 to 5 at once, but the width of 40 that b caused lasts until evaluate
  // measures again.
  EXPECT_EQ(layout.engine().relayout(), std::pair(40, 5));
  EXPECT_EQ(layout.engine().evaluate(), std::pair(10, 5));
  layout.engine().set_visible(layout["b"].position_m, true);
  EXPECT_EQ(layout.engine().relayout(lumo_t::evaluate_relative, 0, 3), std::pair(40, 3));
}

// Across, a container's overhang grows until the next measuring; down, each layout covers its
// children's anew.
TEST(Lumo, OverhangOnlyGrowsAcrossUntilMeasured) {
  scripted_layout_t layout(layout_of("column() { a(size: [10, 5], overhang: [0, 30]); }"));
  layout["a"].extents_m.vertical().overhang_m = {0, 30};
  const place_data_t& column = layout["column"].placed_m;

  layout.engine().evaluate(lumo_t::evaluate_relative, 15, 10);
  // The child's overhang reaches 10 + 30 = 40 across and 5 + 30 = 35 down, which is 25 beyond the
  // 15 by 10 column in both directions.
  EXPECT_EQ(column.horizontal().overhang_m, side_pair_t(0, 25));
  EXPECT_EQ(column.vertical().overhang_m, side_pair_t(0, 25));
  layout.engine().relayout(lumo_t::evaluate_relative, 50, 50);
  EXPECT_EQ(column.horizontal().overhang_m, side_pair_t(0, 25));
  EXPECT_EQ(column.vertical().overhang_m, side_pair_t(0, 0));

  layout.engine().evaluate(lumo_t::evaluate_relative, 15, 10);
  layout.engine().evaluate(lumo_t::evaluate_relative, 50, 50);
  EXPECT_EQ(column.horizontal().overhang_m, side_pair_t(0, 0));
}

TEST(Lumo, ContainerLosesItsGuidesWithItsLastVisibleChild) {
  scripted_layout_t layout(layout_of(
      "column() { row() { a(size: [50, 1], labels: [40]); } b(size: [20, 1], labels: [10]); }"));
  layout.engine().evaluate();
  // The guide of a at 40 pulls b's guide at 10 over to it, so b starts at 30. Once a is hidden,
  // its row must not go on passing that guide to the column.
  EXPECT_EQ(layout["b"].placed_m.left(), 30);

  layout.engine().set_visible(layout["a"].position_m, false);
  layout.engine().relayout();
  EXPECT_EQ(layout["b"].placed_m.left(), 0);
  layout.engine().evaluate();
  EXPECT_EQ(layout["b"].placed_m.left(), 0);
}

TEST(Lumo, SolverGivesUpOnGuidesThatNeverSettle) {
  const std::string message = "lumo_t::implementation_t::solve: failing to make forward progress.";
  lumo_t empty;
  // With nothing to lay out, the solver ends with the same error.
  EXPECT_EQ(failure_of(empty), message);

  // Each column grows to reach its guide, which widens the step that the row balances by.
  scripted_layout_t layout(layout_of(R"(row(guide_balance: [@guide_label]) {
      column() { a(size: [10, 1], labels: [0]); } column() { b(size: [20, 1], labels: [0]); }
      column() { c(size: [5, 1], labels: [0]); } })"));
  EXPECT_EQ(failure_of(layout.engine()), message);
}

TEST(Lumo, EndAlignedChildBeforeAnotherThrowsAndNothingIsPlaced) {
  scripted_layout_t layout(layout_of("column() { a(vertical: align_bottom); b(); }"));
  std::string log;
  log_calls(layout, log);
  EXPECT_EQ(failure_of(layout.engine()), "Right align item before other item.");
  // The widths were measured before the error came up, but no widget was placed.
  EXPECT_EQ(log, "?a?b?column");
}

// Natural widths are reset only by measuring, also after a layout that failed once the guides had
// widened the second row.
TEST(Lumo, ALayoutThatFailsKeepsTheWidthsThatItsGuidesRaised) {
  // The guides push b by 40 - 10 = 30, so the second row grows to 30 + 20 = 50, or to 30 + 20 + 5
  // + 5 = 60 with x and y. Hiding a and x afterwards does not take that back.
  for (const char* more : {"", "x(size: [5, 1], horizontal: align_right); y(size: [5, 1]);"}) {
    scripted_layout_t layout(
        layout_of(std::string("column() { row() { a(size: [50, 1], labels: [40]); }"
                              "row() { b(size: [20, 1], labels: [10]); ") +
                  more + "} }"));
    if (*more) {
      EXPECT_EQ(failure_of(layout.engine()), "Right align item before other item.");
      layout.set_visible(layout["x"], false);
    } else {
      layout.engine().evaluate();
    }
    layout.set_visible(layout["a"], false);
    EXPECT_EQ(layout.engine().relayout().first, *more ? 60 : 50) << more;
  }
}

TEST(Lumo, SolvingAgainAllocatesNothing) {
  scripted_layout_t layout(layout_of(R"(column(child_horizontal: align_fill) {
      row() { a(size: [30, 9], labels: [10], baselines: [7]); b(area: 90, baselines: [3, 6]); }
      row() { c(labels: [20]); d(size: [9, 9], labels: [2], horizontal: align_right); } })"));
  layout.engine().evaluate();

  // The counter starts after the first layout, which may allocate. Other widths, hiding, showing
  // and measuring again must then do with the storage already there.
  const test_support::AllocationCounter allocations;
  layout.engine().evaluate(lumo_t::evaluate_relative, 200);
  layout.engine().set_visible(layout["a"].position_m, false);
  layout.engine().relayout(lumo_t::evaluate_relative, 300);
  layout.engine().set_visible(layout["a"].position_m, true);
  layout.engine().evaluate();
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST(Lumo, DepthCostsNoStack) {
  recording_placeable_t widget;
  poly_placeable_t holder(&widget);
  layout_attributes_t attributes;
  attributes.placement_m = place_row;
  attributes.set_margin(1);

  lumo_t engine;
  lumo_t::iterator parent;
  for (int i = 0; i <= 50'000; ++i) {
    parent = engine.add_placeable(parent, attributes, true, holder);
  }
  // There are 50,001 nested nodes, but the innermost has no children for its margin to surround,
  // so 50,000 nodes add 2 each.
  EXPECT_EQ(engine.evaluate(), std::pair(100'000, 100'000));
}

class LumoReentry : public testing::TestWithParam<call_t> {
 protected:
  // The area is what makes a receive a vertical measure, without which one of the three parameters
  // would never fire. It keeps a at 10 / 10 = 1 high, so the natural size is 30 by 1.
  scripted_layout_t layout{layout_of(R"(row() {
      a(size: [10, 1], area: 10, labels: [5]); b(size: [20, 1], labels: [5]);
      c(size: [40, 1], labels: [5, 6], hidden: true); })")};
  // Bound to the engine inside layout, so it has to be declared after it and must not be used once
  // destroy_engine has run.
  lumo_t& engine = layout.engine();
};

TEST_P(LumoReentry, ChangesToTheForestWaitForTheNextLayout) {
  recording_placeable_t added;
  added.extents_m.width() = 100;
  poly_placeable_t holder(&added);
  do_once(layout["a"], GetParam(), [&] {
    engine.set_visible(layout["b"].position_m, false);
    engine.set_visible(layout["c"].position_m, true);
    engine.add_placeable(layout["row"].position_m, {}, false, holder);
  });

  // The layout under way still counts a and b, 10 + 20. The next one has a, c and the added
  // widget: 10 + 40 + 100.
  EXPECT_EQ(engine.evaluate().first, 30);
  EXPECT_EQ(engine.evaluate().first, 150);
}

TEST_P(LumoReentry, NestedRequestsMakeOneMoreLayout) {
  std::string log;
  log_calls(layout, log);
  do_once(layout["a"], GetParam(), [&] {
    engine.set_visible(layout["b"].position_m, false);
    engine.set_visible(layout["c"].position_m, true);
    engine.evaluate();
    engine.relayout(lumo_t::evaluate_relative, 0, 77);
  });

  // Both requests merge into one layout that measures, as the first asked, and has the height of
  // the last. The outer call returns that layout's size, 10 + 40 wide. The hook on a has replaced
  // its logging, so a is not in the log.
  EXPECT_EQ(engine.evaluate(), std::pair(50, 77));
  EXPECT_EQ(log, "?b?row!row!b?c?row!row!c");
}

TEST_P(LumoReentry, EndlessRequestsEnd) {
  layout["a"].on_call_m = [&](call_t call) {
    if (call == GetParam()) engine.evaluate();
  };
  EXPECT_EQ(engine.evaluate(), std::pair(30, 1));
}

TEST_P(LumoReentry, ExceptionDropsTheRequestAndLeavesTheEngineUsable) {
  do_once(layout["a"], GetParam(), [&] {
    engine.evaluate(lumo_t::evaluate_relative, 500);
    throw std::logic_error("placeable");
  });
  EXPECT_EQ(failure_of(engine), "placeable");
  // Had the request made before the exception survived, the width would be 500 and not the natural
  // 30.
  EXPECT_EQ(engine.evaluate(), std::pair(30, 1));
}

TEST_P(LumoReentry, DestroyingTheEngineStopsTheCalls) {
  std::string log;
  log_calls(layout, log);
  do_once(layout["a"], GetParam(), [&] {
    engine.evaluate();
    layout.destroy_engine();
    // Cleared after the engine is gone, so what is left in the log can only come from calls made
    // later.
    log.clear();
  });
  engine.evaluate();
  EXPECT_EQ(log, "");
}

INSTANTIATE_TEST_SUITE_P(FromEachCall, LumoReentry, testing::ValuesIn(every_call));

}  // namespace
}  // namespace tamrel
