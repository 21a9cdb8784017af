/*
 * Opens short layout scripts in a `TestView` and checks how `toggle_button`, `reveal`, `link`,
 * `qel_lock_button` and `controllink` tie a control's value to a cell of the script's interface.
 * The usual path starts with the cell's first value setting the control; a click or the space key
 * then writes the cell, and `view.Set` writes it directly to see whether the control follows.
 * Controls are looked up by the `identifier` in the script. Further tests cover size, look, focus,
 * refused parameters, and glyphs under light and dark palettes.
 */
#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelui/controls/UI_GlyphButton.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_ToolBoxItem.h>
#include <qelvesklumo/controls/UI_ControlLink.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>

#include <array>
#include <chrono>

namespace test_support {
namespace {

using namespace qelui::controls;
using enum ButtonValue;
using qelui::PointI32;
using qelvesklumo::controls::UI_ControlLink;
using tamrel::any_regular_t;

// Lays the view out once more, and answers whether nothing moved.
bool StaysPut(TestView& view, std::initializer_list<std::string_view> identifiers) {
  // The frames are read in the order of `identifiers` before and after one evaluation, so the
  // vectors compare widget by widget. A change of position or size both give false, and an empty
  // list gives true.
  std::vector<qelui::RectI32> before;
  for (const auto identifier : identifiers)
    before.push_back(view.Frame(identifier));
  view.Holder().Evaluate();
  std::vector<qelui::RectI32> after;
  for (const auto identifier : identifiers)
    after.push_back(view.Frame(identifier));
  return after == before;
}

// With `mode` at `@lines` the button is out; a click sends `value_on` and the space key then sends
// `value_off`.
TEST(ToggleButton, StaysInForItsOnValueAndShowsTheTextOfEachValue) {
  TestView view("interface: mode: @lines; output: o <== mode;",
                "toggle_button(identifier: 't', bind: @mode, value_on: @grid, value_off: @lines,"
                "              on_text: 'Grid', off_text: 'Lines');");
  auto& button = view.Control<UI_TextButton>("t");
  EXPECT_EQ(button.GetText(), u"Lines");
  EXPECT_EQ(button.GetValue(), kOff);

  view.Click("t");
  EXPECT_EQ(view.Cell("mode"), Value("@grid"));
  EXPECT_EQ(button.GetText(), u"Grid");
  EXPECT_EQ(button.GetValue(), kOn);

  // `PressKey` names no control, so the button needs the focus before the key is sent.
  Focus(button);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Cell("mode"), Value("@lines"));
  EXPECT_EQ(button.GetText(), u"Lines");

