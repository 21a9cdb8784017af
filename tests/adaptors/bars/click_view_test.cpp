/*
 * Tests a button_view that holds two texts, by clicking it in a TestView and reading back the
 * recorded actions, cells and frames. Most tests share a sheet in which `result` is computed from
 * `copies` under an invariant. Setting `copies` therefore changes both what a click reports and
 * whether the button can be clicked. The layout comes from one helper, so that the cases differ in
 * their parameters.
 */
#include <qelui/controls/UI_ClickView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::UI_ClickView;
using Names = std::vector<std::string>;

// `copies` starts valid at 1; setting it to 0 breaks `positive`, on which the enabling test
// relies.
constexpr char kCopies[] = R"(
  interface: copies: 1; collate: true;
  output: result <== {copies: copies};
  invariant: positive <== copies > 0;)";

// The parameters follow the identifier after a comma, so they must not be empty.
std::string ClickView(std::string_view parameters) {
  return "button_view(identifier: 'card', " + std::string(parameters) +
         ") { static_text(identifier: 'title', name: 'Two copies'); "
         "static_text(identifier: 'detail', name: 'Collated'); }";
}

TEST(ClickViewWidget, AClickRunsItsActionOnceWithTheValueAndWhatContributes) {
  TestView view(kCopies, "interface: page: 4; view dialog() {" +
                             ClickView("action: @apply, value: 2, bind: @result") + "}");
  view.Click("card");
  view.Set("copies", 3);
  // A press on the text inside counts as a press on the button. `copies` is listed as contributing
  // now that it has been set, whereas the first click reported none.
  view.Click("title");
  ASSERT_EQ(view.ActionNames(), (Names{"apply", "apply"}));
  EXPECT_EQ(view.Actions()[0].value,
            Value("{value: 2, contributing: {}, layout_state: {page: 4}}"));
  EXPECT_EQ(view.Actions()[1].value,
            Value("{value: 2, contributing: {copies: 3}, layout_state: {page: 4}}"));

  Focus(view.Control("card"));
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Actions().size(), 3u);
}

// Without `bind` the action carries the value alone, with no dictionary around it. With
// `bind_output` the click writes 5 into the cell and `unused` is not reported.
TEST(ClickViewWidget, ReportsTheBareValueOrSetsAnOutput) {
  TestView view(kCopies, ClickView("action: @go, value: [1, 2]") +
                             "button_view(identifier: 'set', bind_output: @copies, value: 5, "
                             "action: @unused) { static_text(name: 'Five'); }");
  view.Click("card");
  view.Click("set");
  ASSERT_EQ(view.ActionNames(), (Names{"go"}));
  EXPECT_EQ(view.Actions()[0].value, Value("[1, 2]"));
  EXPECT_EQ(view.Cell("copies"), 5);

  // With no value given, the action still runs and carries the empty value.
  TestView empty("", ClickView("action: @go, menu_item: true"));
  empty.Click("card");
  ASSERT_EQ(empty.Actions().size(), 1u);
  EXPECT_TRUE(empty.Actions()[0].value.empty());
}

// `result` depends on `copies`, so at 0 the button is disabled and a click reports nothing.
// Setting 2 must enable it again without a new layout.
TEST(ClickViewWidget, IsEnabledWhileTheInvariantsOfItsCellHold) {
  TestView view(kCopies, ClickView("action: @go, bind: @result"));
  view.Set("copies", 0);
  EXPECT_FALSE(view.IsEnabled("card"));
  view.Click("card");
  EXPECT_TRUE(view.Actions().empty());
  view.Set("copies", 2);
  EXPECT_TRUE(view.IsEnabled("card"));
}

// The action's handler destroys the adapter, its control and the values that it was handed.
TEST(ClickViewWidget, TheActionMayReleaseTheView) {
  TestView view(kCopies, ClickView("action: @go, value: 'some text that is kept on the heap', "
                                   "bind: @result"));
  view.Set("copies", 3);
  view.OnAction([&](name_t, const any_regular_t& value) {
    // The release comes before the comparison on purpose: `value` has to outlive the view that
    // sent it.
    view.Release();
    EXPECT_EQ(value, Value("{value: 'some text that is kept on the heap', contributing: "
                           "{copies: 3}, layout_state: {}}"));
  });
  view.Click("card");
  // Runs what the click left pending, so that late work on the destroyed control would show up
  // here.
  ProcessEvents();
  EXPECT_TRUE(view.IsReleased());
  EXPECT_EQ(view.Actions().size(), 1u);
}

TEST(ClickViewWidget, HoldsItsChildrenInARowWithinSmallMargins) {
  TestView view("", ClickView("label: 'Not shown', show_border: false, margin: 3, "
                              "component_size: 'medium'"));
  EXPECT_FALSE(view.HasControl("card_label"));
  const auto card = view.Frame("card");
  const auto title = view.Frame("title");
  EXPECT_EQ(title.x - card.x, 3);
  EXPECT_EQ(title.y - card.y, 3);
  EXPECT_EQ(view.Frame("detail").y, title.y);
  EXPECT_GT(view.Frame("detail").x, title.Right());
  EXPECT_TRUE(view.Control<UI_ClickView>("card").ShouldDisplayBorderNever());
  // A panel, not a button of a size.
  EXPECT_EQ(view.Control<UI_ClickView>("card").GetDesiredSizeVariation(),
            qelui::controls::SizeVariation::kSmall);

  // A second evaluation with nothing changed has to give the same frames, or the margins would be
  // adding up.
  const auto detail = view.Frame("detail");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("card"), card);
  EXPECT_EQ(view.Frame("title"), title);
  EXPECT_EQ(view.Frame("detail"), detail);
}

}  // namespace
}  // namespace qelvesklumo
