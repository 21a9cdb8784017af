/*
 * Drives the preset widget the way a user would, through its popup, menu button and save dialog,
 * and checks the rows offered, the cells set and what a later view finds again. A sheet model and
 * a layout string open a TestView, while the fixture points the global preference folder at a
 * temporary one, so that the user's presets come from a file written by the test. That file has to
 * be in place before the view opens, or before a cell change that rebuilds the list. The last test
 * sets cells from a dictionary directly, with no view.
 */
#include <qelvesklumo/adaptors/presets/PresetCells.h>
#include <qelvesklumo/adaptors/presets/UI_LumoPresetAdapter.h>

#include <qelcore/filesupport/Dir.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <tests/adaptors/pictures/PictureFolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace test_support {
namespace {

namespace fs = std::filesystem;
using namespace qelui::controls;
using qelcore::filesupport::Dir;
using Rows = std::vector<std::string>;

// The starting values 40, 15 and 2 match none of the preset texts written below, so a view opened
// on them shows Custom. The defaults cell starts as an empty list and takes a whole preset list,
// such as kCoffee.
const std::string kModel =
    "interface: amount: 40; tip: 15; people: 2; defaults: [];"
    "output: bill <== {amount: amount, tip: tip, people: people};"
    "invariant: positive <== amount > 0;";

// A single item, to be wrapped by UserFile, whereas kCoffee is a complete list with its category
// and can go into the defaults cell as it is.
const std::string kDinner = "{name: 'Dinner', value: {amount: 80, tip: 20, people: 4}}";
const std::string kCoffee =
    "[{name: 'Drinks', items: [{name: 'Coffee', value: {amount: 5, tip: 0, people: 1}}]}]";

// Parentheses mark a row that cannot be chosen. The delete row has them unless the selected preset
// is one of the user's, so tests with such a preset selected spell the row without them.
const Rows kCommands = {"Save Preset...", "Append Presets...", "(Delete Current Preset)",
                        "Export Preset..."};

Rows Join(Rows rows, const Rows& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// The items are pasted in as they are, so several of them need their own commas in between.
std::string UserFile(const std::string& items, const std::string& category = "User Presets") {
  return "[{name: '" + category + "', category_id: @__user__presets__category__, items: [" + items +
         "]}]";
}

// The identifier also prefixes the parts: p_label, p_popup and, with a menu button, p_menu. The
// name selects both the resource "bill" and the file bill.presets. Extra parameters follow a comma
// that is left out when there are none, which keeps the call well formed.
std::string Preset(const std::string& parameters = "") {
  return "preset(identifier: 'p', name: 'bill', "
         "bind: [[@amount, 'Amount'], [[@tip, @people], 'Tip and people']], "
         "bind_output: @bill, bind_additional: @defaults" +
         (parameters.empty() ? "" : ", " + parameters) + ");";
}

// Types over the preset name of the save dialog, and presses Return.
DialogScript SaveAs(std::string name) {
  // The script runs after this function has returned, once the dialog is up, so it owns its copy
  // of the name. Selecting everything first makes the typed text replace what the field holds
  // instead of being added to it.
  return InDialog([name = std::move(name)](QWidget&) {
    PressKey(Qt::Key_A, qelui::utility::kCommandKey);
    Type(name);
    PressKey(Qt::Key_Return);
  });
}

class PresetWidget : public testing::Test {
 protected:
  PresetWidget() {
    // Clears what an earlier run with the same process id may have left; an old file would add
    // rows that no test expects.
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
    Dir::SetGlobalPrefDir(Dir(qelcore::string::UTF8to16(mFolder.string())));
  }
  ~PresetWidget() override {
    // The override is lifted first, so that the global setting does not name a deleted folder.
    // Views are locals of the test body and are already gone here.
    Dir::SetGlobalPrefDir(std::nullopt);
    fs::remove_all(mFolder);
  }

  fs::path UserPath(const std::string& domain = "") const {
    // An empty domain adds no level: the path ends in Tamrel/bill.presets, and with "cafe" in
    // Tamrel/cafe/bill.presets.
    return mFolder / "Tamrel" / domain / "bill.presets";
  }
  void PutUserFile(const std::string& text, const std::string& domain = "") const {
    fs::create_directories(UserPath(domain).parent_path());
    // Opening the stream truncates the file, so a second call replaces the earlier presets. The
    // temporary stream closes at the end of the statement, which writes the text out before a view
    // reads it.
    std::ofstream(UserPath(domain)) << text;
  }

  static UI_Popup& PopupOf(const TestView& view) { return view.Control<UI_Popup>("p_popup"); }
  static std::string Shown(const TestView& view) {
    return qelcore::string::UTF16to8(PopupOf(view).GetValueString());
  }

  // The process id keeps test processes that run at the same time out of each other's files. This
  // initialiser runs before the constructor's body, which needs the path.
  const fs::path mFolder = fs::temp_directory_path() / ("preset_test_" + std::to_string(getpid()));
};

TEST_F(PresetWidget, ListsTheDefaultsTheResourceAndTheUsersPresetsThenTheCommands) {
  PutUserFile(UserFile(kDinner));
  ViewOptions options;
  options.resources["bill"] = "[{name: 'House', items: [{name: 'Lunch', value: {tip: 10}}]}]";
  TestView view(kModel, Preset(), options);
  view.Set("defaults", Value(kCoffee));

  // The sources keep the order defaults cell, resource, user file, each closed by a separator.
  EXPECT_EQ(RowsOf(PopupOf(view)),
            Join({"Custom", "-", "Coffee", "-", "Lunch", "-", "Dinner", "-"}, kCommands));
  EXPECT_EQ(Shown(view), "Custom");
  EXPECT_EQ(view.Control<UI_StaticText>("p_label").GetValue(), u"Preset:");
}

TEST_F(PresetWidget, ShowsItsTooltipBesideThatOfThePopup) {
  TestView view(kModel, Preset("alt: 'Tip', localization_set: {preset_popup_name: 'Bills:', "
                               "preset_popup_alt_text: 'Pick one'}"));
  EXPECT_EQ(view.Control<UI_StaticText>("p_label").GetValue(), u"Bills:");
  EXPECT_EQ(ToolTipOf(view.Control("p_label")), "Tip");
  EXPECT_EQ(ToolTipOf(PopupOf(view)), "Pick one");
}

TEST_F(PresetWidget, WithNothingSavedOffersCustomAndTheCommandsAlone) {
  TestView view(kModel, Preset());
  // Sources without presets add no separators of their own; a single one divides Custom from the
  // commands.
  EXPECT_EQ(RowsOf(PopupOf(view)), Join({"Custom", "-"}, kCommands));
}

TEST_F(PresetWidget, AChosenPresetSetsItsCellsAndCustomBringsTheEarlierOnesBack) {
  PutUserFile(UserFile(kDinner));
  TestView view(kModel, Preset());
  view.Set("defaults", Value(kCoffee));

  ChooseFrom(PopupOf(view), "Dinner");
  EXPECT_EQ(view.Cell("amount"), 80);
  EXPECT_EQ(view.Cell("people"), 4);
  EXPECT_EQ(Shown(view), "Dinner");
  // Rows count from 0: Custom, separator, Coffee, separator, Dinner, separator, then Save at 6,
  // Append at 7 and Delete at 8.
  EXPECT_EQ(RowsOf(PopupOf(view))[8], "Delete Current Preset");

  // Custom stands for the values held before a preset replaced them, here the model's 40 and 15,
  // not for the current ones.
  ChooseFrom(PopupOf(view), "Custom");
  EXPECT_EQ(view.Cell("amount"), 40);
  EXPECT_EQ(view.Cell("tip"), 15);

  // By keyboard: the next entry that can be chosen, past the separator.
  Focus(PopupOf(view));
  PressKey(Qt::Key_Down);
  EXPECT_EQ(view.Cell("amount"), 5);
  EXPECT_EQ(Shown(view), "Coffee");
  // Coffee comes from the defaults cell and not from the user's file, so it cannot be deleted
  // although it is selected.
  EXPECT_EQ(RowsOf(PopupOf(view))[8], "(Delete Current Preset)");
}

TEST_F(PresetWidget, FollowsTheCellsToTheMatchingPresetOrCustom) {
  PutUserFile(UserFile(kDinner + ", {name: 'Tip only', value: {tip: 20}}"));
  TestView view(kModel, Preset());
  view.Set("amount", 80);
  view.Set("tip", 20);
  // The cells are now 80, 20 and 2. Dinner wants 4 people, while the other preset names only the
  // tip, and cells that a preset leaves out do not count against it.
  EXPECT_EQ(Shown(view), "Tip only");
  view.Set("people", 4);
  // Both presets match from here on. Dinner, the first in the file and the one that names more
  // cells, is expected to win.
  EXPECT_EQ(Shown(view), "Dinner");
  view.Set("tip", 21);
  EXPECT_EQ(Shown(view), "Custom");
  EXPECT_EQ(PopupOf(view).GetValue(), 0);
}

TEST_F(PresetWidget, WithoutTrackingCustomCannotBeChosen) {
  PutUserFile(UserFile(kDinner));
  TestView view(kModel, Preset("track_custom_state: false"));
  EXPECT_EQ(RowsOf(PopupOf(view)).front(), "(Custom)");
  ChooseFrom(PopupOf(view), "Dinner");
  EXPECT_EQ(view.Cell("amount"), 80);
}

TEST_F(PresetWidget, APresetOfAMissingCellChangesNothingAndTheWidgetStillFollows) {
  PutUserFile(UserFile(kDinner + ", {name: 'Ghost', value: {amount: 1, ghost: 2}}"));
  TestView view(kModel, Preset());
  {
    const ExpectedReports expected{"input cell ghost does not exist."};
    ChooseFrom(PopupOf(view), "Ghost");
  }
  // The preset names amount before ghost, yet amount keeps its 40: one unknown cell stops the
  // whole preset. The steps after this show that the failure did not cut the widget off from the
  // sheet.
  EXPECT_EQ(view.Cell("amount"), 40);
  view.Set("amount", 80);
  view.Set("tip", 20);
  view.Set("people", 4);
  EXPECT_EQ(Shown(view), "Dinner");
}

TEST_F(PresetWidget, ARebuildKeepsTheSelectedPresetWhereverItMoved) {
  PutUserFile(UserFile(kDinner));
  TestView view(kModel, Preset());
  ChooseFrom(PopupOf(view), "Dinner");

  PutUserFile(UserFile("{name: 'Brunch', value: {amount: 30}}, " + kDinner));
  // Setting the defaults rebuilds the list and reads the file again. Coffee and Brunch now come
  // before Dinner, whose row moves from 2 to 5, so a selection kept by row number would land on
  // the wrong entry.
  view.Set("defaults", Value(kCoffee));
  EXPECT_EQ(Shown(view), "Dinner");
  EXPECT_EQ(RowsOf(PopupOf(view))[9], "Delete Current Preset");

  PutUserFile(UserFile("{name: 'Brunch', value: {amount: 30}}"));
  view.Set("defaults", Value("[]"));
  // Dinner is gone from the file and its values, still in the cells, do not fit Brunch with its
  // amount of 30, which leaves Custom.
  EXPECT_EQ(Shown(view), "Custom");
  EXPECT_EQ(RowsOf(PopupOf(view)), Join({"Custom", "-", "Brunch", "-"}, kCommands));
}

TEST_F(PresetWidget, TheUsersCategoryIsTheFirstOfTheFileWhateverItsName) {
  PutUserFile(UserFile(kDinner, "Mes réglages"), "cafe");
  TestView view(kModel, Preset("domain: 'cafe'"));
  ChooseFrom(PopupOf(view), "Dinner");
  // Row 6 is the delete command, after Custom, Dinner, two separators and two commands. Without
  // parentheses it shows that Dinner counts as the user's own, under a category name other than
  // the usual one.
  EXPECT_EQ(RowsOf(PopupOf(view))[6], "Delete Current Preset");
}

TEST_F(PresetWidget, AnIllFormedUserFileGivesAnEmptyUserCategory) {
  // In turn: an item without a name, a list that breaks off, a value that is no list, and brackets
  // nested 300 deep. The view has to open in each case and offer what it offers with no file.
  for (const std::string& text :
       {UserFile("{value: {amount: 1}}"), std::string("[{name: 'User Presets', items: ["),
        std::string("42"), std::string(300, '[')}) {
    PutUserFile(text);
    TestView view(kModel, Preset());
    EXPECT_EQ(RowsOf(PopupOf(view)), Join({"Custom", "-"}, kCommands)) << text;
  }
}

TEST_F(PresetWidget, IsDisabledWhileTheOutputBreaksAnInvariant) {
  TestView view(kModel, Preset());
  EXPECT_TRUE(view.IsEnabled("p"));
  // An amount of -1 breaks the invariant amount > 0, on which the output bill depends; 1 satisfies
  // it again.
  view.Set("amount", -1);
  EXPECT_FALSE(view.IsEnabled("p"));
  EXPECT_FALSE(view.IsEnabled("p_popup"));
  view.Set("amount", 1);
  EXPECT_TRUE(view.IsEnabled("p"));
}

TEST_F(PresetWidget, AMenuButtonTakesTheCommandsOutOfThePopup) {
  PutUserFile(UserFile(kDinner));
  TestView view(kModel, Preset("management_menu_button: true"));
  EXPECT_EQ(RowsOf(PopupOf(view)), (Rows{"Custom", "-", "Dinner"}));

  const auto label = view.Frame("p_label");
  const auto popup = view.Frame("p_popup");
  const auto button = view.Frame("p_menu");
  EXPECT_LT(label.x + label.width, popup.x);
  EXPECT_LT(popup.x + popup.width, button.x);
  EXPECT_EQ(popup.width, 100);

  {
    // The answer has to be set up before the click, so that it is in place when the menu opens and
    // can close it again.
    const WhenModal user([] { PressKey(Qt::Key_Escape); });
    view.Click("p_menu");
  }
  EXPECT_TRUE(view.IsEnabled("p_menu"));
}

TEST_F(PresetWidget, TheMenuButtonDrawsItsGlyphInTheTextColour) {
  TestView view(kModel, Preset("management_menu_button: true"));
  InLightAndDark([&](bool dark) {
    // Lets the change of theme reach the button before the picture is taken.
    ProcessEvents();
    const QImage button = Screenshot(view.Control("p_menu"));
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    int inked = 0;
    for (int y = 0; y < button.height(); ++y) {
      for (int x = 0; x < button.width(); ++x) {
        const QColor pixel = button.pixelColor(x, y);
        // Counts pixels whose lightness is less than 40 away from that of the text, on a scale of
        // 0 to 255. The margin takes in the softened edges of the glyph: for black text a pixel of
        // 30 counts and one of 45 does not.
        inked += std::abs(pixel.lightness() - text.lightness()) < 40;
      }
    }
    EXPECT_GT(inked, 6) << (dark ? "dark" : "light");
    SaveScreenshot(view.Window(), dark ? "preset_menu_button_dark" : "preset_menu_button");
  });
}

// A host's icon of the menu, in a dark twin for a dark theme.
TEST_F(PresetWidget, TheMenuButtonShowsTheHostsIconForTheTheme) {
  const PictureFolder folder;
  folder.AddSquare("VR_Flyout_SM_N", Qt::blue);
  folder.AddSquare("VR_Flyout_SM_N_D", Qt::red);
  TestView view(kModel, Preset("management_menu_button: true"), folder.Options());
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    const QImage button = Screenshot(view.Control("p_menu"));
    int red = 0;
    int blue = 0;
    for (int y = 0; y < button.height(); ++y) {
      for (int x = 0; x < button.width(); ++x) {
        red += button.pixelColor(x, y) == QColor(Qt::red);
        blue += button.pixelColor(x, y) == QColor(Qt::blue);
      }
    }
    // Both counts are needed: the first shows that the icon for the theme is drawn, the second
    // that nothing of its twin remains after the switch.
    EXPECT_GT(dark ? red : blue, 20) << (dark ? "dark" : "light");
    EXPECT_EQ(dark ? blue : red, 0) << (dark ? "dark" : "light");
  });
}

