/*
 * The tests give separators and placeholders sizes from a script and compare the rectangles they
 * end up with, including sizes that are negative, too large or no number at all. A separator is
 * found by its identifier, but a placeholder has to be fetched as the child of the panel around
 * it. The placeholder's control also joins the contract tests that controls share.
 */
#include <qelui/controls/UI_Divider.h>
#include <qelvesklumo/controls/UI_PlaceHolder.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/view/TestView.h>

#include <optional>
#include <string_view>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::PointI32;
using qelui::controls::UI_Divider;
using qelui::controls::UI_PlaceHolder;

// What the error manager hears of a dialog that would be larger than a window can be.
constexpr std::string_view kTooLargeForAWindow = "larger than a window can be";

TEST(Separator, FillsAcrossItsContainer) {
  // The placeholder of 120 by 50 gives the container its size, and the line fills it: 120 wide in
  // a column, 50 high in a row. A length of 150 goes beyond that, and a thickness of 7.5 is
  // rounded to 8. A negative thickness leaves the usual 2. The last case quotes 'vertical', which
  // makes it a string and no name, so the line stays horizontal, 70 long and 2 thick.
  const std::tuple<const char*, const char*, PointI32> cases[] = {
      {"column", "orientation: @sideways", {120, 2}},
      {"column", "minThickness: 7.5, minLength: 150", {150, 8}},
      {"column", "minThickness: -3", {120, 2}},
      {"column", "minThickness: 100000, minLength: -100000", {120, kMaxPixelLength}},
      {"column", "minThickness: 1 / 0, minLength: 0 / 0", {120, 2}},  // No length: as absent.
      {"row", "orientation: @vertical", {2, 50}},
      {"row", "orientation: 'vertical', minLength: 70", {70, 2}},
  };
  for (const auto& [container, parameters, size] : cases) {
    // Only the case with the largest thickness expects a report. The optional stands before the
    // view so that it is there while the view opens and outlives it.
    std::optional<ExpectedReports> tooLarge;
    if (size.y == kMaxPixelLength)
      tooLarge.emplace(std::initializer_list<std::string_view>{kTooLargeForAWindow});
    const TestView view("", std::string(container) + "() { placeholder(width: 120, height: 50);" +
                                "separator(identifier: 'line', " + parameters + "); }");
    EXPECT_EQ(view.Frame("line").Size(), size) << parameters;
    // Only the upright line of the table is 2 wide, so the width tells which orientation to
    // expect.
    EXPECT_EQ(view.Control<UI_Divider>("line").IsVertical(), size.x == 2) << parameters;
  }
}

// A line shows nothing under the pointer.
TEST(Separator, TakesNoTooltip) {
  const TestView view("", "separator(identifier: 'line', alt: 'A line');");
  EXPECT_EQ(ToolTipOf(view.Control("line")), "");
}

// Line 'a' has the theme of the view, and 'b' names another one for itself.
TEST(Separator, IsInDialogModeOnlyUnderTheDialogTheme) {
  const TestView view("",
                      "separator(identifier: 'a'); separator(identifier: 'b', "
                      "layout_theme: @panel);");
  EXPECT_TRUE(view.Control<UI_Divider>("a").GetDialogMode());
  EXPECT_FALSE(view.Control<UI_Divider>("b").GetDialogMode());
}

// The variable is there for its initialiser, which enters the control into the shared contract as
// the program starts, before the tests run.
const bool kPlaceHolderContract = JoinControlContract<UI_PlaceHolder>({
    .name = "PlaceHolder",
    .make = [] { return qelcore::utility::MakeRef<UI_PlaceHolder>(120, 40, u"Preview", u""); },
    .showsText = true,
});

// The height loses its fraction, 30.7 giving 30, while the width of 200 comes from filling the
// panel, whose margin is 0. The parts of the placeholder must cover all of that room.
TEST(Placeholder, KeepsItsRoomAndCoversWhatItIsGiven) {
  const TestView view("", R"(panel(identifier: 'panel', width: 200, margin: 0) {
    placeholder(identifier: 'gap', alt: 'To come', height: 30.7, horizontal: @align_fill);
  })");
  // An identifier does not make the placeholder known to the view by name, so it is reached as the
  // panel's first child.
  EXPECT_FALSE(view.HasControl("gap"));

  const auto gap = view.Control<qelui::ui::UI_Container>("panel").ChildGet(0);
  EXPECT_EQ(ToolTipOf(gap), "To come");
  for (const auto& part : dynamic_cast<UI_PlaceHolder&>(*gap).Children()) {
    EXPECT_EQ(part->UI_GetLocalRect(true), (qelui::RectI32{0, 0, 200, 30}));
  }
}

// A size is limited; one that is no number, or none, counts as absent.
TEST(Placeholder, SizeFromAScriptIsLimited) {
  // The quotients are infinite or not a number. The last case gives a string and a name where
  // numbers belong, and has the same result, a size of 0.
  const std::pair<const char*, qelui::PointI32> cases[] = {
      {"width: 100000, height: 100000", {kMaxPixelLength, kMaxPixelLength}},
      {"width: 1 / 0, height: 0 / 0", {0, 0}},
      {"width: '40', height: @tall", {0, 0}},
  };
  for (const auto& [parameters, size] : cases) {
    std::optional<ExpectedReports> tooLarge;
    if (size.x == kMaxPixelLength)
      tooLarge.emplace(std::initializer_list<std::string_view>{kTooLargeForAWindow});
    const TestView view("", std::string("panel(identifier: 'panel', margin: 0) { placeholder(") +
                                parameters + "); }");
    const auto gap = view.Control<qelui::ui::UI_Container>("panel").ChildGet(0);
    EXPECT_EQ(gap->UI_GetLocalRect(true), (qelui::RectI32{0, 0, size.x, size.y})) << parameters;
  }
}

}  // namespace
}  // namespace qelvesklumo
