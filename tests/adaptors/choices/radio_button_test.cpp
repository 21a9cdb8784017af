/*
 * Checks which radio buttons are on after clicks, key presses and changes of the cell, with and
 * without a group around them. Buttons are tied together in two ways, by a shared cell whose value
 * one of them matches or by a common radiogroup, and the tests keep the two apart. Most checks go
 * through one helper that lists the buttons that are on as a string of letters. The last tests
 * measure the frames of button groups and radio groups.
 */
#include <qelui/controls/UI_RadioButton.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

namespace {

using namespace test_support;

// The identifiers, which are single letters, of those among `buttons` that are on.
std::string Chosen(const TestView& view, std::string_view buttons) {
  std::string chosen;
  for (const char& button : buttons) {
    // The loop variable is a reference, so its address points into `buttons`, and one character
    // from there makes the identifier.
    const auto value = view.Control<qelui::controls::UI_RadioButton>({&button, 1}).GetValue();
    if (value == qelui::controls::RadioValue::kOn) chosen += button;
  }
  return chosen;
}

TEST(RadioButton, FollowsItsCellByTypeAndValueWithOrWithoutAGroup) {
  for (const std::string container : {"radiogroup", "column"}) {
    TestView view("interface: size: 1; output: o <== size;", container + R"(() {
        radio_button(identifier: "a", name: "Small", bind: @size, value: 0);
        radio_button(identifier: "b", name: "Medium", bind: @size, value: 1);
        radio_button(identifier: "c", name: "Large", bind: @size, value: @large);
      })");
    EXPECT_EQ(Chosen(view, "abc"), "b");
    // The second click finds the button on already and must not turn it off or clear the cell.
    view.Click("c");
    view.Click("c");
    EXPECT_EQ(view.Cell("size"), Value("@large"));
    EXPECT_EQ(Chosen(view, "abc"), "c");
    // The string "1" is not the number 1, so not even b matches, and no button is on.
    view.Set("size", "1");
    EXPECT_EQ(Chosen(view, "abc"), "");
  }
}

TEST(RadioButton, ExcludesOthersOnlyWithinItsGroup) {
  // No cell is involved here, so only the group can turn a button off. It reaches into the
  // subview: a click on b turns a off. Outside it, c and d do not affect each other, and both end
  // up on.
  TestView view("", R"(
      radiogroup() {
        radio_button(identifier: "a", state: "checked");
        subview() { radio_button(identifier: "b"); }
      }
      radio_button(identifier: "c", state: "checked");
      radio_button(identifier: "d");)");
  view.Click("b");
  view.Click("d");
  EXPECT_EQ(Chosen(view, "abcd"), "bcd");
}

TEST(RadioButton, ArrowKeysGoRoundTheEnabledButtonsOfAGroup) {
  // No output reads the cell of b, so b is disabled and the arrow keys pass over it.
  TestView view("interface: side: 0; unused: 0; output: o <== side;", R"(
      radiogroup(leftFrame: 12, identifier: "group") {
        radio_button(identifier: "a", bind: @side, value: 0, set_default_focus: true);
        radio_button(identifier: "b", bind: @unused, value: 1);
        radio_button(identifier: "c", bind: @side, value: 2);
      })");
  EXPECT_EQ(view.Frame("a").x, view.Frame("group").x + 12);

  // Down goes from a over b to c. Right goes on from the last button round to a, and Up goes from
  // the first back round to c.
  view.Press(Qt::Key_Down);
  EXPECT_EQ(view.Cell("side"), 2);
  EXPECT_TRUE(view.HasFocus("c"));
  view.Press(Qt::Key_Right);
  EXPECT_EQ(view.Cell("side"), 0);
  view.Press(Qt::Key_Up);
  EXPECT_EQ(Chosen(view, "abc"), "c");
}

TEST(RadioButton, AFailingUpdateIsOnlyReported) {
  // The click puts a text into a, and the output cannot add 1 to it. The exception must end in the
  // adapter as a report instead of leaving Click.
  TestView view("interface: a: 1; output: o <== a + 1;",
                "radio_button(identifier: 'a', bind: @a, value: 'text');");
  const ExpectedReports expected{"Exception in radio button adapter"};
  view.Click("a");
}

TEST(RadioButton, APictureIgnoresStateAndHasAFixedSizeWithTheNewerSkins) {
  // Generation 6 keeps the 30 by 25 pixels that the layout asks for, while generation 7 sets 40 by
  // 20 whatever the layout says.
  for (const auto& [generation, size] : {std::pair(6, qelui::PointI32{30, 25}), {7, {40, 20}}}) {
    TestView view("interface: size: empty;", R"(
        radio_button(identifier: "a", image: "menu", button_style: true, width: 30,
                     height: 25, state: "checked", bind: @size, value: 3);)",
                  {.skinGeneration = generation});
    EXPECT_EQ(view.Frame("a").Size(), size);
    // The button is off although its state says checked; the click below shows that it works all
    // the same.
    EXPECT_EQ(Chosen(view, "a"), "");
    view.Click("a");
    EXPECT_EQ(view.Cell("size"), 3);
  }
}

// A picture takes the place of the name, and so of its mnemonic.
TEST(RadioButton, APictureHasNoTextNorMnemonic) {
  TestView view("interface: colour: 0;", R"(
      radio_button(identifier: "a", name: "&Red", image: "menu", bind: @colour, value: 1);
      radio_button(identifier: "b", name: "&Blue", bind: @colour, value: 2);)");
  EXPECT_TRUE(view.Control<qelui::controls::UI_RadioButton>("a").GetText().empty());
  // The key has no effect because the picture displaced the name of a. The button b, which has no
  // picture, shows that such a key works otherwise.
  view.Press(Qt::Key_R, qelui::utility::kOptionKey);
  EXPECT_EQ(view.Cell("colour"), 0);
  view.Press(Qt::Key_B, qelui::utility::kOptionKey);
  EXPECT_EQ(view.Cell("colour"), 2);
}

TEST(ButtonGroup, HoldsARowAndReservesRoomForEachChild) {
  const TestView view("", R"(
      buttongroup(identifier: "group", child_width: 60, child_height: 30, spacing: 4) {
        checkbox(identifier: "a"); checkbox(identifier: "b");
      })");
  // The width is 2 * 60 = 120: the spacing of 4 is not added to the room of the group, though it
  // does lie between the two boxes.
  EXPECT_EQ(view.Frame("group").Size(), (qelui::PointI32{120, 30}));
  EXPECT_EQ(view.Frame("a").x, view.Frame("group").x);
  EXPECT_EQ(view.Frame("b").x, view.Frame("a").Right() + 4);
}

// A frame, a size or a border of another type counts as absent.
TEST(ButtonGroup, BothGroupsRefuseParametersOfTheWrongType) {
  // Each layout is paired with the same one without the faulty parameters, and both must give the
  // group the same frame.
  for (const auto& [layout, plain] : {
           std::pair{"radiogroup(identifier: 'g', show_border: 'yes', leftFrame: 0 / 0,"
                     "           topFrame: '4') { radio_button(name: 'A'); }",
                     "radiogroup(identifier: 'g') { radio_button(name: 'A'); }"},
           std::pair{"buttongroup(identifier: 'g', child_width: '60', child_height: 1 / 0) {"
                     "  checkbox(); }",
                     "buttongroup(identifier: 'g') { checkbox(); }"},
       }) {
    EXPECT_EQ(TestView("", layout).Frame("g"), TestView("", plain).Frame("g")) << layout;
  }
}

}  // namespace