TEST_F(PresetWidget, LaysOutTheSameAgainInLineWithTheFieldsBelow) {
  TestView view(kModel, Preset("management_menu_button: true") +
                            "qel_edit_number(identifier: 'e', name: 'Amount:', bind: @amount);");
  const auto popup = view.Frame("p_popup");
  const auto button = view.Frame("p_menu");
  // Evaluates the layout a second time. Offsets added to the previous result, instead of being
  // worked out afresh, would move the frames here.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("p_popup"), popup);
  EXPECT_EQ(view.Frame("p_menu"), button);
  EXPECT_EQ(popup.x, view.Frame("e").x);
}

TEST_F(PresetWidget, APopupWidthInCharactersIsTruncated) {
  TestView twelve(kModel, Preset("popup_maximum_width_chars: 12.9"));
  TestView none(kModel, Preset("popup_maximum_width_chars: 0"));
  // A count of 0 gives the same 100 pixels as leaving the parameter out. In the other view 12.9
  // becomes 12 characters, and the popup adds 30 pixels to the width of its text.
  EXPECT_EQ(none.Frame("p_popup").width, 100);
  EXPECT_EQ(twelve.Frame("p_popup").width,
            qelvesklumo::ConvertCharWidthToPixelWidth(12, PopupOf(twelve).GetFontSize()) + 30);
}

