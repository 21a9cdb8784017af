/*
 * Clicks buttons and presses keys in scripted dialogs, then reads the actions the view recorded. A
 * button reports its action name with its own value, or with a dictionary made from its bound
 * cell; with bind_output it sets a cell and reports nothing. Items give a button several states,
 * chosen by the modifier keys held. The later tests cover key handling, a view that is released or
 * replaced inside its own action, controls that outlive it, and scripts that must fail to open.
 */
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <stdexcept>

namespace test_support {
namespace {

using namespace qelui::utility;
using qelui::controls::UI_TitledButton;
using Names = std::vector<std::string>;

// result depends on copies and other on collate, so a test can change one without touching what
// the second cell reports. Setting copies to 0 breaks the invariant positive, which concerns
// result but not other.
constexpr char kCopies[] = R"(
  interface: copies: 1; collate: true;
  output: result <== {copies: copies}; other <== collate;
  invariant: positive <== copies > 0;)";

// Buttons that lie directly in the dialog get keys from the keyboard, the others from the toolkit.
std::string InDialog(const std::string& widgets) { return "view dialog() {" + widgets + "}"; }
std::string InRow(const std::string& widgets) { return InDialog("row() {" + widgets + "}"); }

TEST(ButtonAction, ReportsItsValue) {
  TestView view("", R"(button(identifier: "a", name: "A", action: @go, value: [1, 2]);
                       link_button(identifier: "b", name: "Link");)");
  view.Click("a");
  view.Click("b");
  // A button without an action still reports its click, under an empty name.
  ASSERT_EQ(view.ActionNames(), (Names{"go", ""}));
  EXPECT_EQ(view.Actions()[0].value, Value("[1, 2]"));
  EXPECT_TRUE(view.Actions()[1].value.empty());
}

TEST(ButtonAction, ABoundButtonReportsItsCellWithWhatContributes) {
  TestView view(kCopies, R"(interface: page: 2;
                            view dialog() { button(identifier: "b", action: @ok, bind: @result); })");
  view.Set("copies", 3);
  view.Click("b");
  ASSERT_EQ(view.Actions().size(), 1u);
  // contributing holds copies because the test has set it; a cell left at its first value is
  // missing there, as the test of bound states below shows. layout_state comes from the view's own
  // interface, not from the model.
  EXPECT_EQ(view.Actions()[0].value,
            Value("{value: {copies: 3}, contributing: {copies: 3}, layout_state: {page: 2}}"));
}

TEST(ButtonAction, AnOutputIsSetInPlaceOfTheAction) {
  TestView view(kCopies, R"(interface: page: 1; view dialog() {
      button(identifier: "model", action: @go, bind_output: @copies, value: 7);
      button(identifier: "layout", bind_output: @page, value: 2);
      button(identifier: "unknown", bind_output: @missing); })");
  view.Click("model");
  // The model's result has followed already, without an explicit update.
  EXPECT_EQ(view.Cell("result"), Value("{copies: 7}"));

  view.Click("layout");
  EXPECT_EQ(view.Cell("page"), 1);
  // A layout cell is different: page still reads 1 after the click and becomes 2 once the sheet is
  // updated.
  view.Holder().GetLayoutSheet()->update();
  EXPECT_EQ(view.Cell("page"), 2);

  // Must exist before the click, since the unknown cell is reported while the click is handled.
  const ExpectedReports expected{"input cell missing does not exist."};
  view.Click("unknown");
  // Covers all three clicks: even the first button, which has both an action and a bind_output,
  // reported nothing.
  EXPECT_TRUE(view.Actions().empty());
}

TEST(ButtonAction, ModifierKeysChooseTheState) {
  TestView view("", R"(button(identifier: "b", action: @save, items: [
      {name: "Save"},
      {name: "Save as", modifiers: @option, action: @save_as},
      {name: "Save all", modifiers: [@option, @shift], action: @save_all}]);)");
  view.Click("b");
  // Command belongs to no state and is ignored. Option fits the second and the third item, and the
  // earlier one is taken.
  view.Click("b", kOptionKey | kCommandKey);
  // One key out of a list is enough: shift alone picks the state that names option and shift.
  view.Click("b", kShiftKey);
  view.Click("b", kCommandKey);
  EXPECT_EQ(view.ActionNames(), (Names{"save", "save_as", "save_all", "save"}));
}

