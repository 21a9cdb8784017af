/*
 * Exercises an editable popup that is bound to a cell and offers a list of items. A choice or a
 * typed text travels to the cell, where the name of an item is replaced by its value, and a cell
 * that changes travels back to the shown text and the selected index. Other tests replace or spoil
 * the list, let the host supply the control, and compare widths, fonts and positions with those of
 * a plain combo box. Reports that a test provokes are announced by an ExpectedReports object,
 * which has to exist before the step that causes them.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoComboBoxAdapter.h>

#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TextEdit.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gmock/gmock.h>
#include <QWidget>

namespace test_support {
namespace {

using namespace qelui::controls;
using Rows = std::vector<std::string>;

const std::string kPapers =
    "[{name: 'Matte', value: 'm'}, {name: 'Gloss', value: 'g'}, {name: 'Silk', value: ''}]";

// The statement is closed here, so callers can append further widgets to the result.
std::string Combo(const std::string& parameters) {
  return "combobox(identifier: 'c', " + parameters + ");";
}

// This is the text in the field, listed or not, whereas GetValue gives the index of the item, or
// kNoItem for a text that is not in the list.
std::string Shown(const TestView& view) {
  return qelcore::string::UTF16to8(view.Control<UI_Popup>("c").GetValueString());
}

TEST(ComboBox, SetsItsCellToAListedOrATypedValue) {
  TestView view("interface: paper: 'g'; output: result <== paper;",
                Combo("name: '&Paper:', bind: @paper, items: " + kPapers));
  EXPECT_EQ(RowsOf(view.Control("c")), (Rows{"Matte", "Gloss", "Silk"}));
  EXPECT_EQ(Shown(view), "Gloss");
  EXPECT_EQ(view.Control<UI_StaticText>("c_label").GetValue(), u"Paper:");

  // The cell receives the value of the item, not the name that the user picks.
  ChooseFrom(view.Control("c"), "Matte");
  EXPECT_EQ(view.Cell("paper"), "m");
  ChooseFrom(view.Control("c"), "Silk");  // An item without a value stands for its name.
  EXPECT_EQ(view.Cell("paper"), "Silk");

  view.Type("c", "Linen, 300 g/m²");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("paper"), "Linen, 300 g/m²");
  view.Type("c", "Gloss");  // The name of an item sets its value.
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("paper"), "g");

  // Matte is the first item, so one step down reaches Gloss and writes its value "g".
  view.Set("paper", "m");
  EXPECT_EQ(Shown(view), "Matte");
  Focus(view.Control("c"));
  PressKey(Qt::Key_Down);  // The arrow keys step through the items.
  EXPECT_EQ(view.Cell("paper"), "g");
  // With the option key the arrow opens the menu instead of stepping. The assertion stops the test
  // if no menu came up, as the next two keys are meant for it: Up goes from Gloss back to Matte,
  // and Return takes it.
  PressKey(Qt::Key_Down, qelui::utility::kOptionKey);
  ASSERT_NE(OpenPopupMenu(), nullptr);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("paper"), "m");
  view.Set("paper", "Silk");
  EXPECT_EQ(Shown(view), "Silk");
  view.Set("paper", "Canvas");
  EXPECT_EQ(Shown(view), "Canvas");
  // A value that is not in the list is shown as text but selects no item.
  EXPECT_EQ(view.Control<UI_Popup>("c").GetValue(), kNoItem);

  view.Type("c", "");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("paper"), tamrel::any_regular_t(std::string()));  // A string, not nothing.
}

TEST(ComboBox, SendsEachTypedTextWhicheverNotificationItHears) {
  for (const bool interactive : {true, false}) {
    // The second field gives the Tab key below somewhere to go, so that the combo box loses the
    // focus.
    TestView view("interface: paper: 'm';",
                  "column() { " +
                      Combo(std::string("bind: @paper, notify_interactive: ") +
                            (interactive ? "true" : "false") + ", items: " + kPapers) +
                      " edit_text(identifier: 'next'); }");
    std::vector<std::string> sent;
    view.Sheet().monitor_value(tamrel::name_t("paper"), [&](const tamrel::any_regular_t& value) {
      sent.push_back(value.cast<std::string>());
    });
    // Drops whatever was reported while the monitor was set up, so that only the changes caused by
    // typing are compared.
    sent.clear();
    view.Type("c", "Oak");
    PressKey(Qt::Key_Return);
    // Three letters make three changes. Return adds no fourth, since the cell already holds the
    // finished text.
    EXPECT_EQ(sent, Rows({"O", "Oa", "Oak"})) << interactive;
    sent.clear();
    view.Type("c", "Elm");
    PressKey(Qt::Key_Tab);
    // Leaving the field with Tab must not send the text a second time either.
    EXPECT_EQ(sent, Rows({"E", "El", "Elm"})) << interactive;

    // Choosing an item is one change either way.
    sent.clear();
    ChooseFrom(view.Control("c"), "Matte");
    EXPECT_EQ(sent, Rows{"m"}) << interactive;
    // What the program shows is no change of the user's, also where the value is the name of an
    // item that stands for another: the cell keeps the name.
    sent.clear();
    view.Set("paper", "Gloss");
    EXPECT_EQ(Shown(view), "Gloss");
    EXPECT_EQ(sent, Rows{"Gloss"}) << interactive;
  }
}

TEST(ComboBox, ItsItemsFollowACellAndSurviveABadList) {
  TestView view("interface: paper: 'g'; stock: " + kPapers + ";",
                Combo("bind: @paper, items: @stock"));
  // The new list gives the value 'g' another name, so the shown text changes although the paper
  // cell does not. Of the name with the $$$ key only the part after the equals sign is shown.
  view.Set("stock",
           Value("[{name: '$$$/test/Satin=Satin', value: 's'}, {name: 'Shiny', value: 'g'}]"));
  EXPECT_EQ(RowsOf(view.Control("c")), (Rows{"Satin", "Shiny"}));
  EXPECT_EQ(Shown(view), "Shiny");

  // The four lists fail in different ways: an item without a value, a value that is a number, an
  // item that is no dictionary, and no array at all. The exception leaves through Set, and the
  // rows from before stay in use.
  for (const char* bad : {"[{name: 'Wool'}]", "[{name: 'Wool', value: 3}]", "['Wool']", "7"}) {
    EXPECT_THROW(view.Set("stock", Value(bad)), tamrel::bad_cast) << bad;
  }
  EXPECT_EQ(RowsOf(view.Control("c")), (Rows{"Satin", "Shiny"}));
  // The rows that stayed must still set the cell, not merely be displayed.
  ChooseFrom(view.Control("c"), "Satin");
  EXPECT_EQ(view.Cell("paper"), "s");
}

TEST(ComboBox, RefusesMalformedItems) {
  for (const char* items : {"[{name: 'A'}]", "[{value: 'a'}]", "[3]", "[{name: @a, value: 'a'}]"}) {
    // The message is checked too, hence the catch instead of a plain EXPECT_THROW. ADD_FAILURE
    // does not throw, so the remaining lists are still tried.
    try {
      TestView("interface: v: '';", Combo("bind: @v, items: " + std::string(items)));
      ADD_FAILURE() << items;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("bad_cast")) << items;
    }
  }
}

// A parameter of another type counts as absent, and a count that is no number as none.
TEST(ComboBox, ReadsAParameterOfAnotherTypeAsAbsent) {
  // Sums up what a parameter could disturb, namely the frame, the number of items and the selected
  // index, so that one comparison with the plain combo box covers them.
  const auto shape = [](const std::string& parameters) {
    const TestView view("interface: v: '';",
                        Combo("bind: @v, items: " + std::string(kPapers) + parameters));
    const auto& popup = view.Control<UI_Popup>("c");
    return std::tuple{view.Frame("c"), popup.GetItems().GetRows().size(), popup.GetValue()};
  };
  const auto plain = shape("");
  // In floating point 0 / 0 is not a number and 1 / 0 is infinite, so neither can serve as a
  // count. The 'right' in quotes is a string, while the alignment is given as a name, as in
  // @right.
  for (const char* parameters : {", notify_interactive: 0", ", popup_minimum_width_chars: 0 / 0",
                                 ", popup_maximum_width_chars: 1 / 0", ", max_characters: 0 / 0",
                                 ", text_alignment: 'right'", ", is_quiet: 'yes'",
                                 ", useCustomMenu: 1", ", show_border: [false]"}) {
    EXPECT_EQ(shape(parameters), plain) << parameters;
  }
  // Items that are no array at all leave the list empty when the dialog opens, while an array with
  // a bad element is refused.
  const TestView view("interface: v: '';", Combo("bind: @v, items: 'Matte'"));
  EXPECT_TRUE(view.Control<UI_Popup>("c").GetItems().GetRows().empty());
}

// A host that offers a node, be it of the right class or not, has the popup start without a
// choice; on its own it starts at the first item.
TEST(ComboBox, StartsWithoutAChoiceWhenTheHostOffersANode) {
  const auto startOf = [](qelui::ui::UI_NodeSharedPtr offer) {
    // The lambda holds its own reference to the node, so the raw pointer it returns stays valid
    // for as long as the host keeps the lambda. For other kinds of widget it offers nothing.
    const auto supply = [offer](tamrel::name_t kind, auto&&...) {
      return kind.view() == "combobox" ? offer.get() : nullptr;
    };
    TestView view("interface: v: '';",
                  Combo("bind: @v, items: [{name: 'A', value: 'a'}, {name: 'B', value: 'b'}]"),
                  {.configure = [&](qelvesklumo::UI_Lumo& host) {
                    host.SetClientWidgetNodeFactory(supply);
                  }});
    return view.Control<UI_Popup>("c").GetValue();
  };
  // Without an offer the adapter makes its own popup, whose index starts at 0.
  EXPECT_EQ(startOf(nullptr), 0);
  EXPECT_EQ(startOf(new UI_Popup(PopupType::kEditable)), kNoItem);
  // A node of the wrong class is reported and passed over. The view still gets a popup under the
  // same identifier, but it starts without a choice.
  const ExpectedReports expected{"assertion failed: mPopup"};
  EXPECT_EQ(startOf(new qelui::ui::UI_SubView), kNoItem);
}

TEST(ComboBox, KeepsItsWidthWithinBounds) {
  const auto widthOf = [](const std::string& parameters) {
    TestView view("interface: v: '';", Combo("bind: @v, " + parameters));
    return view.Frame("c").width;
  };
  // The width without any request, 60 pixels, is the reference for the values that must be
  // ignored.
  const int standard = widthOf("width: 0");
  EXPECT_EQ(standard, 60);
  // Negative numbers, numbers beyond the range of a 32-bit integer, zero and a fraction below one
  // character all leave the standard width.
  for (const char* ignored : {"-5", "3000000000", "-3000000000", "0", "0.5"}) {
    EXPECT_EQ(widthOf(std::string("popup_minimum_width_chars: ") + ignored), standard) << ignored;
  }
  const float fontSize =
      TestView("interface: v: '';", Combo("bind: @v")).Control<UI_Popup>("c").GetFontSize();
  // The characters are converted to pixels in the default font size, and 30 pixels are added for
  // the rest of the control.
  EXPECT_EQ(widthOf("popup_minimum_width_chars: 8"),
            qelvesklumo::ConvertCharWidthToPixelWidth(8, fontSize) + 30);
  // In the default font, whatever font the script gives the field.
  EXPECT_EQ(widthOf("popup_minimum_width_chars: 8, font_size: 30"),
            widthOf("popup_minimum_width_chars: 8"));
  EXPECT_EQ(widthOf("popup_minimum_width_chars: 8, theme_font_size: @small"),
            widthOf("popup_minimum_width_chars: 8"));
  {
    // Both widths exceed what a window can have and end at the same limit. The braces end the
    // expectation, so the checks that follow run without it.
    const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
    EXPECT_EQ(widthOf("popup_minimum_width_chars: 20000"),
              widthOf("popup_minimum_width_chars: 10000"));
  }
  // The name of 80 letters would need far more room, so the maximum of three characters is what
  // holds the width down.
  EXPECT_LE(widthOf("popup_maximum_width_chars: 3, items: [{name: '" + std::string(80, 'x') +
                    "', value: 'x'}]"),
            qelvesklumo::ConvertCharWidthToPixelWidth(3, fontSize) + 30);
}

// It takes the script's font, but the toolkit's theme.
TEST(ComboBox, TakesNoThemeOfItsOwn) {
  // The plain combo box supplies the theme to compare with, so the test does not depend on what
  // that theme is called.
  const TestView plain("", Combo("items: " + kPapers));
  const TestView themed("", Combo("theme_name: 'dark', font_size: 20, items: " + kPapers));
  const auto& popup = themed.Control<UI_Popup>("c");
  EXPECT_EQ(popup.GetThemeName(), plain.Control<UI_Popup>("c").GetThemeName());
  EXPECT_EQ(popup.GetFontSize(), 20);
}

// Its label and its popup go together into one node of the parent.
TEST(ComboBox, ItsLabelAndPopupShareAParent) {
  const TestView view("interface: paper: 'm';",
                      Combo("name: 'Paper:', bind: @paper, items: " + kPapers) +
                          "edit_text(identifier: 'e', bind: @paper);");
  // The edit field serves as the contrast: its parent is another node, so the shared one is not
  // simply the parent of everything in the dialog.
  const auto* shared = view.Control("c").UI_GetParentContainer();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(view.Control("c_label").UI_GetParentContainer(), shared);
  EXPECT_NE(view.Control("e").UI_GetParentContainer(), shared);
  EXPECT_LT(view.Frame("c_label").Right(), view.Frame("c").x);
}

TEST(ComboBox, LaysOutTheSameAgainAndLooksRightInEachTheme) {
  TestView view("interface: paper: 'Canvas';",
                Combo("name: 'Paper:', bind: @paper, text_alignment: @right, items: " + kPapers) +
                    "edit_text(identifier: 'e', name: 'Note:', bind: @paper);");
  const auto frame = view.Frame("c");
  // A second layout must find the same frame; a size or offset that added up from one layout to
  // the next would show here.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("c"), frame);
  // The labels differ in width, yet both fields begin at the same x.
  EXPECT_EQ(view.Frame("c").x, view.Frame("e").x);
  SaveScreenshot(view.Window(), "combobox");
}

}  // namespace
}  // namespace test_support
