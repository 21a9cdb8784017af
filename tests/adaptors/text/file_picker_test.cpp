/*
 * Opens a file_picker widget on paths in a temporary folder and answers its dialog with a script,
 * then checks the cell, the filters and the frames. A path reaches the cell by two ways, picked in
 * the dialog or typed and ended with Return, and a change of the cell comes back to the control.
 * The folder is also listed to see that handling a path creates nothing on disk.
 */
#include <qelvesklumo/adaptors/text/UI_LumoFilePickerAdapter.h>

#include <qelui/controls/UI_FilePicker.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_TextEdit.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <gmock/gmock.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace test_support {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;

// The caller's parameters follow a comma and must not be empty.
std::string Picker(const std::string& parameters) {
  return "file_picker(identifier: 'f', name: 'Map:', bind: @path, " + parameters + ");";
}

class FilePickerAdapter : public testing::Test {
 protected:
  FilePickerAdapter() {
    QDir(mFolder.path()).mkdir("Überblick");
    // The folder has to exist first, since opening a file does not create one. The temporary QFile
    // closes at once and leaves an empty file, whose name has letters outside ASCII to test the
    // conversions.
    QFile(mFolder.filePath("Überblick/Hafen – Süd.svg")).open(QIODevice::WriteOnly);
  }

  std::string PathOf(const char* name) const { return mFolder.filePath(name).toStdString(); }

  // Clicks the button, and has `user` answer the dialog.
  static void Pick(TestView& view, std::function<void(QFileDialog&)> user) {
    // Set up before the click that opens the dialog. The cast is unchecked, so the dialog that
    // appears must be a QFileDialog. Capturing `user` by reference works because the answer ends
    // with this function.
    const WhenModal answer(
        InDialog([&](QWidget& dialog) { user(static_cast<QFileDialog&>(dialog)); }));
    Click(view.Control<UI_FilePicker>("f").GetButton());
  }

  // Deletes the folder with its contents when the fixture goes.
  QTemporaryDir mFolder;
};

TEST_F(FilePickerAdapter, SetsItsCellToThePickedPathInUTF8) {
  TestView view("interface: path: '" + PathOf("Überblick/Plan.svg") + "';",
                Picker("pick_title: 'Choose a map', filters: [{file_filter_description: "
                       "'Zeichnungen (Vektor)', file_filter_name: 'svg'}]"));
  EXPECT_EQ(view.Control<UI_StaticText>("f_label").GetValue(), u"Map:");
  Pick(view, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Choose a map");
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Zeichnungen (Vektor) (*.svg)"});
    // Plan.svg does not exist, but its folder does, and the dialog starts there.
    EXPECT_EQ(dialog.directory().path(), mFolder.filePath("Überblick"));
    TypeFileName("Hafen – Süd.svg")(dialog);
  });
  EXPECT_EQ(view.Cell("path"), PathOf("Überblick/Hafen – Süd.svg"));
  // Looking at the path to find that folder must not have created the file.
  EXPECT_FALSE(QFile::exists(mFolder.filePath("Überblick/Plan.svg")));

  view.Set("path", "/srv/Straße.svg");
  EXPECT_EQ(view.Control<UI_FilePicker>("f").GetValue(), u"/srv/Straße.svg");
  view.Type("f", "/srv/Weg.svg");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("path"), "/srv/Weg.svg");
}

TEST_F(FilePickerAdapter, NeverOpensRunsOrCreatesAPathFromTheScript) {
  const std::string script = PathOf("run.sh");
  const std::string folder = PathOf("new folder");
  // None of these exists. The third would create the file x if it were pasted between quotes into
  // a shell command.
  for (const std::string& path : {script, folder, "'; touch " + PathOf("x") + "; '"}) {
    for (const char* type : {"0", "1", "2"}) {
      TestView view("interface: path: '';", Picker(std::string("pick_type: ") + type));
      // Set through the view and not written into the model, where the quotes of the third path
      // would end the string.
      view.Set("path", path);
      Pick(view, [](QFileDialog&) { PressKey(Qt::Key_Escape); });
      EXPECT_EQ(view.Cell("path"), path);
    }
  }
  // Only the folder made by the fixture is left, so no file or folder came from any of the nine
  // rounds.
  EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"Überblick"});
}

// A sent path is taken as agreed only once the sheet shows it; until then the path last shown is
// the one that a new path must differ from.
TEST_F(FilePickerAdapter, SendsWhatDiffersFromThePathLastShown) {
  TestView view("interface: shown: '/srv/a.svg'; picked: '';",
                "file_picker(identifier: 'f', bind_view: @shown, bind_controller: @picked);");
  view.Type("f", "/srv/b.svg");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("picked"), "/srv/b.svg");
  // The picked cell holds b, but the shown cell still says a. Typing a therefore equals the path
  // last shown and is not sent.
  view.Type("f", "/srv/a.svg");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("picked"), "/srv/b.svg");

  // Once b is shown, the same a differs from it and goes out.
  view.Set("shown", "/srv/b.svg");
  view.Type("f", "/srv/a.svg");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("picked"), "/srv/a.svg");
}

TEST_F(FilePickerAdapter, ChoosesAFolderWithoutFilters) {
  TestView view("interface: path: '" + mFolder.path().toStdString() + "';",
                Picker("label: 'Into:', pick_type: 1, filters: [{file_filter_description: 'Maps', "
                       "file_filter_name: 'svg'}]"));
  // The filters are dropped when a folder is picked, and the label given here takes the place of
  // the name 'Map:'.
  EXPECT_TRUE(view.Control<UI_FilePicker>("f").GetFilter().empty());
  EXPECT_EQ(view.Control<UI_StaticText>("f_label").GetValue(), u"Into:");
  Pick(view, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    TypeFileName("Überblick")(dialog);
  });
  EXPECT_EQ(view.Cell("path"), PathOf("Überblick"));
}

TEST_F(FilePickerAdapter, ItsFiltersFollowACellAndSurviveABadList) {
  TestView view(
      "interface: path: ''; types: [{file_filter_description: 'Maps', "
      "file_filter_name: 'svg'}];",
      Picker("filters: @types"));
  const auto& picker = view.Control<UI_FilePicker>("f");
  view.Set("types", Value("[{file_filter_description: 'Fotos – JPEG', file_filter_name: 'jpg'}, "
                          "{file_filter_description: 'Alle', file_filter_name: ''}]"));
  ASSERT_EQ(picker.GetFilter().size(), 2);
  EXPECT_EQ(picker.GetFilter()[0].description, u"Fotos – JPEG");
  // In turn: an entry without a file name, one whose name is a number, an entry that is no
  // dictionary, and a value that is no list. Each throws out of Set, and the two filters from
  // before stay.
  for (const char* bad :
       {"[{file_filter_description: 'Maps'}]", "[{file_filter_name: 3}]", "['svg']", "'svg'"}) {
    EXPECT_THROW(view.Set("types", Value(bad)), tamrel::bad_cast) << bad;
  }
  EXPECT_EQ(picker.GetFilter().size(), 2);
}

TEST_F(FilePickerAdapter, LaysOutTheSameAgain) {
  TestView view(
      "interface: path: '/srv/maps/harbour.svg';",
      Picker("characters: 20") + "edit_text(identifier: 'e', name: 'Note:', bind: @path);");
  const auto frame = view.Frame("f");
  // A second evaluation must give the same frame, and the picker has to start in line with the
  // field below it.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("f"), frame);
  EXPECT_EQ(view.Frame("f").x, view.Frame("e").x);
  SaveScreenshot(view.Window(), "file_picker");
}

}  // namespace
}  // namespace test_support