  // Neither value: the on text, but the button stays out.
  view.Set("mode", 1);
  // Text and value are decided separately: 1 is not `value_off`, so the text is 'Grid', and it is
  // not `value_on` either, so the value is `kOff`. Setting `@grid` afterwards changes the value
  // only.
  EXPECT_EQ(button.GetText(), u"Grid");
  EXPECT_EQ(button.GetValue(), kOff);
  view.Set("mode", Value("@grid"));
  EXPECT_EQ(button.GetValue(), kOn);
}

// Its control stands where the layout puts it, also left of its container's edge, where most
// controls stop at that edge.
TEST(ToggleButton, IsPlacedAtANegativePositionAsGiven) {
  // The column has no margin, so the indent of -60 is not made up for by space at its edge. The
  // rectangle is asked for relative to the parent, where a button stopped at the edge would have x
  // at 0 or more.
  TestView view("interface: v: 0;",
                "column(margin: 0) { toggle_button(identifier: 't', "
                "name: 'T', bind: @v, indent: -60); }");
  EXPECT_LT(view.Control("t").UI_GetLocalRectF(/*inParent=*/true).x, 0);
}

// No `value_on` or `value_off` is given, so the button switches between true and false, and the
// cell starts with 1, which is neither. The texts carry the state here.
TEST(ToggleButton, ASpringLoadedOneSwapsTheValuesAndSpringsBack) {
  TestView view("interface: run: 1; output: o <== run;",
                "toggle_button(identifier: 't', bind: @run, spring_loaded: true,"
                "              on_text: '&Pause', off_text: '&Run');");
  auto& button = view.Control<UI_TextButton>("t");
  EXPECT_EQ(button.GetText(), u"Pause");

  // A value that is neither counts as on, so the first click turns it off.
  view.Click("t");
  EXPECT_EQ(view.Cell("run"), false);
  EXPECT_EQ(button.GetText(), u"Run");
  EXPECT_EQ(button.GetValue(), kOff);
  // The click has brought up the text '&Run', so the marked letter is now R. The ampersand only
  // marks the key and does not appear in `GetText`.
  PressKey(Qt::Key_R, qelui::utility::kOptionKey);
  EXPECT_EQ(view.Cell("run"), true);
  // The cell is true, yet the button is `kOff`: a spring-loaded button never stays in, so its
  // value must not be read as the state of the cell.
  EXPECT_EQ(button.GetValue(), kOff);
}

TEST(ToggleButton, KeepsOneSizeForBothTextsAndAtLeastWhatIsAskedFor) {
  // Each call opens a view of its own, which lives until the return expression is complete. The
  // deduced return type is a plain value, so the size outlives the view.
  const auto size = [](const std::string& parameters) {
    return TestView("interface: v: false;",
                    "toggle_button(identifier: 't', bind: @v, " + parameters + ");")
        .Frame("t")
        .Size();
  };
  const PointI32 longer = size("name: 'Show all the layers'");
  // Whichever of the two texts is the long one, the size equals that of a button with the long
  // text as its name. Room is thus kept for the wider text even while 'Hide' is showing.
  EXPECT_EQ(size("on_text: 'Show all the layers', off_text: 'Hide'"), longer);
  EXPECT_EQ(size("on_text: 'Hide', off_text: 'Show all the layers'"), longer);
  // 'Go' needs far less than 150, so the requested width decides here. A commit button has a
  // minimum in both directions, checked as a lower bound because the font may ask for more.
  EXPECT_EQ(size("name: 'Go', width: 150").x, 150);
  const PointI32 commit = size("name: 'Go', commit_button: true");
  EXPECT_GE(commit.x, 92);
  EXPECT_GE(commit.y, 26);

  // The sizes above come from freshly opened views. Here one button changes from 'Hide' to the
  // long text, and the evaluation gives the layout a chance to resize it before the frames are
  // compared.
  TestView view("interface: v: false;",
                "toggle_button(identifier: 't', bind: @v, on_text: 'Show all the layers', "
                "off_text: 'Hide');");
  const PointI32 before = view.Frame("t").Size();
  view.Click("t");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("t").Size(), before);
}

