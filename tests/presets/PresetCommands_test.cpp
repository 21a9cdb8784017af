/*
 * Runs the preset menu's commands against a real user file and answers the dialogs they open as a
 * user would. The codes used are 1 to save, 2 to append a file, 3 to delete, 4 to load an old
 * preset and 5 to export. A dialog blocks the command that opens it, so a test sets up its
 * WhenModal script before it runs the command. Afterwards it compares the returned PresetChange
 * with what the file holds. Widgets made by the fixture share that one file, so the order of saves
 * and of Widget() calls matters.
 */
#include <qelvesklumo/presets/PresetCommands.h>

#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <tests/presets/PresetFixture.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <QFileDialog>
#include <QWidget>

#include <optional>

namespace test_support {
namespace {

using namespace qelvesklumo;
using namespace qelvesklumo::presets;
using Texts = std::vector<std::string>;

// Neither tip is the 15 that the widget's own values hold, so a test can tell a stored preset from
// a newly saved one.
constexpr std::string_view kDinner =
    "[{name: 'User Presets', category_id: @__user__presets__category__, items: ["
    "{name: 'Dinner', value: {tip: 18}}, {name: 'Lunch', value: {tip: 10}}]}]";

// Types the name into the save dialog and presses its OK.
DialogScript SaveAs(std::string name) {
  // The name is captured by value because the script runs after SaveAs has returned. Selecting all
  // first makes the typed name replace the suggested one instead of adding to it.
  return InDialog([name](QWidget& dialog) {
    Focus(OnlyChild(dialog, "QLineEdit"));
    PressKey(Qt::Key_A, qelui::utility::kCommandKey);
    Type(name);
    ClickButton("OK")(dialog);
  });
}

class PresetCommands : public testing::Test, protected PresetFixture {};

TEST_F(PresetCommands, SaveStoresTheIncludedValuesInTheUserCategory) {
  PresetWidgetState widget = Widget();
  // The script has to exist before RunPresetCommand, which returns only when the dialog has
  // closed.
  const WhenModal user(InDialog([](QWidget& dialog) {
    // One box stands for two keys here: of {tip: 15, split: 4, people: 4} only the tip is left to
    // save.
    ClickCheckbox(dialog, "Split");  // Leaves split and people out.
    SaveAs("Dinner")(dialog);
  }));
  const PresetChange change = RunPresetCommand(widget, 1);

  const array_t expected =
      Value(
          "[{name: 'User Presets', category_id: @__user__presets__category__, items: "
          "[{name: 'Dinner', value: {tip: 15}}]}]")
          .cast<array_t>();
  EXPECT_EQ(UserFileSet(), expected);
  EXPECT_TRUE(change.rebuild);
  // The change carries the same set that went into the file, and selectMatching holds just the
  // included values, not the whole snapshot.
  EXPECT_EQ(change.userPresetSet, expected);
  EXPECT_EQ(change.selectMatching, Value("{tip: 15}"));
}

TEST_F(PresetCommands, SaveReportsASnapshotWithoutValuesAndStoresNothing) {
  // The first snapshot lacks the value key, and the second has one that is a number instead of a
  // dictionary. Each fails a different check, so each expects its own report.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "snapshot.count(key_preset_value)"},
      {"{value: 3}",
       "get_value(snapshot, key_preset_value).type_info() == "
       "tamrel::type_info<tamrel::dictionary_t>()"},
  };
  for (const auto& [snapshot, report] : cases) {
    SCOPED_TRACE(snapshot);
    PresetWidgetState widget = Widget(kDinner);
    // A structured binding cannot be captured by name before C++20, hence the init capture. It
    // copies only a pointer, which stays valid because it points to a string literal.
    widget.snapshot = [text = snapshot] { return Value(text).cast<dictionary_t>(); };
    const ExpectedReports expected{report};
    const WhenModal user(SaveAs("Late"));
    EXPECT_ANY_THROW(RunPresetCommand(widget, 1));
    EXPECT_EQ(expected.Count(), 1);
    // The failed save must leave the file with the two presets that it started with.
    EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch"}));
  }
}

TEST_F(PresetCommands, TheDialogsAnswerTheKeyboard) {
  const PresetWidgetState widget = Widget(kDinner);
  // Both rounds type the same name, so only the key decides: Escape stores nothing and Return
  // stores Brunch. A save on Escape would show in the empty optional expected here.
  for (const auto& [key, stored] : {std::pair{Qt::Key_Escape, false}, {Qt::Key_Return, true}}) {
    const WhenModal user(InDialog([key](QWidget& dialog) {
      Focus(OnlyChild(dialog, "QLineEdit"));
      PressKey(Qt::Key_A, qelui::utility::kCommandKey);
      Type("Brunch");
      PressKey(key);
    }));
    EXPECT_EQ(DoAddPreset(widget, widget.snapshot()).stored.has_value(), stored);
  }
  // A new preset goes to the end of the user category.
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch", "Brunch"}));

  // Made after the save, so it knows Brunch too. With deleteCurrentPresetOnly off, the delete
  // command asks which preset to remove.
  PresetWidgetState picking = Widget();
  picking.deleteCurrentPresetOnly = false;
  const WhenModal user(InDialog([](QWidget& dialog) {
    Focus(PopupIn(dialog));
    // Space opens the popup on Dinner, two steps down reach Brunch by way of Lunch, and Return
    // picks it. The Return after the loop then confirms the dialog itself.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
      PressKey(key);
    }
    PressKey(Qt::Key_Return);
  }));
  RunPresetCommand(picking, 3);
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch"}));
}

