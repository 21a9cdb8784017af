// The loading of the library on the canvas page, in a host's function that reports a failure with
// Fail and hears of released views through Forget.

#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>

using tamrel::any_regular_t;
using namespace tamrel::literals;

namespace {

int Fail(const char* what, const char* why) {
  std::fprintf(stderr, "%s: %s\n", what, why);
  return 1;
}

void Forget(void* /*view*/) {}

}  // namespace

int LoadWidgetSet() {
#include "block.cpp"
  set->Terminate();
  return 0;
}