// The kind of control depends on two parameters: an image alone makes a picture button, an image
// with `toolbox_style` a toolbox item, and `toolbox_style` without an image still a text button.
TEST(ToggleButton, WithAnImageIsAPictureButtonOrAToolBoxItem) {
  const QTemporaryDir folder;
  QImage picture(20, 12, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  // The file must be written before the view opens, since the script names it. `folder` is
  // declared ahead of the view and so is destroyed, with its contents, after it.
  picture.save(folder.filePath("S_red.png"));
  const ViewOptions options{.configure = [&](qelvesklumo::UI_Lumo& host) {
    host.SetResourceDirectory(folder.path().toStdU16String());
  }};
  TestView view("interface: v: false; w: false;",
                "toggle_button(identifier: 'p', bind: @v, image: 'S_red.png');"
                "toggle_button(identifier: 'b', bind: @w, image: 'S_red.png', toolbox_style: true);"
                "toggle_button(identifier: 't', bind: @w, name: 'T', toolbox_style: true);",
                options);
  // The picture of 20 by 12 gets 8 more in each direction, which makes 28 by 20.
  EXPECT_EQ(view.Frame("p").Size(), (PointI32{28, 20}));
  EXPECT_NE(dynamic_cast<UI_ToolBoxItemT<short>*>(&view.Control("b")), nullptr);
  EXPECT_NE(dynamic_cast<UI_TextButton*>(&view.Control("t")), nullptr);
  view.Click("b");
  EXPECT_EQ(view.Cell("w"), true);
  EXPECT_TRUE(StaysPut(view, {"p", "b", "t"}));
}

// Its texts must be strings; a flag of another type counts as absent.
TEST(ToggleButton, AParameterOfAnotherTypeIsAnError) {
  // The script's 5 arrives as a double and `@off` as a name; neither converts to a string, so
  // opening fails and the error names the type that was found.
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast: double -> string_t",
                      ErrorOfOpening("", "toggle_button(on_text: 5);"));
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad_cast: name_t",
                      ErrorOfOpening("", "toggle_button(off_text: @off);"));

  // The string 'yes' is not a flag, so the button is not spring-loaded. The proof is `kOn` after
  // the click: a spring-loaded button would be back at `kOff`.
  TestView view("interface: v: false;",
                "toggle_button(identifier: 't', bind: @v, name: 'T', spring_loaded: 'yes');");
  view.Click("t");
  EXPECT_EQ(view.Cell("v"), true);
  EXPECT_EQ(view.Control<UI_TextButton>("t").GetValue(), kOn);
  EXPECT_EQ(ErrorOfOpening("", "toggle_button(spring_loaded: true, show_border: true);"), "");
}

// It keeps the toolkit's font, size and theme, whatever the script asks for.
TEST(ToggleButton, KeepsTheToolkitsLook) {
  // All three buttons share one cell and one name, so the parameters under test are their only
  // difference. Comparing with the plain button 'a' avoids fixed font sizes, which depend on the
  // platform.
  TestView view("interface: t: false;",
                "toggle_button(identifier: 'a', name: 'Hello', bind: @t);"
                "toggle_button(identifier: 'b', name: 'Hello', bind: @t, font_size: 30);"
                "toggle_button(identifier: 'c', name: 'Hello', bind: @t, component_size: 'mini',"
                "              theme_font_size: 'large', theme_name: 'dark');");
  auto& plain = view.Control<UI_TextButton>("a");
  for (const auto identifier : {"b", "c"}) {
    auto& styled = view.Control<UI_TextButton>(identifier);
    EXPECT_EQ(styled.GetFontSize(), plain.GetFontSize()) << identifier;
    EXPECT_EQ(styled.GetDesiredSizeVariation(), plain.GetDesiredSizeVariation()) << identifier;
    EXPECT_TRUE(styled.GetThemeName().empty()) << identifier;
    EXPECT_EQ(view.Frame(identifier).Size(), view.Frame("a").Size()) << identifier;
  }
}

