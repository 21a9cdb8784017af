// A host that lets its user change the keys of its commands in the library's shortcut editor, and
// prints the keys that the user confirmed:
//
//   shortcuts [--dark] [--picture-buttons] [--screenshot FILE.png]
//
// It exits with 0 after OK and 1 after Cancel.

#include <qelcore/utility/RefCountedObject.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/dialogs/VisualShortcutsDialog.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <iostream>
#include <string>
#include <string_view>

namespace {

using qelui::ksv::ShortcutSet;

// The host's own commands, and what becomes of the user's choice.
class PhotoAlbumKeys final : public qelui::ksv::IDelegateInterface {
 public:
  std::vector<ShortcutSet> GetShortcutSets() override {
    return {{.name = u"Album",
             .shortcuts = {{u"import", u"Import Photos", u"Library", u"Ctrl+I"},
                           {u"export", u"Export", u"Library", u"Ctrl+E"},
                           {u"new_album", u"New Album", u"Library", u"Ctrl+Shift+N"},
                           {u"rotate_left", u"Rotate Left", u"Photo", u"Ctrl+L"},
                           {u"rotate_right", u"Rotate Right", u"Photo", u"Ctrl+R"},
                           {u"crop", u"Crop", u"Photo", u"C"},
                           {u"favourite", u"Mark as Favourite", u"Photo", u"F"},
                           {u"slideshow", u"Start Slideshow", u"View", u"F5"},
                           {u"zoom_in", u"Zoom In", u"View", u"Ctrl+="},
                           {u"zoom_out", u"Zoom Out", u"View", u"Ctrl+-"},
                           {u"grid", u"Show Grid", u"View", u""}}},
            {.name = u"Minimal", .shortcuts = {{u"import", u"Import Photos", u"Library", u"F2"}}}};
  }

  // Prints the chosen set, a line for each command, and sets the flag that main turns into the
  // exit status.
  void ApplyShortcuts(const ShortcutSet& chosen, const std::vector<ShortcutSet>& /*all*/) override {
    std::cout << "set: " << ToUTF8(chosen.name) << '\n';
    for (const qelui::ksv::Shortcut& shortcut : chosen.shortcuts) {
      std::cout << ToUTF8(shortcut.command) << ": " << ToUTF8(shortcut.key) << '\n';
    }
    confirmed = true;
  }

  // Stays false unless ApplyShortcuts runs, so leaving the editor any other way ends in status 1.
  bool confirmed = false;

 private:
  // The library's strings are UTF-16, while std::cout takes bytes.
  static std::string ToUTF8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
  }
};

// Once the editor is open, saves its picture and closes it.
void ScheduleScreenshot(const QString& path) {
  // The timer fires only once an event loop runs, so this may be called before the editor exists.
  // The path is captured by value because this function has returned by then.
  QTimer::singleShot(300, [path] {
    QWidget* window = QApplication::activeModalWidget();
    // With no modal window open after the 300 ms, nothing is saved or closed.
    if (!window) return;
    if (!window->grab().save(path, "PNG"))
      std::cerr << "Cannot write " << path.toStdString() << '\n';
    // Reached even if the picture could not be written, so a failed save does not leave the window
    // open.
    window->close();
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the palette and the timer below. It also takes Qt's own options out of argc
  // and argv, so the loop sees only what is left.
  QApplication application(argc, argv);
  qelui::ui::StartApplication();

  qelvesklumo::VisualShortcutsDialog::Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--dark") {
      QApplication::setPalette(qelui::ui::MakeDarkPalette());
    } else if (argument == "--picture-buttons") {
      options.flags |= qelui::ksv::VisualShortcutsDialog::kPicturePresetButtons;
    } else if (argument == "--screenshot" && index + 1 < argc) {
      // Steps past the file name so that the loop does not read it as an option. A "--screenshot"
      // in last place fails the test above and gets the usage text.
      ScheduleScreenshot(argv[++index]);
    } else {
      std::cerr << "usage: shortcuts [--dark] [--picture-buttons] [--screenshot FILE.png]\n";
      return 2;
    }
  }

  // Held here as well as handed to the editor, because the answer is read from it after the editor
  // is done.
  const auto keys = std::make_shared<PhotoAlbumKeys>();
  const auto editor = qelcore::utility::MakeRef<qelvesklumo::VisualShortcutsDialog>(
      u"shortcuts", nullptr, nullptr, keys, options);
  const auto loader = qelvesklumo::VisualShortcutsDialog::GetLumoScriptLoader();
  std::stringstream layout(std::string(loader.GetBytes().begin(), loader.GetBytes().end()));
  try {
    editor->ParseStreamAndShow(layout);
  } catch (const std::exception& error) {
    std::cerr << "shortcuts: " << error.what() << '\n';
    // An error gives 2, as wrong usage does, which keeps 1 for a user who did not confirm.
    return 2;
  }
  return keys->confirmed ? 0 : 1;
}