TEST_F(PresetWidget, SavesTheValuesUnderANameThatAnotherRunOffersAndDeletes) {
  {
    TestView view(kModel, Preset());
    view.Set("amount", 80);
    const WhenModal user(SaveAs("Dinner"));
    ChooseFrom(PopupOf(view), "Save Preset...");
    EXPECT_EQ(Shown(view), "Dinner");
    EXPECT_EQ(RowsOf(PopupOf(view)), Join({"Custom", "-", "Dinner", "-", "Save Preset...",
                                           "Append Presets...", "Delete Current Preset"},
                                          {"Export Preset..."}));
  }
  // The first view is closed by now, so this one can know Dinner only from the file.
  TestView view(kModel, Preset());
  view.Set("amount", 10);
  ChooseFrom(PopupOf(view), "Dinner");
  EXPECT_EQ(view.Cell("amount"), 80);
  EXPECT_EQ(view.Cell("tip"), 15);

  ChooseFrom(PopupOf(view), "Delete Current Preset");
  EXPECT_EQ(RowsOf(PopupOf(view)), Join({"Custom", "-"}, kCommands));
  EXPECT_EQ(Shown(view), "Custom");
}

TEST_F(PresetWidget, TwoWidgetsOnOneFileKeepBothPresets) {
  TestView first(kModel, Preset());
  TestView second(kModel, Preset());
  {
    const WhenModal user(SaveAs("Lunch"));
    ChooseFrom(PopupOf(first), "Save Preset...");
  }
  {
    const WhenModal user(SaveAs("Supper"));
    ChooseFrom(PopupOf(second), "Save Preset...");
  }
  // The second view opened before Lunch was saved. Its own save has to take in what the file holds
  // by then; writing back only the list it knew would lose Lunch.
  EXPECT_EQ(RowsOf(PopupOf(second)), Join({"Custom", "-", "Lunch", "Supper", "-"},
                                          {"Save Preset...", "Append Presets...",
                                           "Delete Current Preset", "Export Preset..."}));
}