TEST(ButtonAction, EachBoundStateKeepsItsOwnCell) {
  TestView view(kCopies, R"(button(identifier: "b", items: [{bind: @result}, {bind: @other}]);)");
  view.Set("collate", false);
  view.Click("b");
  ASSERT_EQ(view.Actions().size(), 1u);
  // The value is that of result, the first state's cell, not of other. contributing is empty
  // although collate was changed, because collate does not feed result.
  EXPECT_EQ(view.Actions()[0].value,
            Value("{value: {copies: 1}, contributing: {}, layout_state: {}}"));
}

TEST(ButtonAction, AFailingInvariantDisablesAllButTheImmune) {
  TestView view(kCopies, R"(button(identifier: "ok", bind: @result);
                            button(identifier: "immune", bind: @result, invariant_immune: true);
                            button(identifier: "unrelated", bind: @other);)");
  view.Set("copies", 0);
  // Only result depends on copies, so the button bound to other keeps working, as does the one
  // that declares itself immune.
  EXPECT_FALSE(view.IsEnabled("ok"));
  EXPECT_TRUE(view.IsEnabled("immune"));
  EXPECT_TRUE(view.IsEnabled("unrelated"));
  view.Set("copies", 1);
  EXPECT_TRUE(view.IsEnabled("ok"));
}

TEST(ButtonKeys, ReturnAndEscapeRunOneEnabledButtonOnceWhereverItLies) {
  // Each entry is the opening of a call and must end where further parameters can follow.
  for (const std::string kind :
       {"button(", "link_button(", "button(image: '', ", "button(picture_text_both: true, "}) {
    const std::string buttons = kind + "name: 'No', cancel: true, action: @no);" +  //
                                kind + "name: 'Yes', default: true, action: @yes, bind: @result);";
    for (const std::string& layout : {InDialog(buttons), InRow(buttons)}) {
      SCOPED_TRACE(layout);
      TestView view(kCopies, layout);
      view.Press(Qt::Key_Return);
      view.Press(Qt::Key_Escape);
      view.Press(Qt::Key_Enter);
      view.Set("copies", 0);
      view.Press(Qt::Key_Return);
      // Return, Escape and Enter give yes, no, yes. The last Return comes after copies became 0,
      // which disabled the default button, so it adds nothing; a key handled twice would add a
      // name too many.
      EXPECT_EQ(view.ActionNames(), (Names{"yes", "no", "yes"}));
    }
  }
}

TEST(ButtonKeys, ReturnPassesOverAHiddenDefaultButton) {
  TestView view("", R"(subview(identifier: "first") { button(default: true, action: @first); }
                       subview() { button(default: true, action: @second); })");
  view.Press(Qt::Key_Return);
  // Hides the enclosing subview, not the button itself; the button inside must count as hidden all
  // the same.
  view.Control("first").UI_Show(false);
  view.Press(Qt::Key_Return);
  EXPECT_EQ(view.ActionNames(), (Names{"first", "second"}));
}

