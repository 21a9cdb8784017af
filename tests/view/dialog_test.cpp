#include <qelvesklumo/view/UI_LumoDialog.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>
#include <qelvesklumo/library/binding/keyboard.hpp>

#include <QWidget>

#include <optional>
#include <sstream>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::PointI32;
using qelui::RectI32;
using Names = std::vector<std::string>;

ViewOptions WithProbes(ViewOptions options = {}) {
  options.configure = [](UI_Lumo& host) { Probe::Install(host); };
  return options;
}

TEST(Dialog, FitsItsWidgetsUnderEachSkinAndPolicy) {
  const struct {
    ViewOptions options;
    RectI32 secondProbe;
    PointI32 size;
  } cases[] = {
      {{.vantorPolicy = false, .skinGeneration = 7}, {72, 20, 40, 20}, {132, 60}},
      {{.vantorPolicy = true, .skinGeneration = 7}, {20, 52, 40, 20}, {100, 92}},
      {{.vantorPolicy = false, .skinGeneration = 4}, {60, 15, 40, 20}, {110, 55}},
      {{.vantorPolicy = true, .skinGeneration = 4}, {10, 45, 40, 20}, {100, 85}},
  };
  for (const auto& [options, secondProbe, size] : cases) {
    TestView view("", R"(view dialog() { probe(); probe(identifier: "second"); })",
                  WithProbes(options));
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(view.Frame("second"), secondProbe);
      EXPECT_EQ(view.Size(), size);
      view.Holder().Evaluate();
    }
  }
}

TEST(Dialog, AnUnchangedViewLaidOutAgainMovesNothing) {
  const Names controls{"intro",  "plain", "labelled", "indented", "note",        "link",
                       "inside", "below", "over",     "okButton", "cancelButton"};
  for (const bool vantorPolicy : {false, true}) {
    for (const int skinGeneration : {4, 7}) {
      TestView view("interface: a: true; b: false; c: false;", R"(
          static_text(identifier: "intro", name: "Which ones?");
          column() {
            checkbox(identifier: "plain", name: "&Plain", bind: @a);
            checkbox(identifier: "labelled", label: "Also:", name: "&Labelled", bind: @b);
            checkbox(identifier: "indented", name: "&Indented", bind: @c, indent: 20,
                     guide_mask: [@guide_label]);
          }
          static_text(identifier: "note", label: "Note:", name: "Words that wrap", characters: 4);
          row() { link_button(identifier: "link", name: "More"); button(name: "Help"); }
          subview() { checkbox(identifier: "inside", name: "Inside"); }
          row() { guide_consumer(consume_horizontal: 1); checkbox(identifier: "below"); }
          overlay() { checkbox(name: "Over"); checkbox(identifier: "over", name: "Over"); }
          ok_cancel_row();)",
                    {.vantorPolicy = vantorPolicy, .skinGeneration = skinGeneration});
      SaveScreenshot(view.Window(), "dialog_widgets_" + std::to_string(skinGeneration) +
                                        (vantorPolicy ? "_vantor" : ""));
      std::vector<RectI32> frames;
      for (const auto& control : controls) {
        frames.push_back(view.Frame(control));
      }
      for (int pass = 0; pass < 3; ++pass) {
        view.Holder().Evaluate();
        for (std::size_t index = 0; index < controls.size(); ++index) {
          EXPECT_EQ(view.Frame(controls[index]), frames[index])
              << controls[index] << " in generation " << skinGeneration
              << (vantorPolicy ? " under the Vantor policy" : "");
        }
      }
    }
  }
}

TEST(Dialog, HasItsTitleAndALeastSize) {
  TestView view("", R"(view dialog(name: "$$$/Test/Title=Page Setup", useVantorMinWidth: true);)");
  EXPECT_EQ(view.Window().windowTitle().toStdString(), "Page Setup");
  EXPECT_EQ(view.Size(), (PointI32{400, 50}));
}