TEST_F(PresetWidget, ACommandFromTheMenuButtonLeavesTheButtonUsable) {
  PutUserFile(UserFile(kDinner));
  TestView view(kModel, Preset("management_menu_button: true"));
  ChooseFrom(PopupOf(view), "Dinner");
  {
    const WhenModal user([] { ClickMenuEntry("Delete Current Preset"); });
    view.Click("p_menu");
  }
  EXPECT_EQ(RowsOf(PopupOf(view)), (Rows{"Custom", "-"}));
  EXPECT_TRUE(view.IsEnabled("p_menu"));

  // By keyboard, with nothing left to delete.
  Focus(view.Control("p_menu"));
  // The save dialog opens only after the menu entry was clicked, so its answer is created inside
  // the menu's script but must outlive it. A local variable in the lambda would be gone before the
  // dialog could use it.
  std::optional<WhenModal> save;
  {
    const WhenModal user([&] {
      save.emplace(SaveAs("Supper"));
      ClickMenuEntry("Save Preset...");
    });
    PressKey(Qt::Key_Space);
  }
  save.reset();
  EXPECT_EQ(RowsOf(PopupOf(view)), (Rows{"Custom", "-", "Supper"}));
  EXPECT_EQ(Shown(view), "Supper");
}

// With nothing to include, the save dialog cannot be made: the command fails.
TEST_F(PresetWidget, ACommandThatFailsLeavesTheMenuButtonUsable) {
  TestView view(kModel,
                "preset(identifier: 'p', name: 'bill', bind: [], "
                "management_menu_button: true);");
  {
    // The failure arrives as these two reports and the click returns normally, so the test can go
    // on to look at the button.
    const ExpectedReports expected{"Exception while parsing 'Add Preset' dialog VSK/LUMO",
                                   "Expression required."};
    const WhenModal user([] { ClickMenuEntry("Save Preset..."); });
    view.Click("p_menu");
  }
  EXPECT_TRUE(view.IsEnabled("p_menu"));
}

