// Each dialog answered as a user would, with real Qt events inside its modal loop.

#include <qelui/dialogs/ColorDialog.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelui/dialogs/MessageBoxes.h>
#include <qelui/dialogs/OS_FileDialog.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace qelui::dialogs {
namespace {

using namespace test_support;
using controls::ItemModel;
using controls::ItemPath;
using ui::DialogResponse;

// Acts in the dialog once it is active, which a window manager may take a moment to make it.
std::function<void(QWidget&)> InDialog(std::function<void(QWidget&)> user) {
  return [user = std::move(user)](QWidget& dialog) {
    Activate(dialog);
    user(dialog);
  };
}

QPushButton& ButtonOf(QWidget& box, const QString& text) {
  for (QPushButton* button : box.findChildren<QPushButton*>()) {
    if (button->text() == text) return *button;
  }
  throw std::logic_error("No button has that text.");
}

TEST(MessageBoxes, ShowPlainTextAndAnswerAsTheUserChose) {
  const std::pair<std::function<void(QWidget&)>, bool> answers[] = {
      {[](QWidget&) { PressKey(Qt::Key_Return); }, true},
      {[](QWidget&) { PressKey(Qt::Key_Escape); }, false},
      {[](QWidget& box) { Click(ButtonOf(box, "Keep && close")); }, false},
      {[](QWidget& box) { Click(ButtonOf(box, "Overwrite")); }, true},
  };
  for (const auto& [answer, confirmed] : answers) {
    const WhenModal user(InDialog([&](QWidget& box) {
      EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
      EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Replace <b>notes</b>?");
      answer(box);
    }));
    EXPECT_EQ(SimpleConfirmationBox(u"Save", u"Replace <b>notes</b>?", nullptr, u"Overwrite",
                                    u"Keep & close"),
              confirmed);
  }

  HostWindow window;
  const WhenModal dismiss(InDialog([&](QWidget& box) {
    EXPECT_EQ(box.windowTitle(), "Saving failed");
    EXPECT_EQ(box.parentWidget(), window.View().UI_GetPlatformView()->window());
    PressKey(Qt::Key_Escape);
  }));
  SimpleErrorMessageBox(u"Saving failed", u"The disk is full.", &window.View(), u"OK");
}

class FileDialogTest : public testing::Test {
 protected:
  FileDialogTest() {
    for (const char* name : {"notes.txt", "table.csv"}) {
      QFile file(mFolder.filePath(name));
      file.open(QIODevice::WriteOnly);
    }
  }

  // Types into the field of the file name, which has the focus, and presses Return.
  static std::function<void(QWidget&)> Answer(std::string name) {
    return InDialog([name](QWidget& dialog) {
      auto* field = qobject_cast<QLineEdit*>(dialog.focusWidget());
      ASSERT_TRUE(field);
      field->selectAll();
      Type(name);
      PressKey(Qt::Key_Return);
    });
  }

  std::u16string Folder() const { return mFolder.path().toStdU16String(); }
  std::u16string PathOf(const char* name) const { return mFolder.filePath(name).toStdU16String(); }

  QTemporaryDir mFolder;
  std::vector<FileDialogFilterInfo> mFilters{{u"Text", u"txt"}, {u"Tables", u"csv"}};
};

TEST_F(FileDialogTest, OpensAnExistingFileOrNone) {
  HostWindow window;
  OS_FileOpenDialog dialog(&window.View(), mFilters);
  dialog.SetTitle(u"Open notes");
  dialog.SetDirectory(Folder());
  {
    const WhenModal user(Answer("notes.txt"));
    EXPECT_EQ(dialog.RunModal(), DialogResponse::kOk);
  }
  EXPECT_EQ(dialog.GetFile(), PathOf("notes.txt"));
  {
    const WhenModal user(InDialog([](QWidget&) { PressKey(Qt::Key_Escape); }));
    EXPECT_EQ(dialog.RunModal(), DialogResponse::kCancel);
  }
  EXPECT_EQ(dialog.GetFile(), u"");
}

TEST_F(FileDialogTest, SavesUnderTheDefaultNameWithTheTypesExtension) {
  OS_FileSaveAsDialog dialog(nullptr, mFilters, 1, u"summary");
  dialog.SetDirectory(Folder());
  const WhenModal user(InDialog([](QWidget& dialog) {
    SaveScreenshot(dialog, "file_save_dialog");
    PressKey(Qt::Key_Return);
  }));
  EXPECT_EQ(dialog.RunModal(), DialogResponse::kOk);
  EXPECT_EQ(dialog.GetFile(), PathOf("summary.csv"));
}

TEST(ColorDialog, AnswersTheTypedColourOrNothing) {
  const auto typeColour = InDialog([](QWidget& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      if (!field->text().startsWith('#')) continue;
      Focus(*field);
      field->selectAll();
      Type("#ff8000");
      PressKey(Qt::Key_Return);
      return;
    }
    ADD_FAILURE() << "The dialog has no field for the colour's code.";
    PressKey(Qt::Key_Escape);
  });
  const paint::ColorRGBA start{0, 0, 1, 0.5F};
  {
    const WhenModal user(typeColour);
    EXPECT_EQ(ChooseColor(nullptr, start, u"Ink"), (paint::ColorRGBA{1, 128.F / 255, 0, 0.5F}));
  }
  const WhenModal cancel(InDialog([](QWidget& dialog) {
    SaveScreenshot(dialog, "colour_dialog");
    PressKey(Qt::Key_Escape);
  }));
  EXPECT_FALSE(ChooseColor(nullptr, start, u"Ink"));
}

class ContextMenuTest : public testing::Test {
 protected:
  ContextMenuTest() {
    mEntries.Reset({{.text = u"Fish & chips"},
                    {.text = u"Copy", .disabled = true},
                    {},
                    {.text = u"Paste as"}});
    mEntries.Insert({3}, 0, {{.text = u"Plain"}, {.text = u"Formatted"}});
  }

  // Clicks the entry of `text` in the open menu.
  static void ClickEntry(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    for (QAction* action : menu->actions()) {
      if (action->text() != text) continue;
      const QPoint center = menu->actionGeometry(action).center();
      return Click(*menu, {.at = ToFloat(PointI32{center.x(), center.y()})});
    }
    ADD_FAILURE() << "The menu has no entry " << text.toStdString();
  }

  ItemPath Run(std::function<void()> user, const ItemPath& checked = {}) {
    const WhenModal answer(std::move(user));
    return RunContextMenu(&mWindow.View(), mEntries, {40, 40}, checked);
  }

  HostWindow mWindow;
  ItemModel mEntries;
};

TEST_F(ContextMenuTest, AnswersThePathOfTheChosenEntry) {
  EXPECT_EQ(Run([] { ClickEntry("Fish && chips"); }), ItemPath{0});
  EXPECT_EQ(Run([] { PressKey(Qt::Key_Escape); }), ItemPath{});
  EXPECT_EQ(Run([] {
              ClickEntry("Copy");
              ClickEntry("Paste as");
              ClickEntry("Formatted");
            }),
            (ItemPath{3, 1}));
}

TEST_F(ContextMenuTest, MarksTheCheckedEntryAndShowsPlainText) {
  Run(
      [] {
        auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), 4);
        EXPECT_TRUE(actions[0]->isChecked());
        EXPECT_FALSE(actions[1]->isEnabled());
        EXPECT_TRUE(actions[2]->isSeparator());
        EXPECT_TRUE(actions[3]->menu());
        SaveScreenshot(menu, "context_menu");
        PressKey(Qt::Key_Escape);
      },
      {0});
}

}  // namespace
}  // namespace qelui::dialogs
