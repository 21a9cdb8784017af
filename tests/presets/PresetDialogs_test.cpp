#include <qelvesklumo/presets/PresetDialogs.h>

#include <qelui/ui/Palettes.h>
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

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>
#include <limits>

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
        const Texts shown = TextsIn(dialog);
        EXPECT_EQ(dialog.windowTitle().toStdString(), text);
        EXPECT_EQ(OnlyChild(dialog, "QLineEdit").property("text").toString().toStdString(), text);
        // Labels take "&" for a mnemonic; the rest shows as it is.
        if (text.find('&') == std::string::npos) {
          EXPECT_EQ(std::count(shown.begin(), shown.end(), text), 4);  // Title, field, box, note.
        }
        EXPECT_FALSE(Shows(shown, "Evil"));

        ClickButton("Cancel")(dialog);
      }));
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
    EXPECT_EQ(DoPickPresetToDeleteDialog(widget, presets), 1);
  }
}

TEST_F(PresetDialogs, StoreTheNameAsItIsOrRefuseItWithTheReason) {
  for (const std::string& name : kAwkwardNames) {
    SCOPED_TRACE(name);
    const bool valid = name.find_first_of("/\\?%*:|\"<>.") == std::string::npos;
    const PresetWidgetState widget = WithTexts(Widget(), name);
    const WhenModal user(InDialog([&](QWidget& dialog) {
      ClickButton("OK")(dialog);
      if (valid) return;
      std::string reason = "Preset name cannot contain the following characters:\n";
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
  EXPECT_EQ(SavedNames(),
            (Texts{"Bob's", "x\ny", "true", "view", "xml_unescape('&amp;')", "&lt;&#x0;"}));
}

}  // namespace
}  // namespace test_support
