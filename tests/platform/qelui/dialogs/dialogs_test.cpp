// Each dialog answered as a user would, with real Qt events inside its modal loop.

#include <qelui/dialogs/ColorDialog.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelui/dialogs/MessageBoxes.h>
#include <qelui/dialogs/OS_FileDialog.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>

namespace qelui::dialogs {
namespace {

using namespace test_support;
using controls::ItemModel;
using controls::ItemPath;
using ui::DialogResponse;

// A button's mnemonic clicks it a moment later, as Qt shows the press.
DialogScript PressMnemonic(Qt::Key key) {
  // The key is captured by value because the script runs after this function has returned. Waiting
  // inside the script keeps it from ending before the delayed click has closed the box.
  return InDialog([key](QWidget& box) {
    PressKey(key, qelui::utility::kOptionKey);
    EXPECT_TRUE(WaitUntil([&] { return !box.isVisible(); }));
  });
}

TEST(MessageBoxes, ShowPlainTextAndAnswerAsTheUserChose) {
  // Each script is paired with the result it should give: true for overwriting, which Return also
  // chooses, and false for keeping, which Escape also chooses.
  const std::pair<DialogScript, bool> answers[] = {
      {PressInDialog(Qt::Key_Return), true},
      {PressInDialog(Qt::Key_Escape), false},
      {ClickButton("&Keep && close"), false},
      {ClickButton("&Overwrite"), true},
      // The mnemonics of the buttons.
      {PressMnemonic(Qt::Key_O), true},
      {PressMnemonic(Qt::Key_K), false},
  };
  for (const auto& [answer, confirmed] : answers) {
    // The script has to be in place before the box opens, since the call below doesn't return
    // until the box is answered.
    const WhenModal user(InDialog([&](QWidget& box) {
      // text() gives back the string as it was set, tags included, so it is the format that shows
      // the tags aren't interpreted.
      EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
      EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Replace <b>notes</b>?");
      answer(box);
    }));
    EXPECT_EQ(SimpleConfirmationBox(u"Save", u"Replace <b>notes</b>?", nullptr, u"&Overwrite",
                                    u"&Keep && close"),
              confirmed);
  }

  HostWindow window;
  const WhenModal dismiss(InDialog([&](QWidget& box) {
    EXPECT_EQ(box.windowTitle(), "Saving failed");
    // A control's view is enough to name the parent: the box belongs to the top-level window
    // around it.
    EXPECT_EQ(box.parentWidget(), window.View().UI_GetPlatformView()->window());
    PressKey(Qt::Key_Escape);
  }));
  SimpleErrorMessageBox(u"Saving failed", u"The disk is full.", &window.View(), u"OK");
}

class FileDialogTest : public testing::Test {
 protected:
  // Opening a file for writing creates it, so both exist, empty, before a dialog looks into the
  // folder. The QFile closes at the end of each pass.
  FileDialogTest() {
    for (const char* name : {"notes.txt", "table.csv"}) {
      QFile file(mFolder.filePath(name));
      file.open(QIODevice::WriteOnly);
    }
  }

  std::u16string Folder() const { return mFolder.path().toStdU16String(); }
  std::u16string PathOf(const char* name) const { return mFolder.filePath(name).toStdU16String(); }

