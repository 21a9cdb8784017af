#include <qelvesklumo/library/values/localization.hpp>

#include <memory>
#include <stdexcept>
#include <utility>

namespace tamrel {
namespace {

constinit std::shared_ptr<const localization_routine_t> routine_g;

}  // namespace

void localization_register(localization_routine_t routine) {
  routine_g = std::make_shared<localization_routine_t>(std::move(routine));
}

bool localization_ready() { return routine_g && *routine_g; }

std::string localization_invoke(const std::string& text) {
  if (!localization_ready()) {
    throw std::runtime_error("Attempting to call an unregistered localization routine.");
  }
  const auto running = routine_g;
  return (*running)(text);
}

}  // namespace tamrel
