// The named actions of the widget set.

#include <qelcore/debug/Assert.h>
#include <qelui/ui/ToolTips.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>
#include <qelvesklumo/widgetset/KestorWidgetSet.h>
#include <qelvesklumo/library/binding/behavior.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <stdexcept>

namespace qelvesklumo {
namespace {

namespace wyx = tamrel::wyx_canvas::version_0;

enum class TestException : std::int16_t { kPlain = 0, kRuntime = 1, kLogic = 2, kStream = 3 };

// Throws what `kind` selects; 2, for example, gives std::logic_error. The enum has a fixed
// underlying type, so every 16-bit value may be cast to it, and one without a case, such as 7,
// leaves the switch and returns without throwing.
void ThrowTestException(std::int16_t kind) {
  switch (static_cast<TestException>(kind)) {
    case TestException::kPlain: throw std::exception();
    case TestException::kRuntime: throw std::runtime_error("testing std::runtime_error");
    case TestException::kLogic: throw std::logic_error("testing std::logic_error");
    case TestException::kStream:
      throw tamrel::stream_error_t("testing tamrel::stream_error_t", tamrel::line_position_t(""));
  }
}

// Has the host's tester throw `kind`, and catches it as an `Error`. Anything else passes on.
template <class Error>
void CatchAs(const wyx::exception_tester& tester, TestException kind) {
  try {
    tester(static_cast<std::int16_t>(kind));
  } catch (const Error&) {
  }
}

void CatchTestExceptions(const wyx::exception_tester& tester) {
  // Each line pairs a kind with the type that it has to arrive as. An exception of another type
  // leaves through ExecuteAction, which therefore answers true only if none escaped; a tester that
  // returns without throwing passes as well.
  CatchAs<std::exception>(tester, TestException::kPlain);
  CatchAs<std::logic_error>(tester, TestException::kLogic);
  CatchAs<std::runtime_error>(tester, TestException::kRuntime);
  CatchAs<tamrel::stream_error_t>(tester, TestException::kStream);
}

}  // namespace

// Picks the action by name and checks the argument's type before use. An unknown name or an
// argument of another type does nothing and gives an empty value, except that
// "test_catch_exception" throws without a callable tester.
any_regular_t KestorWidgetSet::ExecuteAction(const name_t& action, const any_regular_t& argument) {
  if (action == "execute_root_behavior"_name) {
    // TerminateFramework ends the manager's instance, so the manager is not asked for after that.
    if (!canvas::IsTerminated()) UI_LumoManager::Instance()->GetRootBehavior()();
  } else if (action == "test_throw_exception"_name) {
    if (const double* kind = argument.get_if<double>()) {
      // Numbers arrive as double: 1.0 becomes 1 and raises std::runtime_error.
      ThrowTestException(tamrel::to_integer<std::int16_t>(*kind));
    }
  } else if (action == "test_catch_exception"_name) {
    const auto* tester = argument.get_if<wyx::exception_tester>();
    if (!tester || !*tester) throw std::runtime_error("Invalid Argument");
    CatchTestExceptions(*tester);
    return any_regular_t(true);
  } else if (action == "allow_debug_ui"_name) {
    // The sense is inverted: true switches the writing of assertions to standard output off.
    if (const bool* allow = argument.get_if<bool>())
      qelcore::debug::SetAssertWriteToStdOut(!*allow);
  } else if (action == "action_change_use_tooltips"_name) {
    if (const bool* use = argument.get_if<bool>()) UseToolTips(*use);
  }
  return {};
}

}  // namespace qelvesklumo
