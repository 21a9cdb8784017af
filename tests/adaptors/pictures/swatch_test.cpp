/*
 * Checks the colour swatch: the dictionary it reads from its cell, the colour it writes back, its
 * border, size and enabled state, and its use under colour management. Most views name the swatch
 * 's', and the helpers look it up by that. Picking a colour opens a modal dialog, which a prepared
 * user action fills in. The tests then compare the cell, the colour shown and the actions told to
 * the host.
 */
#include <qelui/controls/UI_Swatch.h>
#include <qelui/paint/ColorManagedPainting.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::SwatchBorderState;
using qelui::controls::UI_Swatch;
using qelui::paint::ColorRGBA;

// Asks for the colour as it is displayed, so under colour management the answer comes from the
// host's callback.
ColorRGBA ShownColour(const TestView& view) {
  return qelui::paint::ToDisplayColor(view.Control<UI_Swatch>("s").GetValue().get());
}

void PickColour(TestView& view, const std::string& code) {
  // Must be in place before the click, because the click opens a modal dialog and something has to
  // answer it while it is open.
  const WhenModal user(TypeColour(code));
  view.Click("s");
}

TEST(SwatchWidget, WritesThePickIntoTheCellAndKeepsItsOtherKeys) {
  TestView view("interface: ink: {r: 0.5, g: 0.25, b: 0, name: 'ochre'};",
                "swatch(identifier: 's', bind: @ink, action: @inked);");
  // The dictionary has no alpha, which counts as 1.
  EXPECT_EQ(ShownColour(view), (ColorRGBA{0.5F, 0.25F, 0, 1}));
  PickColour(view, "#3366ff");
  const auto ink = view.Cell("ink").cast<dictionary_t>();
  // 0x33 is 51, and 51 / 255 is 0.2 only to float precision. Widened to double it is not equal to
  // 0.2, so the expected value is computed the same way.
  EXPECT_EQ(dictionary_get(ink, "r"_name), static_cast<double>(0x33 / 255.0F)) << "float precision";
  EXPECT_EQ(dictionary_get(ink, "b"_name), 1.0);
  EXPECT_EQ(dictionary_get(ink, "name"_name), any_regular_t(std::string("ochre")));
  ASSERT_EQ(view.ActionNames(), std::vector<std::string>{"inked"});
  // The action carries the whole dictionary, with the name that the pick left alone.
  EXPECT_EQ(view.Actions()[0].value, view.Cell("ink"));
}

TEST(SwatchWidget, StartsWhiteAndTellsNoActionWithoutOne) {
  TestView view("", "swatch(identifier: 's');");
  EXPECT_EQ(ShownColour(view), qelui::paint::kWhite);
  // With no cell bound, the control keeps the picked colour itself.
  PickColour(view, "#000000");
  EXPECT_EQ(ShownColour(view), qelui::paint::kBlack);
  EXPECT_TRUE(view.Actions().empty());
}

TEST(SwatchWidget, ABindingInTheLayoutSheetNeedsNoInvariants) {
  // The property model is empty here; tint belongs to the sheet inside the layout.
  TestView view("", R"(layout test {
      interface: tint: {r: 0, g: 1, b: 0};
      view dialog(name: "Test") { swatch(identifier: 's', bind: @tint); } })");
  EXPECT_EQ(ShownColour(view), (ColorRGBA{0, 1, 0, 1}));
  PickColour(view, "#ff0000");
  // The pick writes r, g and b and adds no other key.
  EXPECT_EQ(view.Cell("tint"), Value("{r: 1, g: 0, b: 0}"));
  EXPECT_TRUE(view.IsEnabled("s"));
}

// Inside a flyout, a cell of the outer layout is no cell of the property model either.
TEST(SwatchWidget, ABindingInAnOuterLayoutSheetNeedsNoInvariants) {
  // The inner swatch has no identifier. What is checked is that the view opens and that the flyout
  // is enabled.
  const TestView view(
      "", R"(layout test {
      interface: tint: {r: 0, g: 1, b: 0};
      view dialog(name: "Test") { flyout_subview(identifier: 'more', lumo_source: 'more.lumo'); } })",
      {.resources = {{"more.lumo", "layout more { view subview() { swatch(bind: @tint); } }"}}});
  EXPECT_TRUE(view.IsEnabled("more"));
}

TEST(SwatchWidget, IsEnabledWhileTheInvariantsOfItsCellHold) {
  TestView view(
      "interface: ink: {r: 0, g: 0, b: 0}; limit: 1;"
      "invariant: dark <== ink.r <= limit;",
      "swatch(identifier: 's', bind: @ink);");
  EXPECT_TRUE(view.IsEnabled("s"));
  view.Set("limit", 0.0);
  // With the limit at 0 the old red of 0 still passes, as 0 <= 0. It is the red of 0.5 that breaks
  // the invariant and disables the swatch.
  view.Set("ink", Value("{r: 0.5, g: 0, b: 0}"));
  EXPECT_FALSE(view.IsEnabled("s"));
}

