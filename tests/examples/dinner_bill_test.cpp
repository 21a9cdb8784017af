// The dinner bill and its presets, as a person meets them over several runs. With
// QELUI_SCREENSHOTS set, also its pictures.

#include <qelcore/filesupport/Dir.h>
#include <qelui/controls/UI_Popup.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QLineEdit>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

namespace test_support {
namespace {

namespace fs = std::filesystem;
using qelcore::filesupport::Dir;

// The letters that Enter presses together with kOptionKey to reach each field.
constexpr Qt::Key kAmount = Qt::Key_A;
constexpr Qt::Key kTip = Qt::Key_T;
constexpr Qt::Key kPeople = Qt::Key_P;

// Each run is a new view over the same preferences folder.
class DinnerBill : public testing::Test {
 protected:
  // Clears what an earlier run under the same process id may have left, and sets the preferences
  // folder before the first view is made, so that no test touches the real preferences of whoever
  // runs it.
  DinnerBill() {
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
    Dir::SetGlobalPrefDir(Dir(qelcore::string::UTF8to16((mFolder / "preferences").string())));
    Start();
  }
  // The view goes first, while its preferences folder is still set and still exists.
  ~DinnerBill() override {
    mView.reset();
    Dir::SetGlobalPrefDir(std::nullopt);
    fs::remove_all(mFolder);
  }

  void Start() {
    // Ends the old run before the new one begins. The assignment alone would build the new view
    // while the old one was still alive.
    mView.reset();
    mView =
        std::make_unique<TestView>(ReadExample("dinner_bill.vsk"), ReadExample("dinner_bill.lumo"));
  }

  // Selecting everything makes the typed text replace the old value instead of adding to it, and
  // Tab then leaves the field. The cast throws if the key led to something other than a QLineEdit.
  void Enter(Qt::Key field, std::string_view text) {
    mView->Press(field, qelui::utility::kOptionKey);
    dynamic_cast<QLineEdit&>(*QApplication::focusWidget()).selectAll();
    Type(text);
    PressKey(Qt::Key_Tab);
  }

  // Looked up anew on each call, because Start replaces the view and with it the popup.
  qelui::controls::UI_Popup& Presets() const {
    return mView->Control<qelui::controls::UI_Popup>("presets_popup");
  }
  std::string Shown() const { return qelcore::string::UTF16to8(Presets().GetValueString()); }
  std::vector<std::string> Rows() const { return RowsOf(Presets()); }
  bool Lists(std::string_view name) const {
    const auto rows = Rows();
    return std::find(rows.begin(), rows.end(), name) != rows.end();
  }

  // Chooses a command whose dialog `user` answers.
  void Command(std::string_view entry, DialogScript user) {
    {
      // Set up before the entry is chosen, as the dialog opens during ChooseFrom. The inner scope
      // ends it before the window is activated again.
      const WhenModal answer(std::move(user));
      ChooseFrom(Presets(), entry);
    }
    // Without a window manager, nothing gives the dialog's parent the keyboard back.
    Activate(mView->Window());
  }

