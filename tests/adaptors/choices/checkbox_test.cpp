/*
 * Builds small dialogs from a sheet text, which declares the cells, and a layout text, which binds
 * check boxes or radio buttons to them. A click goes from the control to its cell and Set goes
 * from the cell to the control, so a test acts on one end and reads the other. Later tests change
 * names, fonts and themes and look at the frame or the font that results. Each test builds its own
 * views, so no state passes between tests.
 */
#include <qelui/controls/UI_Checkbox.h>
#include <tests/support/view/TestView.h>

#include <cmath>

namespace {

using namespace test_support;
using qelui::controls::CheckboxValue;
using qelui::controls::UI_Checkbox;

TEST(Checkbox, ShowsAndSendsItsOwnTwoValues) {
  // The output reads the cell, which keeps the box enabled; a box whose cell affects no output
  // does not react to clicks. The cell starts at the off value, so the first click writes 1 and
  // the second writes the name @mm.
  TestView view("interface: unit: @mm; output: o <== unit;",
                "checkbox(identifier: 'box', bind: @unit, value_on: 1, value_off: @mm);");
  const auto& box = view.Control<UI_Checkbox>("box");

  view.Click("box");
  EXPECT_EQ(view.Cell("unit"), 1);
  view.Click("box");
  EXPECT_EQ(view.Cell("unit"), Value("@mm"));

  // Neither of the two values equals true, and it is not converted to 1, so the box reports an
  // unknown value until the cell holds 1 again.
  view.Set("unit", true);
  EXPECT_TRUE(box.IsValueUnknown());
  view.Set("unit", 1);
  EXPECT_FALSE(box.IsValueUnknown());
  EXPECT_EQ(box.GetValue(), CheckboxValue::kOn);
}

TEST(Checkbox, ATriStateBoxGoesThroughMixed) {
  // The text 'some' is neither true nor false, which a tri-state box shows as mixed. Clicks then
  // go from mixed to false, to true, and back to mixed, which is written as the number 2.
  TestView view("interface: a: 'some'; output: o <== a;",
                "checkbox(identifier: 'box', bind: @a, tri_state: true);");
  EXPECT_EQ(view.Control<UI_Checkbox>("box").GetValue(), CheckboxValue::kMixed);
  for (const char* expected : {"false", "true", "2"}) {
    view.Click("box");
    EXPECT_EQ(view.Cell("a"), Value(expected));
  }
}

TEST(Checkbox, ACellThatIsEmptyAtFirstLeavesTheInitialState) {
  // An empty cell differs from one with an unfamiliar value: the box keeps the state from the
  // layout and does not count as unknown.
  const TestView view("interface: a;", "checkbox(identifier: 'box', bind: @a, state: 'checked');");
  const auto& box = view.Control<UI_Checkbox>("box");
  EXPECT_EQ(box.GetValue(), CheckboxValue::kOn);
  EXPECT_FALSE(box.IsValueUnknown());
}

TEST(Checkbox, IsEnabledOnlyWhileItsCellMatters) {
  // While a is false, a && b is settled without b, so box b is disabled and the click on it
  // changes nothing. Once a is true, b matters, and the same click sets it.
  TestView view("interface: a: false; b: false; output: o <== a && b;",
                "checkbox(identifier: 'a', bind: @a); checkbox(identifier: 'b', bind: @b);");
  view.Click("b");
  EXPECT_EQ(view.Cell("b"), false);
  view.Click("a");
  view.Click("b");
  EXPECT_EQ(view.Cell("o"), true);
}

TEST(Checkbox, ALargeFontGetsTheHeightThatItNeeds) {
  const TestView view("", "checkbox(identifier: 'box', name: 'Large', font_size: 30);");
  EXPECT_GE(view.Frame("box").height, view.Control<UI_Checkbox>("box").GetFont().GetLineHeight());
}

TEST(Checkbox, ANewNameResizesItAsDialogResizeSays) {
  // The growth is the sign of the change in width: 1 for wider, 0 for unchanged, -1 for narrower.
  const struct {
    std::string policy;
    const char* name;
    int growth;
  } cases[] = {
      {"if_new_name_larger", "A &longer name", 1},
      {"if_new_name_larger", "S", 0},
      {"always", "S", -1},
      {"never", "A &longer name", 0},
  };
  for (const auto& [policy, name, growth] : cases) {
    TestView view("interface: name: 'Middle';",
                  "checkbox(identifier: 'box', name: @name, dialog_resize: @" + policy + ");");
    const int before = view.Frame("box").width;
    view.Set("name", name);
    const int after = view.Frame("box").width;
    // The difference of the two comparisons gives the sign: for 'S' under "always" it is 0 - 1 =
    // -1.
    EXPECT_EQ((after > before) - (after < before), growth) << policy << ' ' << name;
    // The ampersand only marks the mnemonic, so it must be gone from the text also when the name
    // comes from a cell.
    EXPECT_EQ(view.Control<UI_Checkbox>("box").GetText().find(u'&'), std::u16string::npos);
  }
}

// Seven wide letters take more room than ten narrow ones.
TEST(CheckboxAndRadioButton, ANewNameThatIsWiderButShorterStillFits) {
  for (const std::string widget : {"checkbox", "radio_button"}) {
    TestView view("interface: name: 'iiiiiiiiii';",
                  widget + "(identifier: 'button', name: @name);");
    view.Set("name", "WWWWWWW");
    const auto& button = view.Control<qelui::controls::UI_ControlView>("button");
    // The preferred width is fractional and the frame is in whole pixels, so it has to be rounded
    // up; rounding down would accept a frame that cuts the text.
    EXPECT_GE(view.Frame("button").width, std::ceil(button.UI_GetPreferredSize().x)) << widget;
  }
}

// Check boxes, radio buttons and click views keep the desktop's theme; their font and size are
// the script's where they take them.
TEST(CheckboxAndRadioButton, TakeNoThemeOfTheScripts) {
  TestView view("interface: on: false;",
                "checkbox(identifier: 'c', name: 'C', bind: @on, theme_name: 'dark');"
                "radio_button(identifier: 'r', name: 'R', bind: @on, value: true, "
                "             theme_name: 'dark');"
                "button_view(identifier: 'v', theme_name: 'dark') { static_text(name: 'V'); }");
  for (const auto* identifier : {"c", "r", "v"}) {
    EXPECT_TRUE(view.Control(identifier).GetThemeName().empty()) << identifier;
  }
  // Both boxes have the same name and cell, so a difference in font size can only come from the
  // parameter.
  TestView sized("interface: on: false;",
                 "checkbox(identifier: 'c', name: 'C', bind: @on, font_size: 20);"
                 "checkbox(identifier: 'd', name: 'C', bind: @on);");
  EXPECT_GT(sized.Control<qelui::controls::UI_Checkbox>("c").GetFontSize(),
            sized.Control<qelui::controls::UI_Checkbox>("d").GetFontSize());
}

}  // namespace
