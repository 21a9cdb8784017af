#include <qelui/controls/UI_HotTextURL.h>
#include <qelui/ui/Application.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*replace=*/1);
  qelui::ui::StartApplication();
  // A link that an input clicks opens nothing on the machine.
  qelui::controls::UI_HotTextURL::ReplaceURLOpener([](std::u16string_view) { return false; });
  return 0;
}

// Fontconfig keeps offsets in place of pointers, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
