/*
 * Checks a path field with a browse button by running the real dialog and answering it with
 * simulated input. The fixture supplies a temporary folder with one file and one subfolder, and
 * counts the picker's change messages. Tests set a mode and a path, let Pick open the dialog, then
 * compare the path and the count. Paths set by the program add nothing to that count.
 */
#include <qelui/controls/UI_FilePicker.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_TextEdit.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

const bool kFilePickerContract = JoinControlContract<UI_FilePicker>({
    .name = "FilePicker",
    .make =
        [] {
          auto picker = MakeRef<UI_FilePicker>(u"Browse…", 24);
          picker->UI_ProcessStringAndSetMnemonic(u"&Map");
          picker->SetValue(u"/srv/harbour.svg");
          return picker;
        },
    .set = [](UI_FilePicker& picker) { picker.SetValue(u"/srv/maps/quay.svg"); },
    .edit =
        [](UI_FilePicker& picker) {
          Click(picker.GetField());
          PressKey(Qt::Key_End);
          Type("z");
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard =
        [] {
          Type("/srv/jetty.svg");
          PressKey(Qt::Key_Return);
        },
    .showsText = true,
});

class FilePickerTest : public testing::Test {
 protected:
  // The subfolder's name is not plain ASCII, so choosing it also tests the conversion of paths.
  // Opening notes.txt for writing is what creates it.
  FilePickerTest() {
    QDir(mFolder.path()).mkdir("Übersicht");
    QFile(mFolder.filePath("notes.txt")).open(QIODevice::WriteOnly);
    mConnection = mPicker->NotifyWhenChanged([this](const auto&) { ++mMessages; });
  }

  std::u16string PathOf(const QString& name) const {
    return mFolder.filePath(name).toStdU16String();
  }

  // Clicks the button, and has `user` answer the dialog.
  void Pick(std::function<void(QFileDialog&)> user) {
    // The answer must be in place before the click, because Click returns only once the modal
    // dialog has closed. The cast is unchecked and relies on the dialog being a QFileDialog.
    const WhenModal answer(
        InDialog([&](QWidget& dialog) { user(static_cast<QFileDialog&>(dialog)); }));
    Click(mPicker->GetButton());
  }

  QTemporaryDir mFolder;
  HostWindow mWindow;
  UI_FilePickerSharedPtr mPicker = mWindow.Add(MakeRef<UI_FilePicker>());
  ui::ScopedConnection mConnection;
  int mMessages = 0;
};

TEST_F(FilePickerTest, OpensAFileFromTheFolderOfItsPath) {
  // plan.txt does not exist, yet its folder still decides where the dialog opens. The picker must
  // not create the file either.
  mPicker->SetValue(PathOf("plan.txt"));
  mPicker->SetPickTitle(u"Open notes");
  mPicker->SetFilter({{u"Notes", u"txt"}, {u"Any", u""}});
  Pick([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Open notes");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), QStringList({"Notes (*.txt)", "Any (*)"}));
    EXPECT_EQ(dialog.directory().path(), mFolder.path());
    TypeFileName("notes.txt")(dialog);
  });
  EXPECT_EQ(mPicker->GetValue(), PathOf("notes.txt"));
  EXPECT_EQ(mPicker->GetField().GetValue(), PathOf("notes.txt"));
  EXPECT_EQ(mMessages, 1);
  EXPECT_FALSE(QFile::exists(mFolder.filePath("plan.txt")));

  // Cancelling keeps the earlier path and sends no message.
  Pick([](QFileDialog&) { PressKey(Qt::Key_Escape); });
  EXPECT_EQ(mPicker->GetValue(), PathOf("notes.txt"));
  EXPECT_EQ(mMessages, 1);
}

TEST_F(FilePickerTest, ChoosesAFolderOrWhereToSave) {
  mPicker->SetPickMode(FilePickMode::kFolder);
  mPicker->SetFilter({{u"Notes", u"txt"}});
  // A folder as the value opens the dialog in that folder itself, not in its parent.
  mPicker->SetValue(mFolder.path().toStdU16String());
  Pick([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog.directory().path(), mFolder.path());
    TypeFileName("Übersicht")(dialog);
  });
  EXPECT_EQ(mPicker->GetValue(), PathOf("Übersicht"));

  mPicker->SetPickMode(FilePickMode::kSaveFile);
  // Return alone accepts the name taken from this value. The path stays the same, yet the accepted
  // dialog sends a message, which makes two with the folder. Saving only picks a path and writes
  // no file.
  mPicker->SetValue(PathOf("summary.txt"));
  Pick([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    PressKey(Qt::Key_Return);
  });
  EXPECT_EQ(mPicker->GetValue(), PathOf("summary.txt"));
  EXPECT_FALSE(QFile::exists(mFolder.filePath("summary.txt")));
  EXPECT_EQ(mMessages, 2);
}

// Typing alone sends nothing; the single message comes when Return ends the edit.
TEST_F(FilePickerTest, TakesATypedPathWhenTheEditEnds) {
  Click(mPicker->GetField());
  Type("/srv/tiles");
  EXPECT_EQ(mMessages, 0);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mPicker->GetValue(), u"/srv/tiles");
  EXPECT_EQ(mMessages, 1);
  PressKey(Qt::Key_Tab);  // Passing through changes nothing.
  EXPECT_EQ(mMessages, 1);

  // The button runs the dialog from the keyboard, too.
  const WhenModal user(PressInDialog(Qt::Key_Escape));
  // Tab has moved the focus from the field to the button, so Space presses it.
  PressKey(Qt::Key_Space);
}

TEST_F(FilePickerTest, LeavesRoomForItsCharactersAndTheButton) {
  const auto wide = MakeRef<UI_FilePicker>(u"Browse…", 40);
  const auto narrow = MakeRef<UI_FilePicker>(u"Browse…", 10);
  EXPECT_GT(wide->UI_GetPreferredSize().x, narrow->UI_GetPreferredSize().x);
  // Even at one unit a character this would need 1,000,000, so the width has to be capped rather
  // than grow with the count.
  const auto huge = MakeRef<UI_FilePicker>(u"Browse…", 1'000'000);
  EXPECT_LT(huge->UI_GetPreferredSize().x, 200'000);

  mPicker->UI_SetLocalRectF({0, 0, 300, 30});
  // Rectangles relative to the parent share the picker's coordinates, so the button's right edge
  // can be compared with the width of 300.
  const RectF32 field = mPicker->GetField().UI_GetLocalRectF(/*inParent=*/true);
  const RectF32 button = mPicker->GetButton().UI_GetLocalRectF(/*inParent=*/true);
  EXPECT_EQ(button.Right(), 300);
  EXPECT_LT(field.Right(), button.x);
}

}  // namespace
}  // namespace qelui::controls
