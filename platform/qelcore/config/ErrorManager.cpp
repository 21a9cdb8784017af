#include <qelcore/config/ErrorManager.h>

#include <qelcore/config/Exception.h>
#include <qelcore/config/Localizer.h>

#include <algorithm>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace qelcore::config {
namespace {

// Never destroyed, since destructors that run at exit may still report.
std::shared_ptr<ErrorManager>& InstalledManager() {
  static auto* const manager = new std::shared_ptr<ErrorManager>;
  return *manager;
}

// A counted copy, so that a manager may replace itself while it is being called.
std::shared_ptr<ErrorManager> CurrentManager() {
  return InstalledManager() ? InstalledManager() : std::make_shared<ErrorManager>();
}

struct ReplacementText {
  std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }

  std::optional<std::string> operator()(const auto& value) const {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
  }
};

}  // namespace

std::string FillPlaceholders(std::string text, const ReplacementValues& values) {
  // Every placeholder is found in the text as given, so that a value that holds one stays as it is.
  std::vector<std::pair<std::size_t, std::size_t>> places;  // Position and index of each value.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t position = text.find('^' + std::to_string(i + 1));
    if (position != text.npos) places.emplace_back(position, i);
  }
  std::sort(places.rbegin(), places.rend());
  for (const auto& [position, i] : places) {
    if (const auto replacement = std::visit(ReplacementText{}, values[i])) {
      text.replace(position, 2, *replacement);
    }
  }
  return text;
}

void ErrorManager::ReportError(std::string_view message) {
  std::cerr << "Exception: " << message << std::endl;
}

std::exception_ptr ErrorManager::MakeError(std::string_view text, const ReplacementValues& values) {
  return std::make_exception_ptr(
      qel_exception(FillPlaceholders(string::UTF16to8(Localize(text)), values)));
}

std::shared_ptr<ErrorManager> SetErrorManager(std::shared_ptr<ErrorManager> manager) {
  return std::exchange(InstalledManager(), std::move(manager));
}

void ThrowError(std::string_view text, const ReplacementValues& values) {
  std::rethrow_exception(CurrentManager()->MakeError(text, values));
}

void ReportError(std::string_view message) noexcept { CurrentManager()->ReportError(message); }

void ReportCurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("unknown");
  }
}

}  // namespace qelcore::config
