#include <qelcore/filesupport/Dir.h>
#include <qelcore/string/Strings.h>
#include <qelui/controls/UI_HotTextURL.h>
#include <qelui/ui/Application.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*replace=*/1);
  qelui::ui::StartApplication();
  // A link that an input clicks opens nothing on the machine.
  qelui::controls::UI_HotTextURL::ReplaceURLOpener([](std::u16string_view) { return false; });
  // Nor do the files that widgets keep reach the user's preferences.
  static std::string preferences = "/tmp/qelvesklumo-fuzz-XXXXXX";
  if (mkdtemp(preferences.data())) {
    qelcore::filesupport::Dir::SetGlobalPrefDir(
        qelcore::filesupport::Dir(qelcore::string::UTF8to16(preferences)));
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(preferences, ignored);
    });
  }
  return 0;
}

// Fontconfig keeps offsets in place of pointers, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
