/*
 * Tests popups from their parameters through to the cells and actions that a choice sets off.
 * Items come from the layout, from a cell or from popup_item children, and a choice may write a
 * cell, run an action, or replace the very list it came from. The helpers read the popup as rows
 * of text, with disabled rows in parentheses and separators as a dash. The remaining tests measure
 * widths, fixed sizes and baselines and let the host supply the control. Layouts that are refused
 * are checked by the error they give on opening.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>

#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TouchPopup.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QWidget>

namespace test_support {
namespace {

using namespace qelui::controls;
using namespace tamrel::literals;
using qelui::PointI32;
using Rows = std::vector<std::string>;

// An item named '-' becomes a separator and needs no value.
const std::string kPapers =
    "[{name: 'Matte', value: 1}, {name: '-'}, {name: 'Gloss', value: 2}, {name: 'Silk', value: 3}]";

std::string Popup(const std::string& parameters) {
  return "popup(identifier: 'p', " + parameters + ");";
}

// The text is checked rather than the index, because a popup can show a text that belongs to none
// of its rows.
std::string Shown(const TestView& view) {
  return qelcore::string::UTF16to8(view.Control<UI_Popup>("p").GetValueString());
}

TEST(Popup, ShowsAndSetsItsCell) {
  TestView view("interface: paper: 2; output: result <== paper;",
                Popup("name: '&Paper:', bind: @paper, items: " + kPapers));
  // By default a disabled row for the custom value and a separator come before the items, which
  // moves the items down by two.
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"(Custom)", "-", "Matte", "-", "Gloss", "Silk"}));
  EXPECT_EQ(Shown(view), "Gloss");
  EXPECT_EQ(view.Control<UI_StaticText>("p_label").GetValue(), u"Paper:");

  ChooseFrom(view.Control("p"), "Silk");
  EXPECT_EQ(view.Cell("paper"), 3);
  // The string "3" does not equal the number 3, so no item matches and the custom text appears.
  view.Set("paper", "3");
  EXPECT_EQ(Shown(view), "Custom");

  // The focus is taken away first, so the mnemonic has to bring it back before Down can reach the
  // popup. From the custom text, Down passes the disabled row and the separator and lands on
  // Matte, whose value is 1.
  view.Control("p").UI_LoseKeyboardFocus();
  view.Press(Qt::Key_P, qelui::utility::kOptionKey);
  view.Press(Qt::Key_Down);
  EXPECT_EQ(view.Cell("paper"), 1);
}

// The label shows the "name", and leads to the popup; a "label" alone makes none.
TEST(Popup, TakesItsLabelFromTheName) {
  // A null pointer stands for a popup that must have no label control.
  const std::pair<const char*, const char16_t*> cases[] = {
      {"name: '&Size:'", u"Size:"},
      {"name: '&Name:', label: 'Size:'", u"Name:"},
      {"label: '&Size:'", nullptr},
  };
  for (const auto& [parameters, shown] : cases) {
    TestView view("interface: v: 0;", std::string("popup(identifier: 'p', bind: @v, ") +
                                          parameters + ", items: [{name: 'A', value: 0}]);");
    // An assertion, since the lines below look the label up and need it to exist.
    ASSERT_EQ(view.HasControl("p_label"), shown != nullptr) << parameters;
    if (!shown) continue;
    EXPECT_EQ(view.Control<qelui::controls::UI_StaticText>("p_label").GetValue(), shown)
        << parameters;
    view.Click("p_label");
    EXPECT_TRUE(view.HasFocus("p")) << parameters;
  }
}

TEST(Popup, WithoutTheCustomItemShowsItsTextAlone) {
  // Both items have the value 1, so that the last lines can show which one wins: the first.
  const std::string items = "items: [{name: 'A', value: 1}, {name: 'B', value: 1}], ";
  TestView view("interface: n;",
                Popup(items + "bind_view: @n, include_custom_item: false, "
                              "custom_item_name: '$$$/test/Other=Something else'"));
  // Leaving out the custom row does not remove its text, which still shows while the cell matches
  // no item.
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"A", "B"}));
  EXPECT_EQ(Shown(view), "Something else");
  const auto& popup = view.Control<UI_Popup>("p");
  EXPECT_EQ(popup.GetValue(), kNoItem);
  EXPECT_GE(view.Frame("p").width, popup.UI_GetPreferredSize().x);

  view.Set("n", 1);
  EXPECT_EQ(Shown(view), "A");
}

TEST(Popup, ItsMenuKeepsReturnAndEscapeFromTheDialog) {
  // The two buttons would answer Return and Escape if these keys got past the open menu.
  TestView view("interface: paper: 1; output: result <== paper;",
                Popup("bind: @paper, set_default_focus: true, items: " + kPapers) +
                    "button(name: 'OK', action: @ok, default: true);"
                    "button(name: 'Cancel', action: @cancel, cancel: true);");
  Focus(view.Control("p"));
  // Space opens the menu and Escape closes it without a choice. Space opens it again, Down goes
  // from Matte over the separator to Gloss, and Return takes Gloss, whose value is 2.
  for (const Qt::Key key :
       {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}) {
    PressKey(key);
  }
  EXPECT_EQ(view.Cell("paper"), 2);
  EXPECT_EQ(view.ActionNames(), Rows());
  // With the menu closed, Return belongs to the dialog again and presses the default button.
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.ActionNames(), Rows{"ok"});
}

TEST(PopupItems, FollowACellAndStayDisabled) {
  // The 9 matches no item yet; a disabled value may be listed before its item exists.
  TestView view("interface: paper: 3; stock: " + kPapers + "; out: [2, 9];",
                Popup("bind: @paper, items: @stock, disabled_items: @out, "
                      "include_custom_item: false"));
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"Matte", "-", "(Gloss)", "Silk"}));

  view.Set("stock", Value("[{name: 'Satin', value: 3}, {name: 'Shiny', value: 2},"
                          " {name: 'Twin', value: 2}, {name: 'Order', value: 9, action: @order}]"));
  EXPECT_EQ(Shown(view), "Satin");
  // The disabled value 2 now falls on Shiny, the first item that has it, while Twin with the same
  // value stays enabled. Order has the value 9 but also an action, and stays enabled as well.
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"Satin", "(Shiny)", "Twin", "Order"}));

  // Something other than an array leaves the disabled items as they were. The next array replaces
  // them entirely: 3 disables Satin, and Shiny is free again.
  view.Set("out", "no array");
  EXPECT_EQ(RowsOf(view.Control("p"))[1], "(Shiny)");
  view.Set("out", Value("[3]"));
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"(Satin)", "Shiny", "Twin", "Order"}));

  // One bad item refuses the whole list, so 'Fine' does not appear either and the earlier rows can
  // still be chosen.
  EXPECT_ANY_THROW(view.Set("stock", Value("[{name: 'Fine'}, {value: 1}]")));
  ChooseFrom(view.Control("p"), "Shiny");
  EXPECT_EQ(view.Cell("paper"), 2);
}

// A choice that the cell does not take leaves the cell's entry to come back with new items.
TEST(PopupItems, FromACellShowTheValueLastShown) {
  // The popup reads one cell and writes another, so a choice never comes back through the cell
  // that it shows.
  TestView view("interface: shown: 1; picked: 0; stock: " + kPapers + ";",
                Popup("bind_view: @shown, bind_controller: @picked, items: @stock"));
  EXPECT_EQ(Shown(view), "Matte");
  ChooseFrom(view.Control("p"), "Silk");
  EXPECT_EQ(view.Cell("picked"), 3);
  EXPECT_EQ(Shown(view), "Silk");

  // The popup showed Silk, but shown still holds 1, so the new list brings back Matte. Matte has
  // moved from the first place to the last, which means the entry is found by its value and not by
  // its position.
  view.Set("stock", Value("[{name: 'Silk', value: 3}, {name: 'Gloss', value: 2},"
                          " {name: 'Satin', value: 4}, {name: 'Matte', value: 1}]"));
  EXPECT_EQ(Shown(view), "Matte");
}

// Its text keeps the toolkit's size and theme.
TEST(Popup, TakesNoFontOrThemeOfItsOwn) {
  // The same items without the two parameters give the size and theme to compare with.
  const TestView plain("", Popup("items: " + kPapers));
  const TestView large("", Popup("font_size: 20, theme_name: 'dark', items: " + kPapers));
  const auto& popup = large.Control<UI_Popup>("p");
  EXPECT_EQ(popup.GetFontSize(), plain.Control<UI_Popup>("p").GetFontSize());
  EXPECT_EQ(popup.GetThemeName(), plain.Control<UI_Popup>("p").GetThemeName());
}

TEST(PopupItems, MayDependOnTheValueThatTheySet) {
  // Choosing Down changes place, which replaces the list while the choice is still being handled.
  // In the new list 'Here' takes its value from place, so it matches whatever was just set, and
  // Down itself is gone.
  TestView view(
      "interface: place: 'top'; output: ways <== place == 'top' ?"
      "[{name: 'Down', value: 'a place with a long name'}] :"
      "[{name: 'Up', value: 'top'}, {name: 'Here', value: place}];",
      Popup("bind: @place, items: @ways"));
  ChooseFrom(view.Control("p"), "Down");
  EXPECT_EQ(Shown(view), "Here");
}

TEST(PopupItems, HaveIconsAndSwatches) {
  const TestView view(
      "", Popup("include_custom_item: false, items: ["
                "{name: 'a', icon: @link}, {name: 'b', icon: 'none'},"
                "{name: 'c', icon: 'x', color: {r: 1, g: 0.5, b: 0}},"
                "{name: 'd', icon: 'x', color: {r: 1, g: 0.5}}, {name: 'e', icon: 3}]"));
  const auto& popup = view.Control<UI_Popup>("p");
  const PopupItemList items = popup.GetItems().GetRows();
  // The icon given as the name @link must be one that the popup can find, not just a stored text.
  EXPECT_TRUE(popup.FindIcon(items[0].iconName));
  EXPECT_FALSE(items[1].HasPicture());
  // The script gives no alpha, and the colour comes out opaque.
  EXPECT_EQ(items[2].color, (qelui::paint::ColorRGBA{1, 0.5F, 0, 1}));
  // A colour without its blue part is dropped as a whole, but the icon of that item remains.
  EXPECT_FALSE(items[3].color);
  EXPECT_EQ(items[3].iconName, u"x");
  EXPECT_FALSE(items[4].HasPicture());
}

TEST(PopupActions, ActAsButtonsDo) {
  // The three items differ in what they do: Help runs an action with its own value, Print runs one
  // with the value of a cell, and Mark writes its value to a cell.
  TestView view(
      "interface: paper: 1; copies: 2; note: '';"
      "output: job <== copies * 10; invariant: some <== copies > 0;",
      Popup("bind_view: @paper, items: [{name: 'Help', action: @help, value: 7},"
            "{name: 'Print', action: @print, bind: @job},"
            "{name: 'Mark', bind_output: @note, value: 'marked'}]"));
  view.Set("copies", 3);
  for (const char* row : {"Help", "Print", "Mark"}) {
    ChooseFrom(view.Control("p"), row);
  }
  ASSERT_EQ(view.ActionNames(), (Rows{"help", "print"}));
  EXPECT_EQ(view.Actions()[0].value, 7);
  // With copies at 3 the job is 3 * 10 = 30. The action receives that value together with the cell
  // that contributed to it.
  EXPECT_EQ(view.Actions()[1].value,
            Value("{value: 30, contributing: {copies: 3}, layout_state: {}}"));
  EXPECT_EQ(view.Cell("note"), "marked");
  EXPECT_EQ(Shown(view), "Mark");

  // Zero copies break the invariant that job depends on, so Print is disabled. It is row 3, after
  // the custom row, the separator and Help.
  view.Set("copies", 0);
  EXPECT_EQ(RowsOf(view.Control("p"))[3], "(Print)");
}

TEST(PopupActions, MayReplaceTheItemsOrReleaseTheView) {
  TestView view(
      "interface: copies: 1; menu: [{name: 'More', bind_output: @menu,"
      "  value: [{name: 'Quit', action: @quit, value: 'a text too long to be stored inline'}]},"
      "  {name: 'Print', bind: @job}];"
      "output: job <== copies; invariant: some <== copies > 0;",
      Popup("items: @menu"));
  // The entry overwrites the cell that holds its own list, so what it writes must survive the
  // removal of the entry.
  ChooseFrom(view.Control("p"), "More");
  view.Set("copies", 0);  // Concerned an entry that has gone.
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"(Custom)", "-", "Quit"}));

  // The handler empties the menu and releases the view, and only then reads the value, which
  // therefore has to outlive both. A text too long for the string's inline storage would make a
  // dangling reference more likely to show.
  view.OnAction([&](tamrel::name_t, const tamrel::any_regular_t& value) {
    view.Set("menu", Value("[]"));
    view.Release();
    EXPECT_EQ(value, "a text too long to be stored inline");
  });
  ChooseFrom(view.Control("p"), "Quit");
  EXPECT_TRUE(view.IsReleased());
}

TEST(PopupItemWidget, AddsAnEntryThatSetsNothing) {
  // Children give a name at most: one without a name becomes a separator, and there is no custom
  // row here.
  TestView view("interface: n: 1; output: result <== n;",
                "popup(identifier: 'p', bind: @n) {"
                "  popup_item(name: 'Größe'); popup_item(); popup_item(name: '$$$/test/K=Key'); }");
  EXPECT_EQ(RowsOf(view.Control("p")), (Rows{"Größe", "-", "Key"}));
  EXPECT_EQ(Shown(view), "");
  ChooseFrom(view.Control("p"), "Key");
  EXPECT_EQ(view.Cell("n"), 1);
  // Neither 1 nor 2 belongs to an entry, so the change of the cell leaves the last choice showing.
  view.Set("n", 2);
  EXPECT_EQ(Shown(view), "Key");
}

TEST(Popup, RefusesBadParameters) {
  // Each layout is paired with a part of the message that opening it must give.
  const std::pair<std::string, const char*> cases[] = {
      {"popup_item(name: 'a');", "popup_item's parent popup could not be found."},
      {Popup("items: ['a']"), "bad_cast"},
      {Popup("items: [{name: @a}]"), "bad_cast"},
      {Popup("items: @n"), "bad_cast"},
      {Popup("items: @missing"), "nonexistent cell"},
      {Popup("iconpopup_font_size: '12'"), "bad_cast: string_t"},
      {Popup("iconpopup_item_height: true"), "bad_cast: bool"},
      {Popup("iconpopup_include_vertical_separator: 1"), "bad_cast: double"},
      {Popup("iconpopup_selection_icon_name: @tick"), "bad_cast: name_t"},
  };
  for (const auto& [layout, error] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorOfOpening("interface: n: 1;", layout));
  }
  // A missing cell is an error for the items, as in the list above, but not for the disabled
  // items, so this layout opens.
  EXPECT_EQ(ErrorOfOpening("", Popup("disabled_items: @missing")), "");

  // Any other parameter of another type counts as absent.
  {
    const TestView view("", Popup("items: 'a', searchable: 1, popup_max_height: 0 / 0"));
    auto& popup = view.Control<UI_Popup>("p");
    // No exception here: items that are no array make an empty menu, while the array ['a'] above
    // is refused for its element.
    EXPECT_TRUE(RowsOf(popup).empty());
    EXPECT_EQ(popup.GetMenuStyle().maximumHeight,
              TestView("", Popup("alt: ''")).Control<UI_Popup>("p").GetMenuStyle().maximumHeight);
  }

  // An unknown strategy is reported, but the popup is still built.
  const ExpectedReports expected{R"(measurementStrategyString == "")"};
  const TestView view("", Popup("measureStrategy: 'widest'"));
}

TEST(PopupSize, FitsItsTextsWithinTheLimitsAskedFor) {
  // The text starts with a comma because it follows the parameters under test. The custom text is
  // a single character, so it has no influence on the width.
  const std::string items =
      ", include_custom_item: false, custom_item_name: '?', items: "
      "[{name: 'A'}, {name: 'An entry that is a good deal longer'}]";
  const auto width = [&](const std::string& parameters, ViewOptions options = {}) {
    return TestView("", Popup(parameters + items), std::move(options)).Frame("p").width;
  };
  const int full = width("alt: ''");
  // As in the adapter, the width is that of five characters in the default size plus 30 pixels for
  // the rest of the control.
  const int fiveCharacters =
      qelvesklumo::ConvertCharWidthToPixelWidth(5, UI_Popup::DefaultTextSize()) + 30;
  const ViewOptions vantor{.vantorPolicy = true};

  EXPECT_GT(full, 150);
  EXPECT_EQ(width("width: 400"), 400);
  EXPECT_EQ(width("popup_maximum_width_chars: 5"), fiveCharacters);
  // Limits that are negative or beyond the range of a 32-bit integer are ignored, and the texts
  // alone decide.
  EXPECT_EQ(width("popup_maximum_width_chars: -5, popup_minimum_width_chars: -9000000000"), full);
  EXPECT_EQ(width("popup_maximum_width_chars: 9000000000"), full);
  // This limit counts only under the vantorPolicy option; otherwise the popup keeps its full
  // width.
  EXPECT_EQ(width("maxV7Width: 80"), full);
  EXPECT_EQ(width("maxV7Width: 80", vantor), 80);

  // A dynamic layout does not reserve room for the longest item and stays at 60 pixels.
  EXPECT_EQ(width("dynamic_layout: true"), 60);
  // Without its own item, the custom text may show, and is fitted whichever texts are.
  const std::string custom =
      ", include_custom_item: false, custom_item_name: 'A text too long for "
      "sixty pixels', items: [{name: 'A'}]";
  EXPECT_EQ(TestView("", Popup("dynamic_layout: true" + custom)).Frame("p").width,
            TestView("", Popup("alt: ''" + custom)).Frame("p").width);
  EXPECT_LT(width("dynamic_layout: true", vantor), 60);
  // A minimum in characters still raises the dynamic width.
  EXPECT_EQ(width("dynamic_layout: true, popup_minimum_width_chars: 5"), fiveCharacters);
  // The strategy has the last word over the dynamic layout and brings back the width of the
  // longest item.
  EXPECT_EQ(width("dynamic_layout: true, measureStrategy: 'maxItem'"), full);
  EXPECT_EQ(width("measureStrategy: 'selectedItem'"), 60);
  // With skin generation 6 the strategy 'selectedItem' has no effect and the longest item decides
  // again.
  EXPECT_EQ(width("measureStrategy: 'selectedItem'", {.skinGeneration = 6}), full);
}

TEST(PopupSize, OfAButtonAndOfAPictureIsFixed) {
  // The width of 200 is asked for in each case and must not show in the result.
  const auto size = [](const std::string& parameters) {
    return TestView("", Popup("width: 200, " + parameters)).Frame("p").Size();
  };
  EXPECT_EQ(size("button_view: true, image: 'menu'"), (PointI32{11, 21}));
  EXPECT_EQ(size("image: 'menu'"), (PointI32{26, 22}));
  // The arrow adds 16 pixels to the width, 42 instead of 26, and nothing to the height.
  EXPECT_EQ(size("image: 'menu', show_popup_arrow: true"), (PointI32{42, 22}));
}

TEST(Popup, ConfiguresAControlOfTheHost) {
  // The test keeps its own reference, so the control outlives the first view and can be offered
  // again to the second.
  const auto own = qelcore::utility::MakeRef<UI_TouchPopup>();
  const ViewOptions options{.configure = [&](qelvesklumo::UI_Lumo& host) {
    host.SetClientWidgetNodeFactory([&](tamrel::name_t widget, auto&&...) {
      return widget == "popup"_name || widget == "picture_popup"_name ? own.get() : nullptr;
    });
  }};
  {
    const TestView view("", Popup("popup_max_height: 70000, items: " + kPapers), options);
    // Comparing addresses shows that the host's own control is in the view, not a copy or a
    // substitute.
    EXPECT_EQ(&view.Control("p"), own);
    // The 70000 asked for is above the greatest length allowed and is cut down to it.
    EXPECT_EQ(own->GetMenuStyle().maximumHeight, qelvesklumo::kMaxPixelLength);
  }
  // The touch popup offered for a picture popup is of the wrong class. This is reported, and a
  // proper picture popup is found in its place.
  const ExpectedReports expected{"assertion failed: mPopup"};
  const TestView view("", Popup("image: 'menu'"), options);
  EXPECT_NO_THROW(view.Control<UI_PicturePopup>("p"));
}

TEST(Popup, LinesUpWithItsLabelInEveryLook) {
  const std::string looks[] = {
      "alt: 'Plain'",
      "is_quiet: true, custom_draw: false",
      "component_size: 'medium', searchable: true",
      "show_border: false, iconpopup_include_vertical_separator: true, iconpopup_font_size: 16,"
      "iconpopup_item_height: 30, iconpopup_selection_icon_name: 'menu'",
      "popup_type: 'touch_menu', title: 'Choose an ink'",
      "popup_maximum_width_chars: 3, popup_max_height: 90",
      "button_view: true",
      "image: 'menu', show_popup_arrow: true, show_border: true",
  };
  std::string layout;
  for (std::size_t i = 0; i < std::size(looks); ++i) {
    // The label gains one letter per popup, "Ink:", "Inkk:" and so on, so the popups can begin at
    // the same x only if the column allows for the widest label.
    layout += "popup(identifier: 'p" + std::to_string(i) + "', name: 'Ink" + std::string(i, 'k') +
              ":', bind: @ink, items: @inks, " + looks[i] + ");";
  }
  const TestView view(
      "interface: ink: 1; output: result <== ink;"
      "inks <== [{name: 'Sepia & grey', value: 1, color: {r: 0.6, g: 0.4, b: 0.2}},"
      "  {name: 'Linked', value: 2, icon: 'link'}, {name: 'Plain', value: 3}];",
      layout);

  const auto baseline = [&](const std::string& identifier) {
    const qelui::RectI32 frame = view.Frame(identifier);
    // The control gives its baseline relative to its own top edge, so the top of its frame is
    // added before the popup and its label are compared. The result is dereferenced, so both must
    // have a baseline.
    return frame.y + *view.Control(identifier).UI_GetBaseline(static_cast<float>(frame.height));
  };
  // Taken before the loop opens the menus, so that none of them covers the dialog.
  SaveScreenshot(view.Window(), "popups");
  for (std::size_t i = 0; i < std::size(looks); ++i) {
    const std::string identifier = "p" + std::to_string(i);
    EXPECT_EQ(view.Frame(identifier).x, view.Frame("p0").x) << looks[i];
    EXPECT_EQ(baseline(identifier), baseline(identifier + "_label")) << looks[i];
    ClickArrow(view.Control(identifier));
    // The menu is dereferenced on the next line, so the test has to stop here if none is open.
    ASSERT_TRUE(OpenPopupMenu()) << looks[i];
    SaveScreenshot(*OpenPopupMenu(), "popup_menu_" + std::to_string(i));
    // Closes the menu without a choice, so the next popup starts with the same cell and no menu in
    // its way.
    PressKey(Qt::Key_Escape);
  }
}

}  // namespace
}  // namespace test_support