TEST(Dialog, IsNeverLargerThanAWindowCanBe) {
  const struct {
    const char* layout;
    PointI32 size;
    bool reported;
  } cases[] = {
      // An infinite size has no end, and counts as absent.
      {"placeholder(width: 1 / 0, height: 1 / 0);", {100, 50}, false},
      {"placeholder(width: 7960, height: 4960);", {8000, 5000}, false},
      {"placeholder(width: 8000, height: 8000);", {6324, 6324}, true},
      {"placeholder(width: 9960, height: 100);", {10000, 140}, false},
  };
  for (const auto& [layout, size, reported] : cases) {
    SCOPED_TRACE(layout);
    std::optional<ExpectedReports> expected;
    if (reported)
      expected.emplace(std::initializer_list<std::string_view>{"larger than a window can be"});
    TestView view("", layout);
    EXPECT_EQ(view.Size(), size);
    if (expected) {
      EXPECT_EQ(expected->Count(), 1);
    }
  }
}

TEST(Dialog, AResizeStretchesTheLayoutButNeverBelowItsNaturalSize) {
  TestView view("", R"(view dialog(grow: true) {
                         probe(identifier: "box", horizontal: align_fill, vertical: align_fill);
                       })",
                WithProbes());
  const PointI32 natural = view.Size();
  const PointI32 position{view.Window().x(), view.Window().y()};
  qelui::PointF32 growth;
  view.Dialog().SetSizeChangedNotify([&](qelui::PointF32 delta) { growth = delta; });

  view.Resize(natural + PointI32{200, 100});
  EXPECT_EQ(view.Frame("box"), (RectI32{20, 20, 260, 120}));
  EXPECT_EQ(growth, (qelui::PointF32{200, 100}));

  view.Resize({10, 10});
  EXPECT_EQ(view.Size(), natural);
  EXPECT_EQ((PointI32{view.Window().x(), view.Window().y()}), position);
}

TEST(Dialog, AResizeLaysOutToTheWholePixelPastItsRoundedUpSizeAndTellsHowFarTheCornerMoved) {
  TestView view("", R"(view dialog(grow: true) {
                         probe(identifier: "box", horizontal: align_fill, vertical: align_fill);
                       })",
                WithProbes());
  const qelui::PointF32 natural = ToFloat(view.Size());
  std::vector<qelui::PointF32> moved;
  view.Dialog().SetSizeChangedNotify([&](qelui::PointF32 delta) { moved.push_back(delta); });

  // A host may hand the dialog a frame anywhere, as the toolkit does not.
  struct Caller : UI_LumoDialog {
    static void SizeChanged(UI_LumoDialog& dialog, const qelui::RectF32& area) {
      (dialog.*&Caller::UI_SizeChanged)(area);
    }
  };
  Caller::SizeChanged(view.Dialog(), {0.5, 2, natural.x + 99.2F, natural.y + 10});
  // From 0 to the pixel past 0.5 + 100 + the natural width; from 2 to 2 + 10 + the natural height.
  EXPECT_EQ(view.Frame("box").width, static_cast<int>(natural.x) + 101 - 40);
  EXPECT_EQ(view.Frame("box").height, static_cast<int>(natural.y) + 10 - 40);
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(moved.front(), (qelui::PointF32{0.5F + 99.2F, 12}));
}

TEST(Dialog, UnderTheVantorPolicyAResizeRunsNoLayout) {
  const std::pair<std::string, RectI32> cases[] = {
      {R"("True")", {20, 20, 60, 20}},
      {R"("true")", {0, 0, 300, 200}},
  };
  for (const auto& [resizeChildren, frame] : cases) {
    TestView view("",
                  "view dialog(grow: true, resizeChildren: " + resizeChildren +
                      R"() { probe(identifier: "box", horizontal: align_fill); })",
                  WithProbes({.vantorPolicy = true}));
    view.Resize({300, 200});
    EXPECT_EQ(view.Frame("box"), frame);
  }
}

