/*
 * Tests how a progress_bar turns a cell and a range into a count of whole units and a total. Each
 * view binds the bar to a number, and most of them also bind a cell that holds the range, so a
 * test can change either while the bar is shown. Counts are read from the UI_ProgressBar; where
 * the drawing matters, the QProgressBar beneath it is checked as well. The remaining tests cover
 * size, size variation and repeated layout.
 */
#include <qelui/controls/UI_ProgressBar.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <QProgressBar>

#include <cmath>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::SizeVariation;
using qelui::controls::UI_ProgressBar;

// The range is a cell and not a constant in the layout, so that it can be replaced later. `t` is
// there for the text field of the last test.
std::string Bar(std::string_view range) {
  return "interface: done: 0; t: ''; range: " + std::string(range) + ";";
}

constexpr std::string_view kLayout =
    "progress_bar(identifier: 'bar', bind: @done, min_max_filter: @range);";

struct Shown {
  std::uint64_t progress, total;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TestView& view) {
  const auto& bar = view.Control<UI_ProgressBar>("bar");
  return {bar.GetProgress(), bar.GetTotal()};
}

TEST(ProgressBarWidget, CountsWholeUnitsWithinTheRange) {
  const struct {
    std::string range;
    double value;
    Shown shown;
  } cases[] = {
      {"{min_value: 0, max_value: 100}", 42.9, {42, 100}},
      {"{min_value: 0, max_value: 100}", 150, {100, 100}},
      {"{min_value: 0, max_value: 100}", -5, {0, 100}},
      {"{min_value: 10, max_value: 20}", 15, {5, 10}},
      {"{min_value: 10, max_value: 20}", 10, {0, 10}},
      {"{min_value: 0, max_value: 1}", 0.99, {0, 1}},
      {"{min_value: -50, max_value: 50}", 0, {50, 100}},
      {"{min_value: 0.5, max_value: 3.9}", 3.9, {3, 3}},
      {"{min_value: 0, max_value: 100}", NAN, {0, 100}},
      {"{min_value: -9000000000000000000, max_value: 9000000000000000000}",
       9e18,
       {18000000000000000000ULL, 18000000000000000000ULL}},
      {"{}", 5, {0, 0}},
  };
  for (const auto& [range, value, shown] : cases) {
    TestView view(Bar(range), kLayout);
    view.Set("done", value);
    EXPECT_EQ(ShownBy(view), shown) << range << ", " << value;
  }
}

TEST(ProgressBarWidget, ShowsLargeTotalsTruthfully) {
  TestView view(Bar("{min_value: 0, max_value: 1099511627776}"), kLayout);  // 2^40
  // This is 2^39, half of the total. QProgressBar counts in int, which cannot hold 2^40, so the
  // peer is checked by its proportion and not by its numbers.
  view.Set("done", 549755813888.0);
  EXPECT_EQ(ShownBy(view), (Shown{std::uint64_t{1} << 39, std::uint64_t{1} << 40}));
  auto& peer = view.Peer<QProgressBar>("bar");
  EXPECT_EQ(peer.value() - peer.minimum(), (peer.maximum() - peer.minimum()) / 2);
}

// An empty range would have the bar show a task of unknown length.
TEST(ProgressBarWidget, ANothingToDoIsAnEmptyBar) {
  TestView view("interface: done: 5;", "progress_bar(identifier: 'bar', bind: @done);");
  EXPECT_EQ(ShownBy(view), (Shown{0, 0}));
  const auto& peer = view.Peer<QProgressBar>("bar");
  // QProgressBar shows a busy indicator when its minimum and maximum are both 0, so the peer needs
  // a real range even though the total is 0.
  EXPECT_LT(peer.minimum(), peer.maximum());
  EXPECT_EQ(peer.value(), peer.minimum());
}

TEST(ProgressBarWidget, ANewRangeStartsFromNothing) {
  TestView view(Bar("{min_value: 0, max_value: 10}"), kLayout);
  view.Set("done", 7);
  view.Set("range", Value("{min_value: 0, max_value: 20}"));
  // The cell still holds 7, but the bar shows 0 until the cell is set again.
  EXPECT_EQ(ShownBy(view), (Shown{0, 20}));
  // A range without a maximum is ignored as a whole. The minimum stays 0 as well: 8 then shows as
  // 8 of 20, where a minimum of 4 would give 4 of 16.
  view.Set("range", Value("{min_value: 4}"));
  EXPECT_EQ(ShownBy(view), (Shown{0, 20}));
  view.Set("done", 8);
  EXPECT_EQ(ShownBy(view), (Shown{8, 20}));

  // Declared before the inverted range is set, as the report is expected from that change. The bar
  // then has a total of 0, whatever the cell holds.
  const ExpectedReports expected{"min_value <= max_value"};
  view.Set("range", Value("{min_value: 9, max_value: 3}"));
  view.Set("done", 5);
  EXPECT_EQ(ShownBy(view), (Shown{0, 0}));
}

TEST(ProgressBarWidget, TakesItsSizeFromTheScriptOrTheSkin) {
  // Lays out a bar of its own for each call, as the skin generation is chosen when the view is
  // made.
  const auto sizeOf = [](std::string_view parameters, int skinGeneration) {
    TestView view("interface: done: 0;",
                  "progress_bar(identifier: 'bar', bind: @done" + std::string(parameters) + ");",
                  {.skinGeneration = skinGeneration});
    return view.Frame("bar").Size();
  };
  EXPECT_EQ(sizeOf(", width: 300, height: 9", 7), (qelui::PointI32{300, 9}));
  EXPECT_EQ(sizeOf("", 6), (qelui::PointI32{60, 21}));
  // The width and the height are settled separately: the script gives 90, and 21 still comes from
  // the skin.
  EXPECT_EQ(sizeOf(", width: 90", 6), (qelui::PointI32{90, 21}));
  EXPECT_GT(sizeOf("", 7).x, 60);
}

// Medium unless the script says otherwise, also where the script asks for a font, which the base
// would take as a look of the small size.
TEST(ProgressBarWidget, IsMediumUnlessToldOtherwise) {
  const std::pair<const char*, SizeVariation> cases[] = {
      {"", SizeVariation::kMedium},
      {", font_size: 12", SizeVariation::kMedium},
      {", theme_name: 'light'", SizeVariation::kMedium},
      {", component_size: 'small'", SizeVariation::kSmall},
  };
  for (const auto& [parameters, size] : cases) {
    TestView view("interface: v: 0;",
                  std::string("progress_bar(identifier: 'p', bind: @v") + parameters + ");");
    EXPECT_EQ(view.Control<UI_ProgressBar>("p").GetDesiredSizeVariation(), size) << parameters;
  }
}

// The text field is 300 wide, so the filling bar has a width to take from its neighbour, and the
// label takes up room beside it. Evaluating again must not shift or stretch it.
TEST(ProgressBarWidget, StaysPutWhenLaidOutAgain) {
  TestView view(Bar("{min_value: 0, max_value: 10}"),
                "progress_bar(identifier: 'bar', bind: @done, min_max_filter: @range, "
                "name: 'Exporting:', horizontal: align_fill);"
                "edit_text(identifier: 'wide', width: 300, bind: @t);");
  const auto before = view.Frame("bar");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("bar"), before);
}

}  // namespace
}  // namespace qelvesklumo