// The host may supply the button through a factory. The node is used if its type fits the widget;
// otherwise the mismatch is reported and the widget ends up with a control of the right type.
TEST(ToggleButton, TakesTheHostsNodeOfTheRightKindOnly) {
  std::vector<std::string> kinds;
  // This reference keeps the button alive for the checks below, independently of the references
  // that the view takes and drops.
  const boost::intrusive_ptr own = new UI_TextButton;
  const auto factory = [&](tamrel::name_t kind, const auto&...) -> qelui::ui::UI_Node* {
    // Only kinds that end in "button" are answered and recorded. The toolbox item leaves no entry
    // in `kinds`, so the list has two entries for three widgets.
    if (!kind.view().ends_with("button")) return nullptr;
    kinds.emplace_back(kind.view());
    // For "picture_button" this hands out a text button, deliberately the wrong type. That is what
    // leads to the expected report, and 'p' must still turn out to be a `UI_PictureButton`.
    return kind.view() == "text_button" ? own.get() : new UI_TextButton;
  };
  // The report is made while the view opens, so the expectation has to be declared before the
  // view.
  const ExpectedReports expected{"assertion failed: mButton"};
  TestView view("interface: v: false; w: false; output: o <== v && w;",
                "toggle_button(identifier: 't', bind: @v, off_text: 'Off', on_text: 'On');"
                "toggle_button(identifier: 'p', bind: @w, image: 'x.png');"
                "toggle_button(identifier: 'b', bind: @w, image: 'x.png', toolbox_style: true);",
                {.configure = [&](auto& host) { host.SetClientWidgetNodeFactory(factory); }});
  EXPECT_EQ(kinds, (std::vector<std::string>{"text_button", "picture_button"}));
  EXPECT_EQ(&view.Control("t"), own.get());
  // The host's button was created without a text. The widget has given it 'Off', and the click
  // below shows that it is connected to the cell as well.
  EXPECT_EQ(own->GetText(), u"Off");
  EXPECT_NE(dynamic_cast<UI_PictureButton*>(&view.Control("p")), nullptr);
  Click(own);
  EXPECT_EQ(view.Cell("v"), true);
  EXPECT_EQ(own->GetText(), u"On");
}

// Without a `value_off`, closing writes an empty `any_regular_t` to the cell.
TEST(Reveal, OpensToItsValueAndClosesToTheEmptyValue) {
  TestView view("interface: more: @all; output: o <== more;",
                "reveal(identifier: 'r', name: 'More &options', bind: @more, value_on: @all);");
  auto& triangle = view.Control<UI_DisclosureTriangleButton>("r");
  EXPECT_EQ(triangle.GetValue(), kOn);
  EXPECT_EQ(triangle.GetText(), u"More options");

  view.Click("r");
  EXPECT_EQ(view.Cell("more"), any_regular_t());
  EXPECT_EQ(triangle.GetValue(), kOff);
  Focus(triangle);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Cell("more"), Value("@all"));
  // True is not `@all`, so the triangle closes: only the exact `value_on` opens it, not just any
  // value that is set.
  view.Set("more", true);
  EXPECT_EQ(triangle.GetValue(), kOff);
  EXPECT_TRUE(StaysPut(view, {"r"}));
}

// Names are compared with their case: `@left` puts the text first, while `@Left` is ignored and
// leaves the default. The side must not affect the size.
TEST(Reveal, UnboundClicksReachNoCellAndTheTextMayStandFirst) {
  TestView view("interface: more: @all;",
                "reveal(identifier: 'a', name: 'Details', text_placement: @left);"
                "reveal(identifier: 'b', name: 'Details', text_placement: @Left);"
                "reveal(identifier: 'c', name: 'Details', bind_view: @more, value_on: @all);");
  EXPECT_TRUE(view.Control<UI_DisclosureTriangleButton>("a").IsTextBeforeTriangle());
  EXPECT_FALSE(view.Control<UI_DisclosureTriangleButton>("b").IsTextBeforeTriangle());
  EXPECT_EQ(view.Frame("a").Size(), view.Frame("b").Size());

  auto& shown = view.Control<UI_DisclosureTriangleButton>("c");
  // `bind_view` only carries the cell to the control. The click closes the triangle itself, but
  // the cell keeps `@all`, so the two differ until the cell is written again.
  view.Click("c");
  EXPECT_EQ(shown.GetValue(), kOff);
  EXPECT_EQ(view.Cell("more"), Value("@all"));
}