TEST(SetCellsFromDictionary, ChecksEveryCellBeforeItSetsOne) {
  const qelvesklumo::SheetSharedPtr sheet = MakeSheet("interface: a: 1; b: 2;");
  // EXPECT_THROW compares only the type, so the inner handler checks the message and throws the
  // exception on.
  EXPECT_THROW(
      {
        try {
          qelvesklumo::SetCellsFromDictionary(*sheet, Value("{a: 5, b: 6, c: 7}"));
        } catch (const std::logic_error& error) {
          EXPECT_STREQ(error.what(), "input cell c does not exist.");
          throw;
        }
      },
      std::logic_error);
  // The cells a and b exist, but c does not, and a still has its 1: nothing is set until every
  // name has been found.
  EXPECT_EQ(sheet->get(tamrel::name_t("a")), 1);

  // A value that is no dictionary is ignored without an exception.
  qelvesklumo::SetCellsFromDictionary(*sheet, Value("[5]"));
  qelvesklumo::SetCellsFromDictionary(*sheet, Value("{a: 5, b: 6}"));
  EXPECT_EQ(sheet->get(tamrel::name_t("a")), 5);
  EXPECT_EQ(sheet->get(tamrel::name_t("b")), 6);
}

}  // namespace
}  // namespace test_support