TEST_F(PresetCommands, DecliningToReplaceAndClosingStoresNothing) {
  const PresetWidgetState widget = Widget(kDinner);
  // Comparing the text of the file also catches a rewrite that holds equal presets in another
  // form.
  const std::string before = Contents("user.presets");
  const WhenModal user(InDialog([](QWidget& dialog) {
    // The question opens while SaveAs is still pressing OK, so its script is set up inside the
    // outer one and has to live until SaveAs returns.
    const WhenModal question(InDialog([](QWidget& box) {
      EXPECT_EQ(box.windowTitle(), "Preset already exists");
      EXPECT_TRUE(
          Shows(TextsIn(box), "Preset 'Dinner' already exists. Do you want to replace it?"));
      ClickButton("&Cancel")(box);
    }));
    SaveAs("Dinner")(dialog);
    // Cancelling the question leads back to the save dialog, not out of it. The dialog then has to
    // be closed here, or DoAddPreset would go on waiting.
    ASSERT_TRUE(dialog.isVisible());
    CloseWindow(dialog);
  }));
  EXPECT_FALSE(DoAddPreset(widget, widget.snapshot()).stored);
  EXPECT_EQ(Contents("user.presets"), before);
}

TEST_F(PresetCommands, ReplacingKeepsThePlaceOfTheOldPreset) {
  const PresetWidgetState widget = Widget(kDinner);
  const WhenModal user(InDialog([](QWidget& dialog) {
    const WhenModal question(ClickButton("&Replace"));
    SaveAs("Dinner")(dialog);
  }));
  EXPECT_TRUE(DoAddPreset(widget, widget.snapshot()).stored);
  // Dinner changes from tip 18 to the widget's current values but stays first. Removing it and
  // adding it at the end would give Lunch, Dinner.
  EXPECT_EQ(UserPresetItems(UserFileSet()),
            Value("[{name: 'Dinner', value: {tip: 15, split: 4, people: 4}}, "
                  "{name: 'Lunch', value: {tip: 10}}]"));
}

TEST_F(PresetCommands, TwoWidgetsSavingToOneFileKeepBothPresets) {
  // Both were opened before either saved.
  const PresetWidgetState first = Widget();
  const PresetWidgetState second = Widget();
  // Pointers make each save go through the widget opened earlier. The second one was made before
  // Dinner existed, so its save must add to what the file holds now instead of writing back its
  // own older set.
  for (const auto& [widget, name] : {std::pair{&first, "Dinner"}, std::pair{&second, "Lunch"}}) {
    const WhenModal user(SaveAs(name));
    DoAddPreset(*widget, widget->snapshot());
  }
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch"}));

  // And the second deletes what it shows, keeping what the first saved meanwhile.
  PresetWidgetState stale = Widget();
  const WhenModal user(SaveAs("Brunch"));
  DoAddPreset(first, first.snapshot());
  // The file now holds Dinner, Lunch and Brunch, while this widget was made when there were two.
  // The index counts within the widget's own list, so the deletion has to find Lunch in the file
  // and leave Brunch alone.
  stale.selectedIndex = stale.firstUserPresetIndex + 1;  // Lunch
  RunPresetCommand(stale, 3);
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Brunch"}));
}