// Its text is its name in the standard font, and a placement that is no name counts as absent.
TEST(Reveal, KeepsTheStandardLookAndRefusesAPlacementThatIsNoName) {
  // The plain reveal in the same view provides the expected font, size variation and frame, so no
  // platform-dependent numbers are needed.
  TestView view("",
                "reveal(identifier: 'a', name: 'Details');"
                "reveal(identifier: 'b', name: 'Details', font_size: 30, theme_name: 'dark',"
                "       component_size: 'medium');");
  auto& plain = view.Control<UI_DisclosureTriangleButton>("a");
  auto& styled = view.Control<UI_DisclosureTriangleButton>("b");
  EXPECT_EQ(styled.GetFontSize(), plain.GetFontSize());
  EXPECT_TRUE(styled.GetThemeName().empty());
  EXPECT_EQ(styled.GetDesiredSizeVariation(), plain.GetDesiredSizeVariation());
  EXPECT_EQ(view.Frame("b").Size(), view.Frame("a").Size());

  const TestView string("", "reveal(identifier: 'r', name: 'Details', text_placement: 'left');");
  EXPECT_FALSE(string.Control<UI_DisclosureTriangleButton>("r").IsTextBeforeTriangle());
}

// Only "wants_focus" reaches the triangle and the file picker: the script cannot give them the
// focus first.
TEST(Reveal, AndTheFilePickerTakeNoFocusFirst) {
  for (const auto* widget : {"reveal(identifier: 'w', name: 'More', set_default_focus: true);",
                             "file_picker(identifier: 'w', bind: @path, set_default_focus: true);",
                             "reveal(identifier: 'w', name: 'More', wants_focus: false);"}) {
    // The text field comes first and can take the focus, so it must have it at the start. Were
    // `set_default_focus` to reach the second widget, the focus would be there instead.
    TestView view("interface: text: ''; path: '';",
                  std::string("edit_text(identifier: 'first', bind: @text);") + widget);
    EXPECT_TRUE(view.HasFocus("first")) << widget;
    EXPECT_FALSE(view.HasFocus("w")) << widget;
  }
  // The loop cannot tell whether `wants_focus: false` arrived, as the text field has the focus in
  // any case. The control is therefore asked directly.
  TestView view("", "reveal(identifier: 'w', name: 'More', wants_focus: false);");
  EXPECT_FALSE(view.Control("w").UI_WantsKeyboardFocus());
}

TEST(Link, LinksForItsOnValueOnly) {
  TestView view("interface: keep: true; output: o <== keep;",
                "link(identifier: 'l', bind: @keep, value_on: true, value_off: false);");
  auto& link = view.Control<UI_LinkButton>("l");
  EXPECT_EQ(link.GetValue(), kOn);
  view.Click("l");
  EXPECT_EQ(view.Cell("keep"), false);
  Focus(link);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Cell("keep"), true);
  // The number 1 does not equal true, so the link opens up. Values are compared with their type
  // and not by whether they count as true.
  view.Set("keep", 1);
  EXPECT_EQ(link.GetValue(), kOff);
  EXPECT_EQ(view.Frame("l").Size(), (PointI32{16, 16}));
  EXPECT_TRUE(StaysPut(view, {"l"}));
}

// Both values are absent and so both are empty. The cell's 1 differs from the empty value, which
// shows as `kOff`; after the click the cell is empty, equals the absent `value_on`, and shows as
// `kOn`.
TEST(Link, WithoutValuesEveryClickSendsTheEmptyValue) {
  TestView view("interface: v: 1; output: o <== v;", "link(identifier: 'l', bind: @v);");
  auto& link = view.Control<UI_LinkButton>("l");
  EXPECT_EQ(link.GetValue(), kOff);
  view.Click("l");
  EXPECT_EQ(view.Cell("v"), any_regular_t());
  EXPECT_EQ(link.GetValue(), kOn);
}

// Placed larger than its picture, a link or a lock keeps that size when the view is laid out
// again, also once what made it larger is gone.
TEST(Link, AndTheLockKeepTheSizeThatTheyWerePlacedAt) {
  // Each string is the start of a widget call, which the layout below completes. `align_fill`
  // stretches the button to the width of the column, and the long text sets that width.
  for (const std::string widget : {"link(identifier: 'b', ", "qel_lock_button(identifier: 'b', "}) {
    TestView view("interface: t: 'A line much wider than the button';",
                  "column(horizontal: align_fill) { static_text(name: @t); " + widget +
                      "horizontal: align_fill); }");
    const auto placed = view.Frame("b");
    // More than 40 proves that the button really was stretched, since a link's own size is 16 by
    // 16. Otherwise the comparison after the text shrinks would prove nothing.
    EXPECT_GT(placed.width, 40) << widget;
    view.Set("t", "x");
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("b").Size(), placed.Size()) << widget;
  }
}