TEST(Dialog, ResizingItsChildrenGivesThemTheFrameInTheContainersScale) {
  TestView view("", R"(view dialog(grow: true, resizeChildren: "true") {
                         probe(identifier: "box", horizontal: align_fill);
                       })",
                WithProbes({.vantorPolicy = true}));
  const auto& container = view.Dialog().GetViewContainer();
  container->UI_SetMatrix({.scale = {2, 2}});
  struct Caller : UI_LumoDialog {
    static void SizeChanged(UI_LumoDialog& dialog, const qelui::RectF32& area) {
      (dialog.*&Caller::UI_SizeChanged)(area);
    }
  };
  Caller::SizeChanged(view.Dialog(), {0, 0, 300, 200});
  EXPECT_EQ(container->UI_GetLocalRectF(true), (qelui::RectF32{0, 0, 300, 200}));
  ASSERT_FALSE(container->Children().empty());
  for (const auto& child : container->Children()) {
    EXPECT_EQ(child->UI_GetLocalRectF(true), (qelui::RectF32{0, 0, 150, 100}));
  }
}

TEST(Dialog, ASecondRootIsReportedAndTaken) {
  TestView first("", "view dialog() { }");
  TestView second("", "view dialog() { }");
  const ExpectedReports expected{"m_lumoRootP0 == NULL: Root should not be set more than once."};
  UI_QELLumoRoot* root = second.Dialog().GetQELLumoRoot();
  first.Dialog().SetQELLumoRoot(root);
  EXPECT_EQ(expected.Count(), 1);
  EXPECT_EQ(first.Dialog().GetQELLumoRoot(), root);
}

TEST(Dialog, ReturnAndEscapeRunTheirButtonsOnceWhereverTheyAre) {
  const std::string buttons = R"(button(name: "Yes", action: @yes, default: true);
                                 button(name: "No", action: @no, cancel: true);)";
  for (const std::string& widgets : {buttons, "subview() { row() {" + buttons + "} }"}) {
    TestView view("", widgets);
    view.Press(Qt::Key_Return);
    view.Press(Qt::Key_Enter);
    view.Press(Qt::Key_Escape);
    EXPECT_EQ(view.ActionNames(), (Names{"yes", "yes", "no"}));
    EXPECT_TRUE(view.Dialog().UI_IsShown());
  }
}

TEST(Dialog, TheHostMayTakeOverReturnAndForbidEscape) {
  TestView view("", "ok_row();");
  int returns = 0;
  view.Dialog().SetOnReturnKeyNotify([&] { ++returns; });
  view.Dialog().SetAllowCancel(false);
  view.Press(Qt::Key_Return);
  view.Press(Qt::Key_Escape);
  EXPECT_EQ(returns, 1);
  EXPECT_TRUE(view.Actions().empty());
  EXPECT_TRUE(view.Dialog().UI_IsShown());
}

TEST(Dialog, AHeldKeyRunsItsButtonOnce) {
  TestView view("", R"(button(name: "Yes", action: @yes, default: true);)");
  KeyDown(Qt::Key_Return);
  KeyRepeat(Qt::Key_Return);
  KeyUp(Qt::Key_Return);
  EXPECT_EQ(view.ActionNames(), Names{"yes"});
}

TEST(Dialog, AHeldKeyIsOfferedToTheLayoutsKeyHandlersWithEachRepeat) {
  struct CountingHandler {
    bool handle_key(tamrel::key_code_t, bool pressed, tamrel::modifiers_t) {
      *mPresses += pressed ? 1 : 0;
      return false;
    }
    any_regular_t handler_target() const { return any_regular_t(); }
    int* mPresses;
  };
  int presses = 0;
  const auto configure = [&](UI_Lumo& host) {
    host.SetClientWidgetAdpaterFactory(
        [&](name_t widget, const dictionary_t&, const WidgetNode& parent,
            const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
          if (widget == "checkbox"_name) {
            tamrel::attach_key_handler(token.mViewHolder->GetAssemblage(), parent.mKeyboardPosition,
                                       tamrel::poly_key_handler_t(CountingHandler{&presses}));
          }
          return nullptr;
        });
  };
  TestView view("", R"(checkbox(name: "Keys"); button(name: "Yes", action: @yes, default: true);)",
                {.configure = configure});
  KeyDown(Qt::Key_A);
  KeyRepeat(Qt::Key_A);
  KeyRepeat(Qt::Key_A);
  KeyUp(Qt::Key_A);
  EXPECT_EQ(presses, 3);
}

