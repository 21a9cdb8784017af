/*
 * Drives a toggle that swaps between two static texts, one for each mode. Toggler builds the
 * script and Shown reads the text of the current mode, so most tests need no knowledge of how the
 * control arranges its two views. The starting mode comes from value_on and value_off, while the
 * bound cell v serves to enable the control and is not changed by a click. The later tests compare
 * frames of the toggle and its label, also at negative positions, and check that the host's
 * factory is not asked for the control.
 */
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Toggle.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::ToggleMode;
using qelui::controls::UI_StaticText;
using qelui::controls::UI_Toggle;

// v matters only while `on` is true.
constexpr std::string_view kModel = "interface: on: true; v: 1; output: result <== on ? v : 0;";

std::string Toggler(std::string_view parameters) {
  return "toggler(identifier: 'order', bind: @v, on_text: 'Newest first', "
         "off_text: '$$$/Order/Old=Oldest first'" +
         std::string(parameters) + ");";
}

// Gives the text of the current mode, or an empty string if that text is hidden, so a swap that
// changed the mode but not the display would be noticed. The current mode must have a view: the
// pointer is dereferenced unchecked, and a view of another class throws std::bad_cast.
std::u16string Shown(const UI_Toggle& toggle) {
  const auto& text = dynamic_cast<const UI_StaticText&>(*toggle.GetView(toggle.GetToggleMode()));
  return text.UI_IsShown() ? text.GetValue() : u"";
}

TEST(TogglerWidget, StartsOnUnlessOnlyValueOffIsTrue) {
  // Off needs value_off to be true and value_on not to be. In the last case value_on is 1, a
  // number, so it counts as false and value_off decides.
  const struct {
    std::string parameters;
    ToggleMode mode;
  } cases[] = {{"", ToggleMode::kOn},
               {", value_off: true", ToggleMode::kOff},
               {", value_on: true, value_off: true", ToggleMode::kOn},
               {", value_on: false, value_off: true", ToggleMode::kOff},
               // A value of another type counts as false.
               {", value_off: 'true'", ToggleMode::kOn},
               {", value_on: 1, value_off: true", ToggleMode::kOff}};
  for (const auto& [parameters, mode] : cases) {
    TestView view(kModel, Toggler(parameters));
    EXPECT_EQ(view.Control<UI_Toggle>("order").GetToggleMode(), mode) << parameters;
  }
}

TEST(TogglerWidget, SwapsItsTextsWhenClickedOrPressed) {
  TestView view(kModel, Toggler(""));
  auto& toggle = view.Control<UI_Toggle>("order");
  EXPECT_EQ(Shown(toggle), u"Newest first");
  view.Click("order");
  EXPECT_EQ(Shown(toggle), u"Oldest first");
  // The space key goes to the control that has the focus.
  Focus(toggle);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Shown(toggle), u"Newest first");
  // Two swaps have happened, yet the cell still holds its first value.
  EXPECT_EQ(view.Cell("v"), 1);

  view.Set("on", false);
  EXPECT_FALSE(view.IsEnabled("order"));
}

TEST(TogglerWidget, IsAsWideAsItsWiderTextAndTwentyEightHigh) {
  TestView view(kModel, Toggler(""));
  auto& toggle = view.Control<UI_Toggle>("order");
  // Both texts are measured, the hidden one too, so that the width need not change on a swap.
  const float wider = std::max(toggle.GetView(ToggleMode::kOn)->UI_GetLocalRectF(true).width,
                               toggle.GetView(ToggleMode::kOff)->UI_GetLocalRectF(true).width);
  EXPECT_GT(view.Frame("order").width, wider);
  EXPECT_EQ(view.Frame("order").height, 28);

  // on_text must be a string; @name is a name, so the dialog fails to open.
  EXPECT_PRED_FORMAT2(testing::IsSubstring,
                      "bad_cast: name_t:version_1:tamrel -> string_t:version_1:tamrel",
                      ErrorOfOpening(kModel, "toggler(on_text: @name);"));
  TestView one(kModel, "toggler(identifier: 'order', off_text: 'Off');");
  // A text that was not given leaves its mode without a view.
  EXPECT_EQ(one.Control<UI_Toggle>("order").GetView(ToggleMode::kOn), nullptr);
}

// Without a guide a label would lie at the origin of the dialog, over other widgets.
TEST(TogglerWidget, ALabelStandsBesideItAndTheLayoutStays) {
  TestView view(kModel, Toggler(", name: 'Sort:'"));
  const auto label = view.Frame("order_label");
  const auto toggle = view.Frame("order");
  EXPECT_LT(label.Right(), toggle.x);
  EXPECT_GT(label.x, 0);
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("order"), toggle);
  EXPECT_EQ(view.Frame("order_label"), label);
}

// At a position left of its container's edge its label moves with it, and stays clear of it.
TEST(TogglerWidget, ALabelKeepsBesideItAtANegativePosition) {
  TestView view(kModel, "column(margin: 0) { " + Toggler(", name: 'Sort:', indent: -200") + " }");
  // Positions are taken relative to the parent, where an indent of -200 shows as a negative x.
  const qelui::RectF32 label = view.Control("order_label").UI_GetLocalRectF(/*inParent=*/true);
  const qelui::RectF32 toggle = view.Control("order").UI_GetLocalRectF(/*inParent=*/true);
  EXPECT_LT(label.x, 0);
  EXPECT_LE(label.x + label.width, toggle.x);
}

// Its control stands where the layout puts it, also left of its container's edge, and is the
// adapter's own, whatever node the host would give.
TEST(TogglerWidget, IsItsOwnControlPlacedAsGiven) {
  // Held here so that the node outlives the factory, which hands out a bare pointer.
  const boost::intrusive_ptr own = new UI_Toggle(nullptr, nullptr, ToggleMode::kOn, true);
  std::vector<std::string> asked;
  const auto factory = [&](tamrel::name_t kind, const auto&...) -> qelui::ui::UI_Node* {
    asked.emplace_back(kind.view());
    return kind == "toggler"_name ? own.get() : nullptr;
  };
  TestView view(kModel, "column(margin: 0) { " + Toggler(", indent: -60") + " }",
                {.configure = [&](auto& host) { host.SetClientWidgetNodeFactory(factory); }});
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "toggler"), 0);
  EXPECT_NE(&view.Control("order"), own.get());
  EXPECT_LT(view.Control("order").UI_GetLocalRectF(/*inParent=*/true).x, 0);
  EXPECT_EQ(Shown(view.Control<UI_Toggle>("order")), u"Newest first");
}

}  // namespace
}  // namespace qelvesklumo