TEST(LockButton, ShowsAndWritesTheStateThatItsCellHolds) {
  // The cell is declared without a value, and a lock needs a `ButtonValue` in it. The view
  // therefore opens with a text only, the cell is filled from C++, and `Replace` then brings in
  // the lock.
  TestView view("interface: locked; output: o <== locked;", "static_text(name: 'Wait');");
  view.Set("locked", any_regular_t(kOn));
  view.Replace("qel_lock_button(identifier: 'k', bind: @locked, alt: 'Lock the layer');");
  auto& lock = view.Control<UI_LockButton>("k");
  EXPECT_EQ(lock.GetValue(), kOn);

  view.Click("k");
  EXPECT_EQ(view.Cell("locked"), any_regular_t(kOff));
  Focus(lock);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Cell("locked"), any_regular_t(kOn));
  // The control shows the cell's `ButtonValue` as it is, so the mixed state passes through too,
  // though clicking only switched between `kOn` and `kOff`.
  view.Set("locked", any_regular_t(kMixed));
  EXPECT_EQ(lock.GetValue(), kMixed);
  EXPECT_EQ(ToolTipOf(lock), "Lock the layer");
  EXPECT_TRUE(StaysPut(view, {"k"}));
}

TEST(LockButton, RefusesACellOfAnotherType) {
  // A number, a boolean and a string are all refused when the view opens. A lock with no `bind`
  // has no cell to check and opens without an error.
  for (const char* start : {"1", "true", "'on'"}) {
    EXPECT_NE(ErrorOfOpening(std::string("interface: locked: ") + start + ";",
                             "qel_lock_button(bind: @locked);"),
              "")
        << start;
  }
  EXPECT_EQ(ErrorOfOpening("", "qel_lock_button();"), "");
}

// The row sets the link beside a column of three number fields, and `count: 3` matches them. A
// change to the number of fields needs the same change in `count` and in the expected size below.
constexpr std::string_view kLinkedRows = R"(
    row() {
      column(guide_mask: []) {
        edit_number(identifier: 'w', name: 'Width:', bind: @w);
        edit_number(identifier: 'h', name: 'Height:', bind: @h);
        edit_number(identifier: 'd', name: 'Depth:', bind: @d);
      }
      controllink(identifier: 'link', bind: @linked, value_on: true, value_off: false, count: 3);
    })";

TEST(ControlLink, JoinsItsRowsAndKeepsItsGuidesFromLayoutToLayout) {
  TestView view("interface: w: 1; h: 2; d: 3; linked: true; output: o <== linked;", kLinkedRows);
  auto& link = view.Control<UI_ControlLink>("link");
  const std::vector<int> positions = link.GetLinkPositions();
  // This is an assertion that ends the test, because the lines below index into the vector.
  ASSERT_EQ(positions.size(), 3U);
  EXPECT_LT(positions[0], positions[1]);
  EXPECT_LT(positions[1], positions[2]);
  // The positions count from the top of the link, and its frame ends exactly at the last one.
  EXPECT_EQ(view.Frame("link").height, positions.back());

  // Each pass evaluates the layout again. Guides that were added to the old ones, or shifted by a
  // little each time, would show up as different positions.
  for (int layout = 0; layout < 3; ++layout) {
    EXPECT_TRUE(StaysPut(view, {"w", "h", "d", "link"}));
    EXPECT_EQ(link.GetLinkPositions(), positions);
  }
}