TEST(ButtonKeys, TheTitleFollowsTheModifierKeys) {
  TestView view("interface: verb: 'Fish && chips';", InDialog(R"(
      button(identifier: "b", name: @verb, items: [{}, {name: "Reset", modifiers: @shift}]);)"));
  const auto& button = view.Control<UI_TitledButton>("b");
  // A doubled ampersand stands for a literal one, as a single one marks a mnemonic. The empty
  // first item falls back on the button's own name.
  EXPECT_EQ(button.GetText(), u"Fish & chips");
  KeyDown(Qt::Key_Shift);
  EXPECT_EQ(button.GetText(), u"Reset");
  KeyUp(Qt::Key_Shift, kShiftKey);
  EXPECT_EQ(button.GetText(), u"Fish & chips");
}

TEST(ButtonKeys, AMnemonicClicks) {
  TestView view("", R"(button(name: "&Print", action: @print);)");
  // The ampersand before the P makes it the key that clicks together with option.
  view.Press(Qt::Key_P, kOptionKey);
  EXPECT_EQ(view.ActionNames(), Names{"print"});
}

TEST(ButtonKeys, TabGoesFromLightToHeavy) {
  TestView view("", R"(button(identifier: "last", tab_weight: 1);
                       button(identifier: "second");
                       button(identifier: "skipped", wants_focus: false);
                       button(identifier: "first", tab_weight: -1);
                       button(identifier: "third");)");
  Focus(view.Control("first"));
  // The lightest, -1, comes first and the heaviest, 1, last. Buttons without a weight lie between
  // them in the order written, and the one that wants no focus is left out. The fifth check shows
  // that Tab wraps round.
  for (const char* identifier : {"first", "second", "third", "last", "first"}) {
    EXPECT_TRUE(view.HasFocus(identifier)) << identifier;
    view.Press(Qt::Key_Tab);
  }
}

TEST(ButtonLifetime, TheActionMayReleaseOrReplaceTheView) {
  // The second default button is there to catch a key press that is passed on after the first
  // one's action has taken the view away.
  const std::string buttons = R"(
      button(identifier: "b", default: true, action: @done, bind: @result);
      button(default: true, action: @never);)";
  const std::function<void(TestView&)> triggers[] = {
      [](TestView& view) { view.Click("b"); }, [](TestView& view) { view.Press(Qt::Key_Return); }};

  for (const std::string& layout : {InDialog(buttons), InRow(buttons)}) {
    for (const auto& trigger : triggers) {
      for (const bool replaces : {false, true}) {
        TestView view(kCopies, layout);
        view.OnAction([&](tamrel::name_t, const tamrel::any_regular_t& value) {
          replaces ? view.Replace(layout) : view.Release();
          // Reads the value after the view has been released or replaced, so the value must not
          // depend on it. The three entries are value, contributing and layout_state.
          EXPECT_EQ(value.cast<tamrel::dictionary_t>().size(), 3u);
        });
        trigger(view);
        EXPECT_EQ(view.ActionNames(), Names{"done"});
        EXPECT_EQ(view.IsReleased(), !replaces);
      }
    }
  }
}

TEST(ButtonLifetime, AControlThatOutlivesItsViewDoesNothing) {
  TestView view(kCopies, R"(button(identifier: "b", action: @go, bind: @result);)");
  // This reference keeps the button alive after its view is released.
  const qelui::controls::UI_ButtonSharedPtr button = &view.Control<UI_TitledButton>("b");
  view.Release();
  button->Trigger({});
  // With the view still attached, this would break the invariant and disable the button.
  view.Set("copies", 0);
  EXPECT_TRUE(view.Actions().empty());
  EXPECT_FALSE(button->IsDisabled());
}

TEST(ButtonErrors, FailTheView) {
  const std::pair<const char*, const char*> cases[] = {
      {"button(items: [1]);", "bad_cast"},
      {"link_button(items: [{}, 1]);", "bad_cast"},
      {"button(modifiers: @hyper);", "unknown modifier: hyper"},
      {"button(modifiers: 5);", "bad_cast"},
      {"link_button(modifier_set: 'shift');", "bad_cast"},
      {"button(bind: @missing);", "Attempt to monitor nonexistent cell: missing"},
  };
  for (const auto& [layout, error] : cases) {
    // Looks for a part of the message, so that its surroundings may differ from case to case.
    EXPECT_NE(ErrorOfOpening(kCopies, layout).find(error), std::string::npos) << layout;
  }
  // Items that are no list count as none: the button has the one state of its own keys.
  for (const char* layout : {"button(items: 1);", "button(items: @copies);"}) {
    EXPECT_EQ(ErrorOfOpening(kCopies, layout), "") << layout;
  }
}

}  // namespace
}  // namespace test_support
