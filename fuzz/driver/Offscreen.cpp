#include <qelui/ui/Application.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*replace=*/1);
  qelui::ui::StartApplication();
  return 0;
}

// Fontconfig keeps offsets in place of pointers, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