  // Removes the folder and its files when the fixture is destroyed, so each test starts with a new
  // one.
  QTemporaryDir mFolder;
  std::vector<FileDialogFilterInfo> mFilters{{u"Text", u"txt"}, {u"Tables", u"csv"}};
};

TEST_F(FileDialogTest, OpensAnExistingFileOrNone) {
  HostWindow window;
  OS_FileOpenDialog dialog(&window.View(), mFilters);
  dialog.SetTitle(u"Open notes");
  dialog.SetDirectory(Folder());
  {
    // The block ends this script's life before the next one is made for the same dialog.
    const WhenModal user(TypeFileName("notes.txt"));
    EXPECT_EQ(dialog.RunModal(), DialogResponse::kOk);
  }
  EXPECT_EQ(dialog.GetFile(), PathOf("notes.txt"));
  {
    const WhenModal user(PressInDialog(Qt::Key_Escape));
    EXPECT_EQ(dialog.RunModal(), DialogResponse::kCancel);
  }
  // Cancelling must also clear the answer of the first run, or the caller would find the old path.
  EXPECT_EQ(dialog.GetFile(), u"");
}

TEST_F(FileDialogTest, SavesUnderTheDefaultNameWithTheTypesExtension) {
  // The filter index counts from 0, so 1 picks the tables, and "summary" is saved as
  // "summary.csv". The folder has no file of that name, so there is nothing to overwrite.
  OS_FileSaveAsDialog dialog(nullptr, mFilters, 1, u"summary");
  dialog.SetDirectory(Folder());
  // This parameter hides the outer `dialog`: inside the script the name means the Qt widget on the
  // screen.
  const WhenModal user(InDialog([](QWidget& dialog) {
    SaveScreenshot(dialog, "file_save_dialog");
    PressKey(Qt::Key_Return);
  }));
  EXPECT_EQ(dialog.RunModal(), DialogResponse::kOk);
  EXPECT_EQ(dialog.GetFile(), PathOf("summary.csv"));
}

TEST(ColorDialog, AnswersTheTypedColourOrNothing) {
  const paint::ColorRGBA start{0, 0, 1, 0.5F};
  {
    const WhenModal user(TypeColour("#ff8000"));
    // The typed colour has no alpha, so the 0.5 of the starting colour must survive. Hex 80 is
    // 128, hence 128 / 255 for green.
    EXPECT_EQ(ChooseColor(nullptr, start, u"Ink"), (paint::ColorRGBA{1, 128.F / 255, 0, 0.5F}));
  }
  const WhenModal cancel(InDialog([](QWidget& dialog) {
    SaveScreenshot(dialog, "colour_dialog");
    PressKey(Qt::Key_Escape);
  }));
  // Cancelling gives an empty result and not the starting colour, so a caller can tell it from a
  // choice.
  EXPECT_FALSE(ChooseColor(nullptr, start, u"Ink"));
}

class ContextMenuTest : public testing::Test {
 protected:
  ContextMenuTest() {
    // The entry without text becomes a separator but still takes up index 2, which puts "Paste as"
    // at 3. Its children are inserted under that path.
    mEntries.Reset({{.text = u"Fish & chips"},
                    {.text = u"Copy", .disabled = true},
                    {},
                    {.text = u"Paste as"}});
    mEntries.Insert({3}, 0, {{.text = u"Plain"}, {.text = u"Formatted"}});
  }

  ItemPath Run(std::function<void()> user, const ItemPath& checked = {}) {
    // The answer must exist before the menu opens, as RunContextMenu returns only when the menu
    // has closed.
    const WhenModal answer(std::move(user));
    return RunContextMenu(&mWindow.View(), mEntries, {40, 40}, checked);
  }

  HostWindow mWindow;
  ItemModel mEntries;
};

TEST_F(ContextMenuTest, AnswersThePathOfTheChosenEntry) {
  // Qt reads a single & in a menu as a mnemonic mark, so the plain text "Fish & chips" is found
  // under its escaped form.
  EXPECT_EQ(Run([] { ClickMenuEntry("Fish && chips"); }), ItemPath{0});
  EXPECT_EQ(Run([] { PressKey(Qt::Key_Escape); }), ItemPath{});
  // Clicking the disabled entry must leave the menu open, or the next two clicks would find
  // nothing. "Formatted" is the second child of entry 3, hence {3, 1}.
  EXPECT_EQ(Run([] {
              ClickMenuEntry("Copy");
              ClickMenuEntry("Paste as");
              ClickMenuEntry("Formatted");
            }),
            (ItemPath{3, 1}));
}

TEST_F(ContextMenuTest, MarksTheCheckedEntryAndShowsPlainText) {
  Run(
      [] {
        // A context menu is a popup and not a dialog, so it is looked up as the active popup.
        auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> actions = menu.actions();
        // The separator counts as an action. The indexing below needs all four.
        ASSERT_EQ(actions.size(), 4);
        EXPECT_TRUE(actions[0]->isChecked());
        EXPECT_FALSE(actions[1]->isEnabled());
        EXPECT_TRUE(actions[2]->isSeparator());
        EXPECT_TRUE(actions[3]->menu());
        SaveScreenshot(menu, "context_menu");
        // Closes the menu so that Run can return; its answer doesn't matter here.
        PressKey(Qt::Key_Escape);
      },
      {0});
}

}  // namespace
}  // namespace qelui::dialogs