TEST(SwatchWidget, FollowsTheBorderStateOfANameOrACell) {
  // The name @mark is a cell, so its value is followed. The name @border_highlighted is no cell
  // and is taken as the border itself.
  TestView view("interface: mark: @border_normal;",
                "swatch(identifier: 's', border: @mark);"
                "swatch(identifier: 'h', border: @border_highlighted);");
  auto& swatch = view.Control<UI_Swatch>("s");
  EXPECT_EQ(swatch.GetBorderState(), SwatchBorderState::kNormal);
  view.Set("mark", Value("@border_highlighted"));
  EXPECT_EQ(swatch.GetBorderState(), SwatchBorderState::kHighlighted);
  // Set while the border is highlighted, so the fall back to normal for an unknown name can be
  // seen.
  view.Set("mark", Value("@anything"));
  EXPECT_EQ(swatch.GetBorderState(), SwatchBorderState::kNormal);
  EXPECT_EQ(view.Control<UI_Swatch>("h").GetBorderState(), SwatchBorderState::kHighlighted);
}

TEST(SwatchWidget, LinesUpBehindItsLabelAndStaysPut) {
  TestView view("interface: ink: {r: 0, g: 0, b: 0};",
                "swatch(identifier: 's', name: 'Ink:', bind: @ink);"
                "swatch(identifier: 't', name: 'Second ink:', bind: @ink, width: 40, height: 12);");
  EXPECT_EQ(view.Frame("s").Size(), (qelui::PointI32{21, 21}));
  EXPECT_EQ(view.Frame("t").width, 40) << "as tall as its label";
  // The labels differ in length, yet both swatches start at the same x.
  EXPECT_EQ(view.Frame("s").x, view.Frame("t").x);
  const auto frames = [&] { return std::pair(view.Frame("s"), view.Frame("t")); };
  const auto before = frames();
  view.Holder().Evaluate();
  EXPECT_EQ(frames(), before);
}

TEST(SwatchWidget, OlderSkinsDrawABorderExactlyWhenOneIsNamed) {
  // Generation 6 draws a border only if one is named, while generation 7 draws it by default.
  // There show_border: false wins even over a named border.
  const struct {
    int generation;
    std::string parameters;
    bool border;
  } cases[] = {
      {6, "width: 30", false},
      {6, "border: @border_normal", true},
      {7, "width: 30", true},
      {7, "show_border: false, border: @border_normal", false},
  };
  for (const auto& [generation, parameters, border] : cases) {
    TestView view("", "swatch(identifier: 's', " + parameters + ");",
                  {.skinGeneration = generation});
    EXPECT_EQ(view.Control<UI_Swatch>("s").GetDisplayBorder(), border)
        << generation << " " << parameters;
  }
}

// A border that is no name fails with a bad cast; a size of another type counts as absent.
TEST(SwatchWidget, RejectsABorderThatIsNoNameAndAColourThatIsNoDictionary) {
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast",
                      ErrorOfOpening("", "swatch(border: 'thin');"));
  // A string, a NaN and an infinity as sizes leave the default of 21 by 21, and the number 1 does
  // not count as true for the focus.
  for (const char* size : {"width: 'wide'", "width: 0 / 0", "height: 1 / 0", "wants_focus: 1"}) {
    TestView view("", "swatch(identifier: 's', " + std::string(size) + ");");
    EXPECT_EQ(view.Frame("s").Size(), (qelui::PointI32{21, 21})) << size;
    EXPECT_FALSE(view.Control<UI_Swatch>("s").UI_WantsKeyboardFocus()) << size;
  }
  EXPECT_NE(ErrorOfOpening("interface: ink: 3;", "swatch(bind: @ink);"), "");
  // A dictionary without b is no colour either. Just the presence of an error is checked, not its
  // words.
  EXPECT_NE(ErrorOfOpening("interface: ink: {r: 1, g: 1};", "swatch(bind: @ink);"), "");
}

TEST(SwatchWidget, AColourManagedSwatchShowsAnyValue) {
  // Stands in for the host: it turns the name warm into orange and any other value into blue. It
  // is in place before the view opens, as the first colour is asked for right after.
  const ScopedColorManagement management([](const auto&, const auto& data, void* output) {
    const bool warm = *FindRegularValue(data) == any_regular_t("warm"_name);
    qelui::paint::WriteColorPixel(warm ? ColorRGBA{1, 0.5F, 0, 1} : ColorRGBA{0, 0, 1, 1}, output);
  });
  TestView view("interface: light: @warm;",
                "swatch(identifier: 's', bind: @light, color_managed: true);");
  // Red alone tells the two answers apart: 1 for warm, 0 for the other.
  EXPECT_EQ(ShownColour(view).red, 1);
  view.Set("light", Value("@cool"));
  EXPECT_EQ(ShownColour(view), (ColorRGBA{0, 0, 1, 1}));
}

}  // namespace
}  // namespace qelvesklumo