// With no rows beside it, the link falls back on two guides of its own, at 1 and 20, for a count
// of 3 as well as 2.9. Counts of 1, 0 and -4 leave nothing to join and give no positions, while
// the frame stays 25 by 20.
TEST(ControlLink, ALoneLinkMeasuresItsOwnGuides) {
  const struct {
    const char* count;
    std::vector<int> positions;
  } cases[] = {
      {"3", {1, 20}}, {"2.9", {1, 20}}, {"1", {}}, {"0", {}}, {"-4", {}},
  };
  for (const auto& [count, positions] : cases) {
    TestView view(
        "interface: linked: true;",
        std::string("controllink(identifier: 'c', bind: @linked, value_on: true, count: ") + count +
            ");");
    EXPECT_EQ(view.Control<UI_ControlLink>("c").GetLinkPositions(), positions) << count;
    EXPECT_EQ(view.Frame("c").Size(), (PointI32{25, 20})) << count;
  }
}

TEST(ControlLink, AHugeCountIsBounded) {
  // The clock starts before the view is opened, because that is where a loop over two billion
  // guides would run. The limit on the positions covers memory and the generous time limit covers
  // the work.
  const auto start = std::chrono::steady_clock::now();
  TestView view("interface: linked: true;",
                "controllink(identifier: 'c', bind: @linked, value_on: true, count: 2000000000);");
  EXPECT_LE(view.Control<UI_ControlLink>("c").GetLinkPositions().size(), 10'000U);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// It is a part of the rows that it joins: it takes no theme of its own, never claims the focus,
// and a count that is no number counts as absent.
TEST(ControlLink, TakesNoLookNorFocusOfItsOwn) {
  TestView view("interface: linked: true; text: '';",
                "edit_text(identifier: 'field', bind: @text);"
                "controllink(identifier: 'c', bind: @linked, value_on: true, theme_name: 'dark',"
                "            set_default_focus: true);");
  EXPECT_TRUE(view.Control("c").GetThemeName().empty());
  EXPECT_FALSE(view.HasFocus("c"));

  // Besides a string, this tries the two results of dividing by zero, NaN and infinity. They are
  // of the number type but cannot be a count, so there are no positions.
  for (const auto* count : {"'three'", "0 / 0", "1 / 0"}) {
    const TestView other(
        "interface: linked: true;",
        std::string("controllink(identifier: 'c', bind: @linked, count: ") + count + ");");
    EXPECT_TRUE(other.Control<UI_ControlLink>("c").GetLinkPositions().empty()) << count;
  }
}

TEST(ControlLink, ClicksSetTheCellOnlyWithBind) {
  TestView view("interface: linked: true; shown: true; output: o <== linked && shown;",
                "controllink(identifier: 'a', bind: @linked, value_on: true, value_off: false,"
                "            alt: 'Keep the ratio');"
                "controllink(identifier: 'b', bind_view: @shown, value_on: true, alt: 'Linked');");
  auto& button = view.Control<UI_ControlLink>("a");
  auto& indicator = view.Control<UI_ControlLink>("b");
  // The link flag is set for the control with `bind` and clear for the one with `bind_view`. It
  // separates a button that can be clicked from a mere indicator.
  EXPECT_TRUE(button.GetLinkFlag());
  EXPECT_FALSE(indicator.GetLinkFlag());

  view.Click("a");
  EXPECT_EQ(view.Cell("linked"), false);
  EXPECT_EQ(button.GetValue(), kOff);
  EXPECT_EQ(button.UI_GetToolTip(), u"Keep the ratio");
  Focus(button);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(view.Cell("linked"), true);

  // The indicator ignores the pointer, and has a tooltip only while linked.
  view.Click("b");
  EXPECT_EQ(indicator.GetValue(), kOn);
  EXPECT_EQ(indicator.UI_GetToolTip(), u"Linked");
  view.Set("shown", false);
  EXPECT_EQ(indicator.GetValue(), kOff);
  EXPECT_EQ(indicator.UI_GetToolTip(), u"");
}

TEST(ControlLink, AViewCellThatIsNoNameBindsNothing) {
  // `bind_view` holds a string here, so the display follows no cell: the control is `kOn` although
  // `linked` is false. `bind` still receives clicks.
  TestView view("interface: linked: false; output: o <== linked;",
                "controllink(identifier: 'c', bind: @linked, bind_view: 'linked', value_on: true,"
                "            value_off: false);");
  auto& link = view.Control<UI_ControlLink>("c");
  EXPECT_EQ(link.GetValue(), kOn);
  view.Click("c");
  // The click sends `value_off`, which the cell already held, so only the control's change to
  // `kOff` shows that the click was handled.
  EXPECT_EQ(view.Cell("linked"), false);
  EXPECT_EQ(link.GetValue(), kOff);
}

TEST(ControlLink, ItsFirstDisplayReachesTheControl) {
  // Nothing is clicked or set, so the values come from opening alone. An empty cell is off against
  // true, 4 is on against 4 and off against true, and an empty cell matches the absent `value_on`
  // of 'd' and is on.
  const TestView view("interface: blank; other: 4;",
                      "controllink(identifier: 'a', bind: @blank, value_on: true);"
                      "controllink(identifier: 'b', bind: @other, value_on: 4);"
                      "controllink(identifier: 'c', bind: @other, value_on: true);"
                      "controllink(identifier: 'd', bind: @blank);");
  EXPECT_EQ(view.Control<UI_ControlLink>("a").GetValue(), kOff);
  EXPECT_EQ(view.Control<UI_ControlLink>("b").GetValue(), kOn);
  EXPECT_EQ(view.Control<UI_ControlLink>("c").GetValue(), kOff);
  EXPECT_EQ(view.Control<UI_ControlLink>("d").GetValue(), kOn);
}

// Whether some of the control is drawn lighter, or darker, than the window behind it.
bool HasInk(const QImage& image, bool lighter) {
  // The top right pixel stands for the window's background, so a control checked with this must
  // draw nothing in that corner.
  const int background = image.pixelColor(image.width() - 1, 0).lightness();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int difference = image.pixelColor(x, y).lightness() - background;
      // Lightness runs from 0 to 255, and the margin of 80 keeps faint edges from counting. On a
      // background of 240, for example, a pixel counts as darker only below 160.
      if (lighter ? difference > 80 : difference < -80) return true;
    }
  }
  return false;
}

