#include <qelui/ui/Application.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*replace=*/1);
  qelui::ui::StartApplication();
  return 0;
}
