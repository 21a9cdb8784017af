// Holds every widget of the widget table to the common steps both ways: a step that its declaration
// names changes what its view shows, and one that it does not name changes nothing.

#include <tests/adaptors/every_widget_samples.h>
#include <tests/support/view/ViewSnapshot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {
namespace {

using qelvesklumo::CommonStep;
using qelvesklumo::WidgetCheck;
using qelvesklumo::WidgetDeclaration;

// The values that the cell hover takes while the pointer goes over each node of the view in turn.
std::string HoverOverEachNode(TestView& view) {
  std::set<std::string> seen;
  for (const auto& node : NodesOfView(view)) {
    if (view.IsReleased()) break;
    const qelui::RectF32 area = node->UI_GetLocalRectF(/*inParent=*/false);
    if (!node->UI_IsOnScreen() || area.width < 2 || area.height < 2) continue;
    MoveTo(view.Window(), {.at = qelui::PointF32{1, 1}});
    MoveTo(*node, {.at = qelui::PointF32{area.width / 2, area.height / 2}});
    std::ostringstream value;
    value << view.Cell("hover");
    seen.insert(value.str());
  }
  if (!view.IsReleased()) MoveAway(view.Window());
  std::string values;
  for (const std::string& value : seen)
    values += " [" + value + "]";
  return "hover" + values;
}

struct StepCase {
  // The step, and the steps that take it as well.
  std::vector<CommonStep> steps;
  std::string_view name;
  // The step's parameters, as a script gives them, and the keys among them.
  std::string parameters;
  std::vector<std::string_view> keys;
  // Whether the view with the parameters shows the step taken, beside the view without them.
  std::function<bool(const ViewSnapshot& with, const ViewSnapshot& without)> taken;
  // The check of the every-widget table that a widget's waiver of this step names, if any.
  std::optional<WidgetCheck> check = std::nullopt;
  bool vantorPolicy = false;
  bool hovers = false;
  // Widgets before the one under test, which would take the focus without the parameters.
  std::string_view before = {};
};

bool More(const ViewSnapshot& with, const ViewSnapshot& without, std::string_view text) {
  return with.Count(text) > without.Count(text);
}

// Whether the lines that have `text` in them differ.
bool Differ(const ViewSnapshot& with, const ViewSnapshot& without, std::string_view text) {
  const auto having = [text](const ViewSnapshot& snapshot) {
    std::vector<std::string> lines;
    std::ranges::copy_if(snapshot.lines, std::back_inserter(lines),
                         [text](const auto& line) { return line.find(text) != std::string::npos; });
    return lines;
  };
  return having(with) != having(without);
}

const std::vector<StepCase>& StepCases() {
  static const std::vector<StepCase> cases = {
      {.steps = {CommonStep::kTooltip},
       .name = "tooltip",
       .parameters = "alt: 'Tip'",
       .keys = {"alt"},
       .taken = [](const auto& with, const auto&) { return with.Shows("tooltip 'Tip'"); },
       .check = WidgetCheck::kTooltip},
      {.steps = {CommonStep::kHover},
       .name = "hover",
       .parameters = "value_hover: 7",
       .keys = {"value_hover"},
       .taken = [](const auto& with, const auto&) { return with.Shows("[7]"); },
       .check = WidgetCheck::kHover,
       .hovers = true},
      {.steps = {CommonStep::kFocus, CommonStep::kWantsFocus},
       .name = "focus",
       .parameters = "wants_focus: false",
       .keys = {"wants_focus"},
       .taken = [](const auto& with,
                   const auto& without) { return More(with, without, " no-keyboard"); },
       .check = WidgetCheck::kFocus},
      {.steps = {CommonStep::kDefaultFocus, CommonStep::kFocus},
       .name = "default focus",
       .parameters = "set_default_focus: true",
       .keys = {"set_default_focus"},
       .taken = [](const auto& with,
                   const auto& without) { return with.Shows(" focused") && with != without; },
       .check = WidgetCheck::kDefaultFocus,
       .before = "button(name: 'OK', action: @go, bind: @result, default: true);"
                 "edit_text(identifier: 'before', bind: @t);"},
      {.steps = {CommonStep::kFont},
       .name = "font",
       .parameters = "font_size: 31, theme_font_size: @title",
       .keys = {"font_size", "theme_font_size"},
       .taken = [](const auto& with, const auto&) { return with.Shows(" font 31 "); }},
      {.steps = {CommonStep::kSizeVariation},
       .name = "size variation",
       .parameters = "component_size: 'medium'",
       .keys = {"component_size"},
       .taken = [](const auto& with,
                   const auto& without) { return More(with, without, " size medium"); }},
      {.steps = {CommonStep::kTheme},
       .name = "theme",
       .parameters = "theme_name: 'sample_theme'",
       .keys = {"theme_name"},
       .taken = [](const auto& with, const auto&) { return with.Shows(" theme 'sample_theme'"); }},
      {.steps = {CommonStep::kScale},
       .name = "scale",
       .parameters = "scale: 2",
       .keys = {"scale"},
       .taken = [](const auto& with, const auto&) { return with.Shows(" scale 2 2"); }},
      {.steps = {CommonStep::kLayoutRules, CommonStep::kLayoutRulesAlways},
       .name = "layout rules",
       .parameters =
           "layoutChildren: true, bindLeft: true, bindTop: true, bindRight: true, bindBottom: true",
       .keys = {"layoutChildren", "bindLeft", "bindTop", "bindRight", "bindBottom"},
       // A view has no parent to follow, and a control no children of its own: either shows it.
       .taken =
           [](const auto& with, const auto& without) {
             return Differ(with, without, " follows-parent") ||
                    Differ(with, without, " lays-out-children");
           },
       .vantorPolicy = true},
  };
  return cases;
}

bool Declares(const WidgetDeclaration& declaration, const StepCase& step) {
  return std::ranges::any_of(step.steps,
                             [&](CommonStep one) { return declaration.mSteps.Has(one); });
}

bool ReadsAsItsOwn(const WidgetDeclaration& declaration, const StepCase& step) {
  return std::ranges::any_of(declaration.mParameters, [&](const auto& parameter) {
    return std::ranges::find(step.keys, parameter.mName.view()) != step.keys.end();
  });
}

class EveryWidgetStep : public testing::TestWithParam<std::string> {
 protected:
  const Sample& GetSample() const { return Samples().at(GetParam()); }
  const WidgetDeclaration& Declaration() const { return FindDeclaration(GetParam()); }