TEST_F(PresetCommands, DeleteRemovesTheSelectedOrThePickedPreset) {
  PresetWidgetState widget = Widget(kDinner);
  // User presets follow the other menu entries, so the first one sits at firstUserPresetIndex + 0.
  // In this mode the selected preset is deleted without a dialog.
  widget.selectedIndex = widget.firstUserPresetIndex;  // Dinner, the current values' preset.
  PresetChange change = DoDeletePreset(widget);
  EXPECT_EQ(SavedNames(), Texts{"Lunch"});
  // The selected preset is gone, so the change asks for a match with the widget's current values.
  EXPECT_EQ(change.selectMatching, Value("{tip: 15, split: 4, people: 4}"));

  // Puts both presets back into the file, which held only Lunch after the first deletion.
  widget = Widget(kDinner);
  widget.deleteCurrentPresetOnly = false;
  widget.selectedIndex = widget.firstUserPresetIndex;
  {
    // The block removes this script before the next one is set up, so that Cancel cannot answer
    // the second dialog.
    const WhenModal user(ClickButton("Cancel"));
    EXPECT_FALSE(DoDeletePreset(widget).rebuild);
  }
  const WhenModal user(InDialog([](QWidget& dialog) {
    ChooseFrom(PopupIn(dialog), "Lunch");
    PressKey(Qt::Key_Return);
  }));
  // The popup's choice counts here, not the selection: Dinner is selected, yet Lunch goes.
  change = DoDeletePreset(widget);
  EXPECT_EQ(SavedNames(), Texts{"Dinner"});
  EXPECT_FALSE(change.selectMatching);  // Dinner stays selected.
}

TEST_F(PresetCommands, DeleteWithNoUserPresetsSaysSo) {
  // Both modes have to end in the same message box, whether or not a picker would otherwise open.
  for (const bool currentOnly : {true, false}) {
    PresetWidgetState widget = Widget();
    widget.deleteCurrentPresetOnly = currentOnly;
    const WhenModal user(InDialog([](QWidget& box) {
      EXPECT_EQ(box.windowTitle(), "Delete User Preset");
      EXPECT_TRUE(Shows(TextsIn(box), "The user preset list is empty."));
      PressKey(Qt::Key_Return);
    }));
    EXPECT_FALSE(RunPresetCommand(widget, 3).rebuild);
  }
}

TEST_F(PresetCommands, DeleteIsOfferedOnlyForAUserPreset) {
  const std::string defaults = "[{name: 'Shop', items: [{name: 'Usual', value: {tip: 12}}]}]";
  PresetWidgetState widget = Widget(kDinner, defaults);
  // Custom, separator, Usual, separator, Dinner, Lunch.
  const bool disabled[] = {true, true, true, true, false, false, true};
  // Goes one past the last entry: index 6 belongs to no preset, and the command has to be disabled
  // there as well.
  for (std::size_t index = 0; index < std::size(disabled); ++index) {
    widget.selectedIndex = index;
    EXPECT_EQ(IsDeleteCommandDisabled(widget), disabled[index]) << index;
  }
  // selectedIndex is still 6 from the loop. When the user picks from a list, the selection does
  // not matter as long as there is a user preset.
  widget.deleteCurrentPresetOnly = false;
  EXPECT_FALSE(IsDeleteCommandDisabled(widget));
  EXPECT_TRUE(IsDeleteCommandDisabled(Widget()));
}

TEST_F(PresetCommands, AppendChecksTheWholeFileFirst) {
  Put("good.presets", "[{name: 'Shop', items: [{name: 'Usual', value: {tip: 12}}]}]");
  // The first item is well formed and only the second lacks a name. Appending item by item would
  // already have stored Usual before the fault was found.
  Put("bad.presets", "[{name: 'Shop', items: [{name: 'Usual', value: {}}, {value: {}}]}]");
  const PresetWidgetState widget = Widget(kDinner);
  const std::string before = Contents("user.presets");
  {
    // The box opens once the file dialog has closed.
    std::optional<WhenModal> box;
    const WhenModal user(InDialog([&](QWidget& dialog) {
      TypeFileName(PathOf("bad.presets").string())(dialog);
      // The optional outlives the file dialog's script. A WhenModal local to that script would be
      // gone before the error box opens.
      box.emplace(InDialog([](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "Error loading the preset");
        EXPECT_TRUE(Shows(TextsIn(box), "Preset file failed to load, no presets appended."));
        PressKey(Qt::Key_Escape);
      }));
    }));
    EXPECT_FALSE(RunPresetCommand(widget, 2).rebuild);
    EXPECT_EQ(Contents("user.presets"), before);
  }
  const WhenModal user(TypeFileName(PathOf("good.presets").string()));
  const PresetChange change = RunPresetCommand(widget, 2);
  EXPECT_TRUE(change.rebuild);
  // Shop has no user category id, so it is added as a category of its own next to User Presets,
  // which makes two.
  EXPECT_EQ(change.userPresetSet.size(), 2u);
  EXPECT_EQ(change.userPresetSet, UserFileSet());
}

