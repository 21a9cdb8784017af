// A canvas host's test hook: the library catches, by their types, the exceptions that the host's
// tester throws, a tamrel::stream_error_t among them, and throws them by type as well. The host
// loads the library at run time and links the value types alone.

#include "Check.h"

#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <dlfcn.h>
#include <QApplication>

#include <memory>
#include <stdexcept>

namespace wyx = tamrel::wyx_canvas::version_0;
using namespace tamrel::literals;
using tamrel::any_regular_t;

namespace {

int gAsked = 0;

void Throw(std::int16_t kind) {
  ++gAsked;
  switch (kind) {
    case 0: throw std::exception();
    case 1: throw std::runtime_error("runtime");
    case 2: throw std::logic_error("logic");
    default: throw tamrel::stream_error_t("stream", tamrel::line_position_t("hook"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  void* library = dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  Check(library != nullptr, "the library loads");
  if (!library) return Result();
  const auto get = reinterpret_cast<wyx::get_widget_set_t>(dlsym(library, "get_widget_set"));
  const std::unique_ptr<wyx::ICanvasWidgetSet> set(get ? get() : nullptr);
  Check(set != nullptr, "the library gives its widget set");
  if (!set) return Result();
  set->Initialize({});

  any_regular_t caught;
  try {
    caught = set->ExecuteAction("test_catch_exception"_name,
                                any_regular_t(wyx::exception_tester{&Throw}));
  } catch (const std::exception& error) {
    std::cerr << "let through: " << error.what() << '\n';
  }
  Check(caught == any_regular_t(true), "each kind is caught as its own type");
  Check(gAsked == 4, "the tester is asked for all four kinds");

  bool thrown = false;
  try {
    set->ExecuteAction("test_throw_exception"_name, any_regular_t(3.0));
  } catch (const tamrel::stream_error_t& error) {
    thrown = !error.positions().empty();
  }
  Check(thrown, "kind 3 is thrown as a tamrel::stream_error_t");
  set->Terminate();
  return Result();
}
