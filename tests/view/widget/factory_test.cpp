/*
 * Opens short layout scripts in a TestView, or sets up a bare FactoryToken over hand-made sheets,
 * and checks which controls come to exist, which mistakes are reported, and which sheet's cell a
 * control reads and writes. TestView takes the model's script first and the layout second, and
 * controls are then found by identifier. The binding tests click a box and read the output cell
 * afterwards, so each expectation builds on the clicks before it. The feature switch is set
 * outside the views, and the test that turns it on turns it off again.
 */
#include <qelappsupport/feature/Features.h>
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QWidget>

#include <regex>
#include <set>
#include <string>

namespace {

using namespace qelvesklumo;
using namespace test_support;
using qelui::controls::CheckboxValue;
using qelui::controls::UI_Checkbox;

bool IsOn(const TestView& view, std::string_view box) {
  return view.Control<UI_Checkbox>(box).GetValue() == CheckboxValue::kOn;
}

TEST(WidgetFactory, ConditionsAndFeaturesDecideWhetherAWidgetExistsButNotItsChildren) {
  qelappsupport::feature::SetFeatureEnabled("on", true);
  // Only the boolean false removes a widget: the number 0 is no boolean and leaves it in place. A
  // feature is named by a string, so the name @off is ignored. Where both keys are given,
  // betafeature decides, and the widget exists although betafeature_off names a feature that is
  // on.
  const std::pair<std::string, bool> cases[] = {
      {"condition: false", false},
      {"condition: 0", true},
      {"betafeature: 'on'", true},
      {"betafeature: 'off'", false},
      {"betafeature_off: 'on'", false},
      {"betafeature_off: 'off'", true},
      {"betafeature: 'on', betafeature_off: 'on'", true},
      {"betafeature: @off", true},
  };
  for (const auto& [parameters, exists] : cases) {
    const TestView view(
        "", "subview(identifier: 'outer', " + parameters + ") { checkbox(identifier: 'inner'); }");
    EXPECT_EQ(view.HasControl("outer"), exists) << parameters;
    // The inner box is shown even where the outer subview was left out, so a failed condition
    // removes one widget and not the tree below it.
    EXPECT_TRUE(view.IsVisible("inner")) << parameters;
  }
  qelappsupport::feature::SetFeatureEnabled("on", false);
}

TEST(WidgetFactory, MistakesInALayoutAreErrors) {
  // The output o is declared, yet a controller bound to it gets the same error as for a cell that
  // does not exist. The label @a is replaced by the cell's value before the cast, which is why the
  // message speaks of a bool and not of a name.
  const std::pair<std::string, std::string> cases[] = {
      {"Checkbox();", "Checkbox is not a control name and could not be created. "},
      {"checkbox(bind: @b);", "Attempt to monitor nonexistent cell: b"},
      {"checkbox(bind: @a, touch: [@b]);", "Attempt to monitor nonexistent cell: b"},
      {"checkbox(bind_controller: @o);", "Attempt to monitor nonexistent cell: o"},
      {"checkbox(name: 1);", "bad_cast: double -> string_t"},
      {"checkbox(label: @a);", "bad_cast: bool -> string_t"},
      {"subview(spacing: @unheard_of);", "Undefined Theme Override"},
  };
  for (const auto& [layout, message] : cases) {
    const std::string error = ErrorOfOpening("interface: a: true; output: o <== a;", layout);
    EXPECT_TRUE(error.starts_with(message)) << layout << " gave " << error;
  }
}

TEST(WidgetFactory, AHostsNodeIsUsedOnlyIfItIsOfTheRightClass) {
  // One check box is offered for each widget but the dialog, for which the null answer leaves the
  // making to the library.
  const boost::intrusive_ptr<qelui::ui::UI_Node> offered = new UI_Checkbox;
  const auto configure = [&](UI_Lumo& host) {
    host.SetClientWidgetNodeFactory([&](const name_t& widget, auto&&...) {
      return widget == "dialog"_name ? nullptr : offered.get();
    });
  };
  // For the static text the offered check box is of the wrong class. That is reported as a failed
  // assertion, and the widget gets a static text of its own, which the last expectation reads.
  const ExpectedReports expected{"assertion failed: mStaticText"};
  const TestView view("",
                      "checkbox(identifier: 'box'); static_text(identifier: 'text', name: 'x');",
                      {.configure = configure});

  EXPECT_EQ(&view.Control("box"), offered.get());
  EXPECT_EQ(view.Control<qelui::controls::UI_StaticText>("text").GetValue(), u"x");
}

// A widget without an identifier gets a random one of its own, which names its control's widget
// and its parts', and under which the view finds the control.
TEST(WidgetFactory, AWidgetWithoutAnIdentifierIsKnownByOneMadeUpForIt) {
  const TestView view("interface: v: 1;",
                      "checkbox(name: 'A'); checkbox(name: 'B'); "
                      "combo_slider(bind: @v, max_value: 10, suffix: 'px');");
  // The text form of a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a
  // or b.
  const std::regex random("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> identifiers;
  std::set<std::string> parts;
  for (const QWidget* widget : view.Window().findChildren<QWidget*>()) {
    const std::string name = widget->objectName().toStdString();
    if (name.empty()) continue;
    if (name.ends_with("_suffix")) {
      // The ending "_suffix" has 7 characters, so what is left is the identifier of the widget
      // that the part belongs to.
      parts.insert(name.substr(0, name.size() - 7));
      continue;
    }
    EXPECT_TRUE(std::regex_match(name, random)) << name;
    const auto control = view.Holder().GetControl(qelcore::string::UTF8to16(name));
    EXPECT_EQ(control ? control->UI_GetPlatformView() : nullptr, widget) << name;
    identifiers.insert(name);
  }
  // The layout has three controls, and a set drops duplicates, so three entries mean that no two
  // controls share an identifier.
  EXPECT_EQ(identifiers.size(), 3U);
  EXPECT_EQ(parts.size(), 1U);
  EXPECT_TRUE(identifiers.contains(*parts.begin()));
}

TEST(WidgetFactory, EachCellSheetRuleFindsItsOwnSheet) {
  const SheetSharedPtr model = MakeSheet("interface: model: 0; both: 0; output: shown <== 0;");
  const SheetSharedPtr layout =
      MakeSheet("interface: own: 0; both: 0; shown: 0; output: first <== 0;");
  const SheetSharedPtr extra = MakeSheet("interface: first: 0; own: 0;");
  const SheetSharedPtr last = MakeSheet("");
  const FactoryToken token(
      {.mVeskSheet = model, .mLayoutSheet = layout, .mExtraSheets = {extra, last}}, {}, nullptr);

  using enum CellSheet;
  // An output of the layout does not count as its cell: "first" goes on to the model or to the
  // extras. An output of the model does count, so "shown" stays there under kPropertyModelFirst.
  // kPropertyModel gives the model even for a cell it lacks. A cell found nowhere gives the model
  // under kPropertyModelFirst and the last extra sheet under kLayoutOrExtras.
  const struct {
    CellSheet rule;
    const char* cell;
    const SheetSharedPtr& expected;
  } cases[] = {
      {kLayoutFirst, "both", layout},          {kLayoutFirst, "model", model},
      {kLayoutFirst, "first", model},          {kPropertyModel, "own", model},
      {kPropertyModelFirst, "shown", model},   {kPropertyModelFirst, "own", layout},
      {kPropertyModelFirst, "nowhere", model}, {kLayoutOrExtras, "own", layout},
      {kLayoutOrExtras, "first", extra},       {kLayoutOrExtras, "model", last},
  };
  for (const auto& [rule, cell, expected] : cases) {
    EXPECT_EQ(token.SheetFor(rule, name_t(cell)), expected)
        << "rule " << static_cast<int>(rule) << ", cell " << cell;
  }
}

TEST(CellBinding, EachKeyBindsItsOwnSideAndBindOverridesBoth) {
  TestView view("interface: a: false; b: false; output: o <== [a, b];", R"(
      checkbox(identifier: "split", bind_view: @a, bind_controller: @b);
      checkbox(identifier: "both", bind: @a, bind_view: @b, bind_controller: @b);
      checkbox(identifier: "unbound", bind: "a");)");

  // Its bind is the string "a" and not the name @a, so the click changes no cell.
  view.Click("unbound");
  EXPECT_EQ(view.Cell("o"), Value("[false, false]"));
  view.Click("both");
  EXPECT_EQ(view.Cell("o"), Value("[true, false]"));
  EXPECT_TRUE(IsOn(view, "split"));
  view.Set("b", true);
  // The box shows a, which is true, so the click turns it off and writes false to b. The output
  // goes from [true, true] to [true, false], and a keeps its value.
  view.Click("split");
  EXPECT_EQ(view.Cell("o"), Value("[true, false]"));
  EXPECT_TRUE(IsOn(view, "both"));
}

TEST(CellBinding, AnInterfaceCellOfTheLayoutHidesTheModelsCell) {
  TestView view("interface: a: false; output: o <== a;",
                "interface: a: false; view dialog() { checkbox(identifier: 'box', bind: @a); }");
  view.Click("box");
  // The click reached the layout's a. The model's own a never changed, so its output is still
  // false.
  EXPECT_EQ(view.Cell("a"), true);
  EXPECT_EQ(view.Cell("o"), false);
}

TEST(CellBinding, TouchedCellsKeepTheirValuesThroughAnEdit) {
  constexpr std::string_view kModel = R"(
      interface: c: false; a: false; b: false;
      logic: relate { a <== b != c; b <== a != c; c <== a != b; }
      output: o <== [a, b, c];)";

  // Each cell is the exclusive or of the other two, so when a turns true, either b or c has to
  // follow. Here c gives way: c = (true != false) = true.
  TestView plain(kModel, "checkbox(identifier: 'box', bind: @a);");
  plain.Click("box");
  EXPECT_EQ(plain.Cell("o"), Value("[true, false, true]"));

  // Touching c holds it at false through the edit, so b is worked out instead: b = (true != false)
  // = true.
  TestView touching(kModel, "checkbox(identifier: 'box', bind: @a, touch: [@c]);");
  touching.Click("box");
  EXPECT_EQ(touching.Cell("o"), Value("[true, true, false]"));
}

}  // namespace