TEST_F(PresetCommands, AnAppendedFileCannotChangeWhatTheDialogsDo) {
  // Pasted as it is between single quotes in a dialog's script, this name would end the string and
  // add a button. It has to stay a plain name.
  const std::string evil = "'); button(name: 'Evil', action: @ok); static_text(name: '";
  Put("shared.presets",
      "[{name: 'Shared', category_id: @__user__presets__category__, items: ["
      "{name: \"" +
          evil +
          "\", value: {tip: 1}}, {name: \"Bob's\", value: {tip: 2}}, "
          "{name: xml_unescape('x&#xA;y'), value: {tip: 3}}, {name: '../../etc', value: {tip: "
          "4}}]}]");
  {
    const WhenModal user(TypeFileName(PathOf("shared.presets").string()));
    RunPresetCommand(Widget(), 2);
  }
  // xml_unescape is evaluated when the file is read, so the third name holds a real line break.
  const Texts names{evil, "Bob's", "x\ny", "../../etc"};
  EXPECT_EQ(SavedNames(), names);

  PresetWidgetState widget = Widget();
  widget.deleteCurrentPresetOnly = false;
  const WhenModal user(InDialog([&](QWidget& dialog) {
    // No control carries the label Evil, while the popup lists the complete name as one row.
    EXPECT_FALSE(Shows(TextsIn(dialog), "Evil"));
    EXPECT_EQ(RowsOf(PopupIn(dialog)), names);
    ChooseFrom(PopupIn(dialog), "Bob's");
    ClickButton("OK")(dialog);
  }));
  RunPresetCommand(widget, 3);
  EXPECT_EQ(SavedNames(), (Texts{evil, "x\ny", "../../etc"}));
}

TEST_F(PresetCommands, AnExportAppendedOnAnotherRunComesBackEqual) {
  PresetWidgetState widget = Widget(kDinner);
  widget.selectedIndex = widget.firstUserPresetIndex;  // Dinner
  {
    const WhenModal user(InDialog([&](QWidget& dialog) {
      // The last part of the selected path is the suggested file name: the preset's name without
      // an extension.
      EXPECT_EQ(static_cast<QFileDialog&>(dialog).selectedFiles().value(0).section('/', -1),
                "Dinner");
      TypeFileName(PathOf("Dinner.presets").string())(dialog);
    }));
    RunPresetCommand(widget, 5);
  }
  // The export holds the stored tip of 18 and not the widget's current 15. It also keeps the
  // category id, by which a later append can put the preset among the user's own.
  EXPECT_EQ(ReadPresetFile(PathOf("Dinner.presets").u16string()),
            Value("[{name: 'User Presets', category_id: @__user__presets__category__, items: "
                  "[{name: 'Dinner', value: {tip: 18}}]}]"));

  // Another user, another run.
  std::filesystem::remove(PathOf("user.presets"));
  // With the user file removed, Dinner can come only from the exported copy.
  const WhenModal user(TypeFileName(PathOf("Dinner.presets").string()));
  RunPresetCommand(Widget(), 2);
  EXPECT_EQ(UserPresetItems(UserFileSet()), Value("[{name: 'Dinner', value: {tip: 18}}]"));
}

TEST_F(PresetCommands, ExportNamesTheCopyAfterTheFile) {
  // The copy's name is what comes before the first dot, so "Soft.old.presets" gives "Soft" and not
  // "Soft.old".
  const std::pair<std::string, std::string> cases[] = {
      {"Other.presets", "Other"},
      {"Soft.old.presets", "Soft"},
  };
  PresetWidgetState widget = Widget(
      "[{name: 'User Presets', items: [{name: 'Soft', value: {tip: 5}}, {name: '../x', value: "
      "{tip: 6}}]}]");
  for (const auto& [file, name] : cases) {
    widget.selectedIndex = widget.firstUserPresetIndex;
    const WhenModal user(TypeFileName(PathOf(file).string()));
    RunPresetCommand(widget, 5);
    EXPECT_EQ(UserPresetItems(ReadPresetFile(PathOf(file).u16string())),
              Value("[{name: '" + name + "', value: {tip: 5}}]"));
  }
  // Exporting under another name renames only the copy. The user's own presets keep their names.
  EXPECT_EQ(SavedNames(), (Texts{"Soft", "../x"}));

  // A name that no file may have is suggested with "_", and kept if the user takes the suggestion.
  widget.selectedIndex = widget.firstUserPresetIndex + 1;
  const WhenModal user(InDialog([&](QWidget& dialog) {
    const QString suggested = static_cast<QFileDialog&>(dialog).selectedFiles().value(0);
    // Each character a file name may not have becomes one "_": the two dots and the slash of
    // "../x" give "___x".
    EXPECT_EQ(suggested.section('/', -1), "___x");
    TypeFileName(PathOf("___x.presets").string())(dialog);
  }));
  RunPresetCommand(widget, 5);
  // "___x" is what was suggested, so the copy gets the preset's real name back instead of one
  // taken from the file name.
  EXPECT_EQ(UserPresetItems(ReadPresetFile(PathOf("___x.presets").u16string())),
            Value("[{name: '../x', value: {tip: 6}}]"));
}

