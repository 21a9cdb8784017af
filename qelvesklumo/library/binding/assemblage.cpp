#include <qelvesklumo/library/binding/assemblage.hpp>

namespace tamrel {

assemblage_t::~assemblage_t() {
  while (!cleanups_m.empty()) {
    action_t action = std::move(cleanups_m.back());
    cleanups_m.pop_back();
    action();
  }
}

}  // namespace tamrel
