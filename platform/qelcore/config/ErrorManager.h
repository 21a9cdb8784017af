#pragma once

// How the library raises errors and reports those that nobody handled: the process's one manager,
// which a host may replace with its own, installed and used on the UI thread. Reporting never
// throws.

#include <qelcore/config/Export.h>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace qelcore::config {

// What stands for "^1" to "^4" in an error text.
using ReplacementValue =
    std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string>;
using ReplacementValues = std::array<ReplacementValue, 4>;

// Puts each value in place of the first occurrence of its placeholder, in order. An absent value
// leaves the placeholder standing.
QELVESKLUMO_API std::string FillPlaceholders(std::string text, const ReplacementValues& values);

// Decides how errors are raised and how the user learns of those that nobody handled. This class is
// the default; a host derives its own. The manager is installed and used on the UI thread.
class QELVESKLUMO_API ErrorManager {
 public:
  virtual ~ErrorManager() = default;

  // Writes "Exception: " and `message` to the standard error stream. Must not throw.
  virtual void ReportError(std::string_view message);

  // Makes a qel_exception of the localized `text`, its placeholders filled.
  virtual std::exception_ptr MakeError(std::string_view text, const ReplacementValues& values);
};

// Returns the manager that it replaces. Null stands for the default.
QELVESKLUMO_API std::shared_ptr<ErrorManager> SetErrorManager(
    std::shared_ptr<ErrorManager> manager);

// Throws the error that the manager makes of `text`, which is usually a "$$$/" key.
[[noreturn]] QELVESKLUMO_API void ThrowError(std::string_view text,
                                             const ReplacementValues& values = {});

QELVESKLUMO_API void ReportError(std::string_view message) noexcept;

// For a catch block: reports the what() of a std::exception, and "unknown" for anything else.
QELVESKLUMO_API void ReportCurrentException() noexcept;

// Runs `function` where no exception may escape, such as under an event loop or in a destructor.
// Reports what it throws, and answers whether it ran to its end.
template <typename Function>
bool ExecuteTopLevelFunction(Function&& function) noexcept {
  try {
    std::forward<Function>(function)();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

}  // namespace qelcore::config