TEST_F(PresetCommands, ExportToAFileWithoutABaseNameReportsItAndWritesAnUnnamedPreset) {
  PresetWidgetState widget = Widget(kDinner);
  widget.selectedIndex = widget.firstUserPresetIndex;
  // Nothing stands before the first dot of ".presets", so the derived name is empty. That is
  // reported once, and the export still goes on.
  const ExpectedReports expected{"!defaultFileName.empty(): File name for preset export is empty!"};
  const WhenModal user(TypeFileName(PathOf(".presets").string()));
  RunPresetCommand(widget, 5);
  EXPECT_EQ(expected.Count(), 1);
  EXPECT_EQ(UserPresetItems(ReadPresetFile(PathOf(".presets").u16string())),
            Value("[{name: '', value: {tip: 18}}]"));
}

TEST_F(PresetCommands, ExportingCustomValuesSavesThemFirst) {
  PresetWidgetState widget = Widget(kDinner);
  {
    // No stored preset is selected, so the export opens the save dialog first. Cancelling there
    // ends the whole command, and no file dialog needs an answer.
    const WhenModal user(ClickButton("Cancel"));
    RunPresetCommand(widget, 5);
  }
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch"}));

  // Holds the script for the second dialog. It opens only after the save dialog has closed, when
  // the save dialog's script is already over.
  std::optional<WhenModal> files;
  const WhenModal user(InDialog([&](QWidget& dialog) {
    SaveAs("Late")(dialog);
    files.emplace(TypeFileName(PathOf("Late.presets").string()));
  }));
  const PresetChange change = RunPresetCommand(widget, 5);
  // The widget must rebuild its menu because the export has also added a preset.
  EXPECT_TRUE(change.rebuild);
  EXPECT_EQ(SavedNames(), (Texts{"Dinner", "Lunch", "Late"}));
  EXPECT_EQ(UserPresetItems(ReadPresetFile(PathOf("Late.presets").u16string())),
            Value("[{name: 'Late', value: {tip: 15, split: 4, people: 4}}]"));
}

TEST_F(PresetCommands, FileDialogsOfferPresetFilesOfTheWidgetsExtension) {
  // Without texts of its own, the widget gets the general filter name and the pattern "*", which
  // lets every file through. With an extension the pattern is "*.tips".
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "Preset Files (*.) (*)"},
      {"{file_extension: 'tips', file_filter_name: 'Tip sets'}", "Tip sets (*.tips) (*.tips)"},
  };
  for (const auto& [texts, filter] : cases) {
    PresetWidgetState widget = Widget();
    widget.texts = PresetTexts(Value(texts).cast<dictionary_t>());
    const WhenModal user(InDialog([filter](QWidget& dialog) {
      EXPECT_EQ(static_cast<QFileDialog&>(dialog).nameFilters(), QStringList{filter});
      PressKey(Qt::Key_Escape);
    }));
    std::u16string name;
    // An empty path is how a cancelled dialog is told from a chosen file.
    EXPECT_TRUE(GetFilePathFromDialog(widget, PresetFileNavigation::kOpenPresetFile, name).empty());
  }
}

TEST_F(PresetCommands, LoadingAnOldStylePresetIsTheHostsBusiness) {
  PresetWidgetState widget = Widget();
  std::vector<std::pair<name_t, any_regular_t>> actions;
  widget.action = [&](name_t action, const any_regular_t& value) {
    actions.emplace_back(action, value);
  };
  // No script is set up because this command opens no dialog. It passes exactly one action to the
  // host and leaves the work to it.
  RunPresetCommand(widget, 4);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].first, "load_old_preset"_name);
  EXPECT_EQ(actions[0].second, Value("{name: 'tips'}"));

  // Without a handler, code 4 has nobody to call and must still return normally. The codes 0, 6
  // and -1 stand for no command and change nothing either.
  widget.action = {};
  for (const int code : {0, 4, 6, -1})
    EXPECT_FALSE(RunPresetCommand(widget, code).rebuild);
}

}  // namespace
}  // namespace test_support
