#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tamrel {

// Everything that has to be undone when a view goes. Its destructor runs the clean-ups newest
// first, so whatever was registered may rely on all that was registered before it.
class assemblage_t {
 public:
  assemblage_t() = default;
  assemblage_t(const assemblage_t&) = delete;
  assemblage_t& operator=(const assemblage_t&) = delete;
  ~assemblage_t();

  // `action` must not throw.
  void cleanup(std::function<void()> action);

  // Makes a T that lives until its turn among the clean-ups.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    cleanup([object] {});
    return *object;
  }

 private:
  std::vector<std::function<void()>> cleanups_m;
};

}  // namespace tamrel
