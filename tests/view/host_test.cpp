#include <qelvesklumo/UI_Lumo.h>

#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace test_support;

UI_QELLumoRoot* Parse(UI_Lumo& host, std::string_view layout) {
  std::istringstream stream(LayoutScript(layout));
  return host.ParseLumoScript(stream, nullptr, nullptr);
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

#define EXPECT_HAS(text, part) EXPECT_PRED_FORMAT2(testing::IsSubstring, part, text)

TEST(Host, AModelErrorShowsTheFileTheLineAndACaret) {
  std::istringstream stream("already read\nsheet paper {\ninterface:\n  copies: ;\n}\n");
  stream.ignore(100, '\n');
  const std::string error = ErrorText<std::runtime_error>(
      [&] { UI_Lumo(nullptr).ParseVeskScript(stream, nullptr, "paper.vsk"); });
  EXPECT_HAS(error, "paper.vsk");
  EXPECT_HAS(error, "Line 00003: copies: ;");
  EXPECT_HAS(error, "^^^");
}

TEST(Host, AModelIsParsedFromAStreamThatCannotSeek) {
  struct Pipe : std::streambuf {
    explicit Pipe(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
  };
  std::string text = "sheet s { interface: a: 2; output: b <== a * 3; }";
  Pipe pipe(text);
  std::istream stream(&pipe);

  const auto sheet = UI_Lumo(nullptr).ParseVeskScript(stream, nullptr, "");
  sheet->update();
  EXPECT_EQ(sheet->get("b"_name), 6);
}

TEST(Host, AFailedLayoutShowsItsLineAndLeavesNoView) {
  const std::string error = ErrorOfOpening("", "layout l {\n view dialog() {\n  chekbox();\n }\n}");
  EXPECT_HAS(error, "chekbox is not a control name and could not be created. ");
  EXPECT_HAS(error, "layout description");
  EXPECT_HAS(error, "Line 00003: chekbox();");
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(Host, AParameterThatFailsOnlyInTheLayoutShowsItsWidgetsLine) {
  for (const std::string widget :
       {"guide_consumer(consume_vertical: -1);", "checkbox(label: 'Mode:', spacing: @unheard_of);",
        "static_text(name: 'On', label: 'Mode:', spacing: @unheard_of);"}) {
    for (const std::string next : {"checkbox();", "ok_row();"}) {
      const std::string error =
          ErrorOfOpening("", "layout l { view dialog() {\n" + widget + '\n' + next + "} }");
      EXPECT_HAS(error, "Line 00002: " + widget);
    }
  }
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(Host, AnErrorOfTheLayoutEngineShowsTheViewsLine) {
  const std::string layout =
      "layout l {\n view dialog() {\n  row() { checkbox(horizontal: align_right); checkbox(); }\n"
      " }\n}";
  const std::string error = ErrorText<std::runtime_error>([&] { const TestView view("", layout); });
  EXPECT_HAS(error, "Right align item before other item.");
  EXPECT_HAS(error, "Line 00002: view dialog() {");
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(Host, ALayoutCellShowsItsLineAfterTheStreamHasGone) {
  TestView view("", "interface: a: 1;\nlogic: b <== a + 1;\ninterface: c <== b;\nview dialog();");
  EXPECT_EQ(view.Cell("c"), 2);
  try {
    view.Set("a", "one");
    ADD_FAILURE();
  } catch (const tamrel::stream_error_t& error) {
    EXPECT_HAS(tamrel::format_stream_error(error), "logic: b <== a + 1;");
  }
}

TEST(Host, TheStandardConstantsComeWithTheVantorPolicy) {
  constexpr auto kLayout =
      R"(checkbox(identifier: "box", condition: os == @mac && !kaldrup_build);)";
  EXPECT_TRUE(TestView("", kLayout, {.vantorPolicy = true}).HasControl("box"));
  EXPECT_NE(ErrorOfOpening("", kLayout), "");
}

TEST(Host, AParametersDictionaryOverridesTheWidgetsOwn) {
  TestView view("", R"(checkbox(identifier: "own", parameters: {identifier: "given"});)");
  EXPECT_TRUE(view.HasControl("given"));
  EXPECT_FALSE(view.HasControl("own"));
}

TEST(Host, ControlsAreFoundByViewAndIdentifier) {
  UI_Lumo stranger(nullptr);
  EXPECT_FALSE(stranger.GetUINodePtr("box", true));

  TestView view("", R"(checkbox(identifier: "box");)");
  EXPECT_EQ(stranger.GetControl(view.Host().GetIdentifier(), u"box", true), &view.Control("box"));
  EXPECT_FALSE(view.Host().GetUINodePtr("Box", false));

  const ExpectedReports expected{"assertion failed: 0: qelvesklumo: Unable to locate top level",
                                 "assertion failed: !inAssertIfNotPresentB: qelvesklumo: Unable"};
  EXPECT_FALSE(stranger.GetUINodePtr("box", false));
  EXPECT_FALSE(view.Host().GetUINodePtr("Box", true));
}

TEST(Host, ATakenIdentifierKeepsItsFirstControl) {
  const ExpectedReports expected{"mControlMap.find(inIdentifier) == mControlMap.end()"};
  TestView view("interface: a: false; b: false;",
                R"(checkbox(identifier: "box", bind: @a); checkbox(identifier: "box", bind: @b);)");
  view.Click("box");
  EXPECT_EQ(view.Cell("a"), true);
}

TEST(Host, ALayoutWithoutARootStaysRegistered) {
  UI_Lumo host(nullptr);
  EXPECT_EQ(Parse(host, "view column() { }"), nullptr);
  EXPECT_FALSE(host.GetView());
  EXPECT_EQ(ViewCount(), 1U);
  host.ReleaseLumoResources();
  EXPECT_EQ(ViewCount(), 0U);
}

// A host's widget at the top of a view that makes no root is reported in the words of the check.
TEST(Host, AHostsWidgetWithoutARootAtTheTopIsReported) {
  UI_Lumo host(nullptr);
  Probe::Install(host);
  const ExpectedReports expected{"qellumoRoot"};
  EXPECT_EQ(Parse(host, "view probe() { }"), nullptr);
  ASSERT_EQ(expected.Count(), 1);
  EXPECT_EQ(expected.Reports().front(), "assertion failed: qellumoRoot != NULL");
  host.ReleaseLumoResources();
}

TEST(Host, ANestedParsePutsTheOuterLookupsBack) {
  const auto lookups = [](UI_Lumo& host, const char* prefix) {
    host.SetCustomVariablesCallback([prefix](name_t name, tamrel::sheet_t* sheet) {
      return name == "prefix"_name ? prefix : tamrel::lumo_variable_lookup(*sheet, name);
    });
    host.SetCustomArrayFunctionLookup(
        [prefix](name_t, const array_t&, tamrel::sheet_t*) { return any_regular_t(prefix); });
  };
  UI_Lumo inner(nullptr);
  lookups(inner, "inner");

  const auto configure = [&](UI_Lumo& outer) {
    lookups(outer, "outer");
    Probe::Install(outer, [&](std::string_view moment) {
      if (moment != "create") return;
      EXPECT_THROW(Parse(inner, "nonesuch();"), std::runtime_error);
      const ScopedView nested(
          ViewHandle(Parse(inner, R"(constant: own: "nested"; view subview();)")));
    });
  };
  TestView view("", R"(constant: own: "mine";
                       view dialog() {
                         probe();
                         checkbox(identifier: own, condition: prefix == "outer" && f() == "outer");
                       })",
                {.configure = configure});
  EXPECT_TRUE(view.HasControl("mine"));
}

TEST(Host, AFunctionOfAHostThatSetsNoLookupIsReportedAndEmptyOnceANestedLookupHasGone) {
  UI_LumoManager::TerminateInstance();
  UI_Lumo inner(nullptr);
  inner.SetCustomArrayFunctionLookup(
      [](name_t, const array_t&, tamrel::sheet_t*) { return any_regular_t(1.0); });
  const auto configure = [&](UI_Lumo& outer) {
    Probe::Install(outer, [&](std::string_view moment) {
      if (moment == "create") const ScopedView nested(ViewHandle(Parse(inner, "view subview();")));
    });
  };

  const ExpectedReports expected{
      R"(assertion failed: false && "Invalid function name, no lookup installed for this function")"};
  TestView view("", R"(view dialog() {
                         probe();
                         checkbox(identifier: "box", condition: f() == empty);
                       })",
                {.configure = configure});
  EXPECT_TRUE(view.HasControl("box"));
  EXPECT_EQ(expected.Count(), 1);
  view.Release();
  UI_LumoManager::TerminateInstance();
}

TEST(Host, TheFunctionLookupThatLaterHostsInheritKeepsItsSheet) {
  std::weak_ptr<tamrel::sheet_t> model;
  {
    const SheetSharedPtr sheet = MakeSheet("interface: copies: 3;");
    model = sheet;
    UI_Lumo first(nullptr);
    first.SetCustomArrayFunctionLookup(
        [](name_t, const array_t&, tamrel::sheet_t* sheet) { return sheet->get("copies"_name); });
    std::istringstream layout(LayoutScript("checkbox();"));
    UI_Lumo::Release(first.ParseLumoScript(layout, sheet, nullptr));
  }
  EXPECT_FALSE(model.expired());

  TestView later("", R"(checkbox(identifier: "box", condition: f() == 3);)");
  EXPECT_TRUE(later.HasControl("box"));
  later.Release();
  UI_LumoManager::TerminateInstance();
}

TEST(Host, ViewsThatLoadThemselvesEndInAnError) {
  int depth = 0;
  const auto loadAgain = [&](name_t widget, const dictionary_t&, const WidgetNode&,
                             const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
    if (widget != "again"_name) return nullptr;
    ++depth;
    std::istringstream stream(LayoutScript("view subview() { again(); }"));
    UI_Lumo(nullptr).ParseSubviewLumoScript(stream, token);
    return nullptr;
  };
  const auto configure = [&](UI_Lumo& host) { host.SetClientWidgetAdpaterFactory(loadAgain); };

  // The script that would have gone too deep, then each place on the way to it, once.
  const std::string error = ErrorOfOpening("", "again();", {.configure = configure});
  EXPECT_EQ(error.find("View nesting too deep.\nFile: layout description\n"
                       "Line 00001: layout test { view subview() { again(); }\nchar 00000: ^^^\n"),
            0U)
      << error;
  EXPECT_EQ(Occurrences(error, "File:"), 3);
  EXPECT_EQ(depth, 64);
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(Host, ANestedViewReachesTheSheetsOfTheViewAroundIt) {
  std::vector<std::string> offered;
  bool foundOuterCell = false;
  ScopedView nested;
  qelcore::UTF16String nestedFolder;
  const auto factory = [&](name_t widget, const dictionary_t&, const WidgetNode&,
                           const FactoryToken& token) -> qelui::ui::UI_Node* {
    if (widget != "checkbox"_name) return nullptr;
    std::istringstream stream(LayoutScript("view subview() { static_text(); }"));
    // The view around it has no folder of resources, so the nested host keeps its own.
    UI_Lumo host(nullptr);
    host.SetResourceDirectory(std::string_view("/srv/pictures"));
    nested = ScopedView(ViewHandle(host.ParseSubviewLumoScript(stream, token)));
    nestedFolder = host.GetViewHandle().Lock()->GetResourceDir().FullPath();
    return nullptr;
  };
  const auto watch = [&](name_t widget, const dictionary_t&, const WidgetNode&,
                         const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
    offered.emplace_back(widget.view());
    if (widget == "static_text"_name) {
      foundOuterCell =
          token.SheetFor(CellSheet::kLayoutOrExtras, "page"_name)->has_input("page"_name) &&
          token.SheetFor(CellSheet::kPropertyModel, "copies"_name)->has_input("copies"_name);
    }
    return nullptr;
  };

  TestView view("interface: copies: 1;", "interface: page: 1; view dialog() { checkbox(); }",
                {.configure = [&](UI_Lumo& host) {
                  host.SetClientWidgetNodeFactory(factory);
                  host.SetClientWidgetAdpaterFactory(watch);
                }});
  EXPECT_TRUE(foundOuterCell);
  EXPECT_EQ(offered, (std::vector<std::string>{"dialog", "checkbox", "static_text"}));
  EXPECT_EQ(nestedFolder, u"/srv/pictures");
}

TEST(ViewHolder, QueuedChangesRunAroundOneLayout) {
  std::string log;
  const auto record = [&](std::string_view moment) { log += moment == "measure" ? "L" : ""; };
  TestView view("", "probe();",
                {.configure = [&](UI_Lumo& host) { Probe::Install(host, record); }});
  log.clear();

  auto& queue = view.Holder().GetVisibleChangeQueue();
  queue.after_layout_m.insert([&] { log += "show"; });
  queue.before_layout_m.insert([&] { log += "hide"; });
  UI_Lumo::RunRootBehavior();
  UI_Lumo::RunRootBehavior();
  EXPECT_EQ(log, "hideLshow");
}

TEST(ViewHolder, OnlyANewFontLaysTheViewOutAgain) {
  int layouts = 0;
  const auto count = [&](std::string_view moment) { layouts += moment == "measure"; };
  TestView view("", "probe();", {.configure = [&](UI_Lumo& host) { Probe::Install(host, count); }});
  layouts = 0;

  qelui::ui::Theme theme;
  qelui::ui::Theme::Initialize(&theme);
  qelui::ui::Theme::NotifyThemeChanged();
  EXPECT_EQ(layouts, 0);
  theme.SetFontSize(qelui::ui::kTextSizeDefault, 30);
  qelui::ui::Theme::NotifyThemeChanged();
  EXPECT_EQ(layouts, 1);
  qelui::ui::Theme::Terminate();
}

TEST(ViewHolder, AClaimOfTheFocusWinsOnceAndADefaultOfferGivesWayToTheNextOffer) {
  const auto node = [] { return qelui::ui::UI_NodeSharedPtr(new qelui::ui::UI_SubView); };
  const auto a = node();
  const auto b = node();
  const auto c = node();
  const auto claim = [](InitialFocus& focus, const auto& n) { focus.Claim(n); };
  const auto offer = [](bool isDefault) {
    return [isDefault](InitialFocus& focus, const auto& n) { focus.Offer(n, isDefault); };
  };
  using Step = std::function<void(InitialFocus&, const qelui::ui::UI_NodeSharedPtr&)>;
  const struct {
    std::vector<Step> steps;
    qelui::ui::UI_NodeSharedPtr focused;
  } cases[] = {
      {{claim, claim, offer(false)}, a},
      {{offer(true), offer(false), offer(false)}, b},
      {{offer(false), offer(true), offer(false)}, a},
      // A claim does not take a default offer's standing, and an empty claim leaves room.
      {{offer(true), claim, offer(false)}, c},
      {{offer(false), claim, offer(false)}, b},
  };
  const qelui::ui::UI_NodeSharedPtr nodes[] = {a, b, c};
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    InitialFocus focus;
    for (std::size_t i = 0; i < cases[n].steps.size(); ++i)
      cases[n].steps[i](focus, nodes[i]);
    EXPECT_EQ(focus.GetNode(), cases[n].focused) << "case " << n;
  }

  InitialFocus claimedEmpty;
  claimedEmpty.Claim(nullptr);
  claimedEmpty.Claim(a);
  claimedEmpty.Offer(b, false);
  EXPECT_EQ(claimedEmpty.GetNode(), b);
}

}  // namespace
}  // namespace qelvesklumo