TEST(Dialog, BelongsToTheHostsWindowAndStartsWithTheFocusThatTheScriptAsksFor) {
  const HostWindow window;
  UI_Lumo host(nullptr, &window.Widget());
  std::istringstream layout(LayoutScript(R"(
      checkbox(name: "First");
      button(identifier: "second", name: "Second", set_default_focus: true);)"));
  UI_QELLumoRoot* root = host.ParseLumoScript(layout, nullptr, nullptr);
  const ScopedView view(host.GetViewHandle());

  const WhenModal user([&] {
    EXPECT_EQ(host.GetView()->GetOwnerWindow(), &window.Widget());
    EXPECT_TRUE(host.GetUINodePtr("second", true)->UI_HasKeyboardFocus());
    PressKey(Qt::Key_Escape);
  });
  root->Show();
}

// The default button's standing as a default outlives a claim, so that an edit after both takes the
// focus from a claim that is no edit itself.
TEST(Dialog, AControlThatAsksForTheFocusHasItUnlessTheDefaultButtonAndThenAnEditCameFirst) {
  constexpr std::string_view kModel = R"(
      interface: flag: false; amount: 10; text: ""; other: "";
      output: result <== {flag: flag, amount: amount, text: text, other: other};)";
  const std::string ok = R"(button(name: "OK", action: @ok, bind: @result, default: true);)";
  const std::string other = R"(edit_text(identifier: "other", bind: @other);)";
  const std::pair<std::string_view, std::string_view> claims[] = {
      {R"(checkbox(identifier: "claim", bind: @flag, set_default_focus: true);)", "other"},
      {R"(slider(identifier: "claim", bind: @amount, min_value: 0, max_value: 10,
                 set_default_focus: true);)",
       "other"},
      {R"(popup(identifier: "claim", bind: @amount, items: [{name: "Ten", value: 10}],
                set_default_focus: true);)",
       "other"},
      {R"(radio_button(identifier: "claim", bind: @amount, value: 10, set_default_focus: true);)",
       "other"},
      {R"(edit_number(identifier: "claim", bind: @amount, set_default_focus: true);)", "claim"},
      {R"(edit_text(identifier: "claim", bind: @text, set_default_focus: true);)", "claim"},
  };
  for (const auto& [claim, afterTheDefault] : claims) {
    const std::pair<std::string, std::string_view> cases[] = {
        {std::string(claim) + ok + other, "claim"},
        {ok + std::string(claim), "claim"},
        {ok + std::string(claim) + other, afterTheDefault},
    };
    for (const auto& [layout, focused] : cases) {
      const TestView view(kModel, layout);
      EXPECT_TRUE(view.HasFocus(focused)) << layout;
    }
  }
}

TEST(Dialog, EscapeEndsAModalRunAndTheHostHearsOfIt) {
  TestView view("", "checkbox();");
  std::vector<qelui::ui::DialogResponse> responses;
  view.Dialog().SetOnHandlePostClosedFxn([&](qelui::ui::DialogResponse& response) {
    responses.push_back(response);
    return false;
  });
  view.RunModal([&] { view.Press(Qt::Key_Escape); });
  EXPECT_EQ(responses, std::vector{qelui::ui::DialogResponse::kCancel});
}

}  // namespace
}  // namespace qelvesklumo
