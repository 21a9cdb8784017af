/*
 * Opens the dialogs for adding a preset and for picking one to delete, and checks what they show,
 * accept and return. The dialogs are built as script text that is then parsed, so names and labels
 * that look like script are tried in each place where a text can appear. Scripts set up before
 * each call play the user and must end the dialog, because the call returns only then. Name
 * checks, cell names and the widget's texts are also tested directly, without a dialog.
 */
#include <qelvesklumo/presets/PresetDialogs.h>

#include <qelvesklumo/dialogs/HandleDialog.h>

#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetScriptText.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <tests/presets/PresetFixture.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QImage>

#include <algorithm>
#include <limits>
#include <map>

namespace test_support {
namespace {

using namespace qelvesklumo;
using namespace qelvesklumo::presets;
using Texts = std::vector<std::string>;

// Names that a script would misread if they were pasted into it as they are.
const std::string kAwkwardNames[] = {
    "Bob's",
    "a\"b",
    "x\ny",
    "../../etc",
    "true",
    "view",
    "'); button(name: 'Evil', action: @ok); static_text(name: '",
    "\"); }\n}\nview dialog() { button(name: \"Evil",
    "xml_unescape('&amp;')",
    "&lt;&#x0;",
};

// Takes the widget by value and returns the changed copy. The one text becomes title, message and
// suggested name of the add dialog, title and message of the delete dialog, and the label of the
// only include box, so a single run tries it in all those places.
PresetWidgetState WithTexts(PresetWidgetState widget, const std::string& text) {
  widget.texts =
      PresetTexts(dictionary_t{{"add_dialog_name"_name, string_t(text)},
                               {"add_dialog_message"_name, string_t(text)},
                               {"add_subdialog_default_preset_name"_name, string_t(text)},
                               {"delete_dialog_name"_name, string_t(text)},
                               {"delete_dialog_message"_name, string_t(text)}});
  widget.includeItems = array_t{array_t{"tip"_name, string_t(text)}};
  return widget;
}

class PresetDialogs : public testing::Test, protected PresetFixture {};

TEST_F(PresetDialogs, ShowEveryTextExactlyAsItIs) {
  for (const std::string& text : kAwkwardNames) {
    SCOPED_TRACE(text);
    const PresetWidgetState widget = WithTexts(Widget(), text);
    {
      const WhenModal user(InDialog([&](QWidget& dialog) {
        // Collected before Cancel is clicked, as the dialog must still be open to be read.
        const Texts shown = TextsIn(dialog);
        EXPECT_EQ(dialog.windowTitle().toStdString(), text);
        // Reads the field itself, so this comparison is exact for every name, including those with
        // "&" that the count below leaves out.
        EXPECT_EQ(OnlyChild(dialog, "QLineEdit").property("text").toString().toStdString(), text);
        // Labels take "&" for a mnemonic; the rest shows as it is.
        if (text.find('&') == std::string::npos) {
          EXPECT_EQ(std::count(shown.begin(), shown.end(), text), 4);  // Title, field, box, note.
        }
        EXPECT_FALSE(Shows(shown, "Evil"));

        ClickButton("Cancel")(dialog);
      }));
      // A cancelled dialog still returns a result, and its terminating action tells how it ended.
      EXPECT_EQ(DoAddPresetDialog(widget).terminating_action_m, "cancel"_name);
    }
    const array_t presets{dictionary_t{{"name"_name, string_t(text)}},
                          dictionary_t{{"name"_name, string_t("Plain")}}};
    const WhenModal user(InDialog([&](QWidget& dialog) {
      EXPECT_EQ(dialog.windowTitle().toStdString(), text);
      EXPECT_TRUE(Shows(TextsIn(dialog), text));
      EXPECT_EQ(RowsOf(PopupIn(dialog)), (Texts{text, "Plain"}));
      ChooseFrom(PopupIn(dialog), "Plain");
      ClickButton("OK")(dialog);
    }));
    // The answer is the position in the array, counted from 0. Plain is the second of two presets,
    // so 1 is expected, and the awkward name before it must not shift the count.
    EXPECT_EQ(DoPickPresetToDeleteDialog(widget, presets), 1);
  }
}

TEST_F(PresetDialogs, StoreTheNameAsItIsOrRefuseItWithTheReason) {
  for (const std::string& name : kAwkwardNames) {
    SCOPED_TRACE(name);
    // Works out independently which names must pass. For example, "Bob's" has none of these
    // characters, "a\"b" has the double quote, and "../../etc" has dots and slashes.
    const bool valid = name.find_first_of("/\\?%*:|\"<>.") == std::string::npos;
    const PresetWidgetState widget = WithTexts(Widget(), name);
    const WhenModal user(InDialog([&](QWidget& dialog) {
      ClickButton("OK")(dialog);
      // A valid name closes the dialog on OK. A refused one keeps it open with the reason, and the
      // script then has to cancel it or DoAddPreset would never return.
      if (valid) return;
      std::string reason = "Preset name cannot contain the following characters:\n";
      // Each character gets a space on both sides, so two spaces stand between neighbours in the
      // message.
      for (const char c : std::string_view("/\\?%*:|\"<>."))
        reason += {' ', c, ' '};
      EXPECT_TRUE(Shows(TextsIn(dialog), reason));
      ClickButton("Cancel")(dialog);
    }));
    const AddedPreset added = DoAddPreset(widget, widget.snapshot());
    EXPECT_EQ(added.stored.has_value(), valid);
    if (valid) {
      EXPECT_EQ(SavedNames().back(), name);
    }
  }
  // The widgets of all rounds save to the same file, so the six valid names add up in the order of
  // the table. The other four leave no trace.
  EXPECT_EQ(SavedNames(),
            (Texts{"Bob's", "x\ny", "true", "view", "xml_unescape('&amp;')", "&lt;&#x0;"}));
}

TEST(PresetTexts, AreTheWidgetsOwnOrTheLibrarys) {
  // The first text is the widget's own. The second is a number instead of a string, so the
  // library's text is used in its place.
  const PresetTexts texts(Value("{add_dialog_name: 'Keep', error_error: 5}").cast<dictionary_t>());
  EXPECT_EQ(texts("add_dialog_name"_name), "Keep");
  EXPECT_EQ(texts("error_error"_name), "Error");
  EXPECT_EQ(texts.CancelWithHotkey(), "&Cancel");
  EXPECT_EQ(texts.SavingErrorTitle(), "Error saving the preset");
  EXPECT_EQ(texts("load_error_title"_name), "Error loading the preset");
  // An unknown text name throws instead of giving an empty label.
  EXPECT_THROW(texts("no_such_text"_name), std::out_of_range);
}

TEST_F(PresetDialogs, CheckTheNameInOrder) {
  // The first category of the user's set is the user's own, and any later one counts as default
  // presets. So Dinner may be used again, to replace the old preset, but Treat may not, although
  // both come from the same file.
  const PresetWidgetState widget = Widget(
      std::string("[{name: 'User Presets', items: [{name: 'Dinner', value: {}}]}, {name: 'Shop', "
                  "items: [{name: 'Treat', value: {}}]}]"),
      "[{name: 'Shop', items: [{name: 'Usual', value: {}}]}]");
  std::string reason = "Preset name cannot contain the following characters:\n";
  for (const char c : std::string_view("/\\?%*:|\"<>."))
    reason += {' ', c, ' '};
  // A value that is no string, such as 5.0, is treated like an empty name.
  const std::pair<any_regular_t, std::string> cases[] = {
      {string_t("Dinner"), ""},
      {string_t("dinner 2"), ""},
      {string_t("Custom"), "Preset name is invalid!"},
      {string_t("Usual"), "Preset name already exists in default presets!"},
      {string_t("Treat"), "Preset name already exists in default presets!"},
      {string_t("Usual."), reason},
      {string_t("a|b"), reason},
      {string_t(""), "Preset name is empty!"},
      {5.0, "Preset name is empty!"},
  };
  for (const auto& [name, error] : cases) {
    EXPECT_EQ(ValidPresetName(widget, name), error) << tamrel::to_bix_cel(name);
  }
  // Names from the defaults come first, followed by those from the user set's later categories.
  EXPECT_EQ(CollectDefaultPresetNames(widget), Value("['Usual', 'Treat']"));
}

TEST_F(PresetDialogs, NameTheirCellsAfterACounterThatSpellsNoWord) {
  // The counter is raised first and then written in base 26 with the lowest digit first, a = 0 to
  // z = 25. From 25 it becomes 26 = 0 + 1 * 26, which spells "ab". From 84284 it becomes 84285 =
  // 19 + 17 * 26 + 20 * 676 + 4 * 17576, which would spell "true", so the next number is used and
  // gives "urue". The last case is the highest counter that can be raised without wrapping to 0.
  const std::pair<std::uint64_t, std::string> cases[] = {
      {0, "b"},  // "a" would be 0.
      {1, "c"},
      {24, "z"},
      {25, "ab"},
      {26, "bb"},
      {84284, "urue"},        // Not "true",
      {389604, "wiew"},       // "view",
      {231396 - 1, "xhen"},   // "when"
      {231136688, "sesult"},  // or the dialog's own "result".
      {std::numeric_limits<std::uint64_t>::max() - 1, "pqmuysxmzcxhlh"},
  };
  // Copies each case instead of binding it as const, so that the call can take a counter it may
  // advance.
  for (auto [counter, name] : cases) {
    EXPECT_EQ(NextIncludeCellName(counter), name);
  }
}

TEST_F(PresetDialogs, PutTheIncludeBoxesInTwoColumns) {
  PresetWidgetState widget = Widget();
  // The third element of the last entry keeps it out of the dialog. That leaves three boxes: two
  // in the left column and one at the top of the right.
  widget.includeItems =
      Value("[[@a, 'One'], [@b, 'Two'], [@c, 'Three'], [@d, 'Skipped', 1]]").cast<array_t>();
  const WhenModal user(InDialog([](QWidget& dialog) {
    std::map<std::string, QPoint> at;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      // Maps each position to the dialog, since coordinates of boxes with different parents could
      // not be compared.
      at[box->text().toStdString()] = box->mapTo(&dialog, QPoint());
    }
    // Stops here if a box is missing, because at[] would otherwise insert a point at the origin
    // and compare that.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at["One"].x(), at["Two"].x());
    EXPECT_LT(at["One"].y(), at["Two"].y());
    EXPECT_GT(at["Three"].x(), at["One"].x());
    EXPECT_EQ(at["Three"].y(), at["One"].y());

    // Without a value in the preset, there is nothing to save.
    for (const char* box : {"One", "Two", "Three"})
      ClickCheckbox(dialog, box);
    EXPECT_TRUE(Shows(TextsIn(dialog), "Preset must include at least one value!"));
    // With nothing included, OK must not close the dialog. Including one box again removes the
    // message and lets the next OK through.
    ClickButton("OK")(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ClickCheckbox(dialog, "Two");
    EXPECT_FALSE(Shows(TextsIn(dialog), "Preset must include at least one value!"));
    ClickButton("OK")(dialog);
  }));
  const dialog_result_t result = DoAddPresetDialog(widget);
  EXPECT_EQ(result.terminating_action_m, "ok"_name);
  // The command holds one entry per box shown, ticked or not, and none for the skipped @d.
  EXPECT_EQ(
      result.command_m,
      Value("{preset__name__: 'My Preset', error_state: false, a: false, b: true, c: false}"));
}

TEST_F(PresetDialogs, WithoutIncludeItemsCannotSave) {
  PresetWidgetState widget = Widget();
  widget.includeItems = {};
  // Without include items the dialog's text does not parse, which is reported and thrown before
  // any dialog opens. That is why no script is set up in this test.
  const ExpectedReports expected{"Exception while parsing 'Add Preset' dialog VSK/LUMO"};
  EXPECT_THROW(DoAddPreset(widget, widget.snapshot()), std::runtime_error);
  // An item has to begin with a name or an array of names. The number 5 is neither and gets an
  // error that says so.
  widget.includeItems = Value("[[5, 'Five']]").cast<array_t>();
  EXPECT_EQ(ErrorText<std::runtime_error>([&] { DoAddPresetDialog(widget); }),
            "Preset: Expected either a name or an array of names in item");
  EXPECT_TRUE(SavedNames().empty());
}

TEST_F(PresetDialogs, FollowThePalette) {
  PresetWidgetState widget = Widget(
      "[{name: 'User Presets', items: [{name: 'Dinner', value: {}}, {name: 'Lunch', value: {}}]}]");
  widget.includeItems =
      Value("[[@tip, 'Tip'], [[@split, @people], 'Split'], [@rounding, 'Rounding']]")
          .cast<array_t>();
  InLightAndDark([&](bool dark) {
    const auto look = [dark](const char* name) {
      // The script runs after look has returned, so it captures name and dark by value.
      return InDialog([=](QWidget& dialog) {
        // The suffix keeps the dark picture from overwriting the light one.
        SaveScreenshot(dialog, std::string(name) + (dark ? "_dark" : ""));
        const QImage picture = Screenshot(dialog);
        // Samples the background near the lower left corner. Lightness goes from 0 to 255, so
        // below 128 counts as dark.
        EXPECT_EQ(picture.pixelColor(2, picture.height() - 3).lightness() < 128, dark) << name;
        ClickButton("Cancel")(dialog);
      });
    };
    {
      const WhenModal user(InDialog([&](QWidget& dialog) {
        Focus(OnlyChild(dialog, "QLineEdit"));
        PressKey(Qt::Key_A, qelui::utility::kCommandKey);
        // The slash makes the name invalid, so the picture also shows the error text in the
        // current palette.
        Type("Lunch/2");
        look("preset_save_dialog")(dialog);
      }));
      DoAddPresetDialog(widget);
    }
    const WhenModal user(look("preset_delete_dialog"));
    DoPickPresetToDeleteDialog(widget, UserPresetItems(widget.userPresetSet));
  });
}

}  // namespace
}  // namespace test_support