  // What the widget's view shows with the step's parameters, or without.
  ViewSnapshot Look(const StepCase& step, bool withParameters) const {
    const Sample& sample = GetSample();
    ViewOptions options = sample.options;
    options.vantorPolicy = options.vantorPolicy || step.vantorPolicy;
    const std::string layout = Layout(sample, withParameters ? step.parameters : "");
    const bool isView = layout.starts_with("view ");
    TestView view(Model(sample), isView ? layout : std::string(step.before) + layout,
                  std::move(options));
    ProcessEvents();
    ViewSnapshot snapshot =
        TakeSnapshot(view, ModelCells(), {.probeLayoutRules = step.vantorPolicy});
    if (step.hovers) snapshot.lines.push_back(HoverOverEachNode(view));
    return snapshot;
  }
};

TEST_P(EveryWidgetStep, TakesEachCommonStepThatItDeclares) {
  const WidgetDeclaration& declaration = Declaration();
  for (const StepCase& step : StepCases()) {
    if (!Declares(declaration, step)) continue;
    if (step.check && !declaration.Holds(*step.check)) continue;
    const ViewSnapshot without = Look(step, false);
    const ViewSnapshot with = Look(step, true);
    EXPECT_TRUE(step.taken(with, without))
        << "It declares the " << step.name << " step, but " << step.parameters
        << " does not show it:" << testing::PrintToString(with);
  }
}

TEST_P(EveryWidgetStep, IsUntouchedByEachCommonStepThatItDoesNotDeclare) {
  const WidgetDeclaration& declaration = Declaration();
  for (const StepCase& step : StepCases()) {
    if (Declares(declaration, step) || ReadsAsItsOwn(declaration, step)) continue;
    const ViewSnapshot without = Look(step, false);
    const ViewSnapshot with = Look(step, true);
    EXPECT_TRUE(with == without) << "It does not declare the " << step.name << " step, but "
                                 << step.parameters
                                 << " changes it:" << DescribeDifference(without, with);
  }
}

// A waiver of a check that the widget's steps and binding already rule out says nothing, and
// would go on hiding the check once the declaration changes.
TEST_P(EveryWidgetStep, WaivesOnlyChecksThatItsDeclarationWouldHold) {
  WidgetDeclaration unwaived = Declaration();
  unwaived.mWaivers = {};
  for (const qelvesklumo::CheckWaiver& waiver : Declaration().mWaivers) {
    const bool held = unwaived.Holds(waiver.mCheck) || (waiver.mCheck == WidgetCheck::kFocus &&
                                                        unwaived.Holds(WidgetCheck::kDefaultFocus));
    EXPECT_TRUE(held) << "The waiver \"" << waiver.mReason
                      << "\" waives a check that its declaration does not hold it to.";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryWidgetStep, testing::ValuesIn(WidgetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test_support