TEST(ButtonGlyphs, FollowThePalette) {
  InLightAndDark([&](bool dark) {
    // The view is opened inside the callback, so the controls are created anew for each palette.
    TestView view("interface: v: false; on: true; n: 1; output: o <== v && on && n;", R"(
        reveal(identifier: 'r', bind: @v, value_on: true);
        row() {
          column(guide_mask: []) {
            edit_number(name: 'Width:', bind: @n);
            edit_number(name: 'Height:', bind: @n);
          }
          controllink(identifier: 'c', bind_view: @on, value_on: true, count: 2);
        }
        link(identifier: 'l', bind: @v, value_on: true);
        qel_lock_button(identifier: 'k');
        toggle_button(identifier: 't', name: 'Loop', bind: @v);)");
    // The two modes save under different names, so neither picture overwrites the other. The
    // toggle button 't' appears in this picture but is not among the glyphs checked below.
    SaveScreenshot(view.Window(), dark ? "toggles_dark" : "toggles");
    for (const char* identifier : {"r", "c", "l", "k"}) {
      const QImage drawn = Screenshot(view.Control(identifier));
      // Ink must be lighter than the background in dark mode and darker in light mode. The second
      // check catches a glyph that keeps parts in the colour of the other mode.
      EXPECT_TRUE(HasInk(drawn, /*lighter=*/dark)) << identifier << (dark ? " in dark" : "");
      EXPECT_FALSE(HasInk(drawn, /*lighter=*/!dark)) << identifier << (dark ? " in dark" : "");
    }
  });
}

}  // namespace
}  // namespace test_support