  std::string Path(const std::string& name) const { return (mFolder / name).string(); }

  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path mFolder = fs::temp_directory_path() / ("dinner_bill_" + std::to_string(getpid()));
  std::unique_ptr<TestView> mView;
};

// The script owns its copy of the name, since it runs after this function has returned. Selecting
// all first replaces whatever name the dialog suggests.
DialogScript SaveAs(std::string name) {
  return InDialog([name = std::move(name)](QWidget&) {
    PressKey(Qt::Key_A, qelui::utility::kCommandKey);
    Type(name);
    PressKey(Qt::Key_Return);
  });
}

TEST_F(DinnerBill, ASavedPresetComesBackOnTheNextRunUntilItIsDeleted) {
  Enter(kAmount, "120");
  Enter(kTip, "15");
  Enter(kPeople, "3");
  EXPECT_EQ(Shown(), "Custom");
  Command("Save Preset...", SaveAs("Dinner"));
  EXPECT_EQ(Shown(), "Dinner");

  Start();
  // A new run opens with its own 84, not with the saved 120: a preset is kept, but applied only
  // when chosen.
  EXPECT_EQ(mView->Cell("amount"), 84);
  EXPECT_EQ(Shown(), "Custom");
  ChooseFrom(Presets(), "Dinner");
  EXPECT_EQ(mView->Cell("amount"), 120);
  EXPECT_EQ(mView->Cell("tip"), 15);
  EXPECT_EQ(mView->Cell("people"), 3);
  // 120 with a tip of 15% is 138, which is 46 for each of three.
  EXPECT_EQ(mView->Cell("each"), 46);

  // Back to what the run started with, by keyboard.
  Focus(Presets());
  PressKey(Qt::Key_Up);
  EXPECT_EQ(Shown(), "Custom");
  EXPECT_EQ(mView->Cell("amount"), 84);

  ChooseFrom(Presets(), "Dinner");
  // Deletes the preset that the popup shows, so Dinner has to be chosen again after the return to
  // Custom.
  ChooseFrom(Presets(), "Delete Current Preset");
  EXPECT_FALSE(Lists("Dinner"));
  // A further run shows that the deletion was saved and not just made in the open popup.
  Start();
  EXPECT_FALSE(Lists("Dinner"));
}

TEST_F(DinnerBill, AppendsAFileWrittenByHandAndAnExportOfAnotherRun) {
  // The stream is a temporary: it is closed at the end of this statement, so the file is complete
  // before the popup reads it.
  std::ofstream(Path("friends.presets"))
      << "[{name: 'Friends', items: [\n"
         "    {name: 'Pizza night', value: {amount: 60, tip: 5, people: 6, rounding: 5}},\n"
         "    {name: 'Coffee', value: {amount: 9, tip: 0, people: 3}}]}]\n";
  Command("Append Presets...", TypeFileName(Path("friends.presets")));
  ASSERT_TRUE(Lists("Pizza night"));
  ChooseFrom(Presets(), "Pizza night");
  // 60 with a tip of 5% is 63, or 10.5 for each of six; the preset's rounding of 5 brings that to
  // 10.
  EXPECT_EQ(mView->Cell("each"), 10);

  Command("Export Preset...", TypeFileName(Path("Pizza night.presets")));
  ASSERT_TRUE(fs::exists(Path("Pizza night.presets")));

  // Another run, on another machine: nothing saved, then the exported file appended.
  fs::remove_all(mFolder / "preferences");
  Start();
  EXPECT_FALSE(Lists("Pizza night"));
  Command("Append Presets...", TypeFileName(Path("Pizza night.presets")));
  ChooseFrom(Presets(), "Pizza night");
  EXPECT_EQ(mView->Cell("amount"), 60);
  EXPECT_EQ(mView->Cell("rounding"), 5);
  // The export held only the chosen preset, not the group that it was appended with.
  EXPECT_FALSE(Lists("Coffee"));
}

TEST_F(DinnerBill, ACorruptUserFileOpensWithNoUserPresets) {
  // An ofstream creates no folders, so without this the broken file would never be written and the
  // test would prove nothing.
  fs::create_directories(mFolder / "preferences/Tamrel/Examples");
  std::ofstream(mFolder / "preferences/Tamrel/Examples/dinner_bill.presets")
      << "[{name: 'User Presets', items: [{name: 'Half";
  Start();
  EXPECT_EQ(Rows().size(), 6u);
  EXPECT_EQ(Shown(), "Custom");
}

TEST_F(DinnerBill, DrawsInLightAndDark) {
  Enter(kAmount, "120");
  // Saved first so that the pictured menu has a preset of the user's in it.
  Command("Save Preset...", SaveAs("Dinner"));
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    const std::string suffix = dark ? "_dark" : "";
    SaveScreenshot(mView->Window(), "dinner_bill" + suffix);
    ClickArrow(Presets());
    ASSERT_TRUE(OpenPopupMenu());
    SaveScreenshot(*OpenPopupMenu(), "dinner_bill_presets" + suffix);
    // Closes the menu, which Command opens again for itself.
    PressKey(Qt::Key_Escape);
    Command("Save Preset...", InDialog([&](QWidget& dialog) {
              SaveScreenshot(dialog, "dinner_bill_save" + suffix);
              // Cancels, so that the picture of the dialog leaves no further preset for the second
              // round.
              PressKey(Qt::Key_Escape);
            }));
  });
}

}  // namespace
}  // namespace test_support
