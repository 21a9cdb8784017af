#include <qelvesklumo/library/values/name.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_set>
#include <vector>

namespace tamrel {
inline namespace version_1 {
namespace {

class name_pool_t {
 public:
  // Never destroyed, so that names stay valid while other static objects are.
  static name_pool_t& instance() {
    static name_pool_t& pool = *new name_pool_t;
    return pool;
  }

  const char* intern(std::string_view text) {
    const std::lock_guard lock(mutex_m);
    if (const auto found = index_m.find(text); found != index_m.end()) return found->data();
    return index_m.insert(store(text)).first->data();
  }

 private:
  static constexpr std::size_t block_size = 4096;

  std::string_view store(std::string_view text) {
    const std::size_t size = text.size() + 1;
    if (size > static_cast<std::size_t>(block_end_m - cursor_m)) {
      const std::size_t capacity = std::max(size, block_size);
      cursor_m = blocks_m.emplace_back(std::make_unique<char[]>(capacity)).get();
      block_end_m = cursor_m + capacity;
    }
    const std::string_view copy(cursor_m, text.copy(cursor_m, text.size()));
    cursor_m += size;  // Blocks start as zeros, which terminate the copy.
    return copy;
  }

  std::mutex mutex_m;
  std::unordered_set<std::string_view> index_m;
  std::vector<std::unique_ptr<char[]>> blocks_m;
  char* cursor_m = nullptr;
  char* block_end_m = nullptr;
};

}  // namespace

name_t::name_t(const char* text) : name_t(std::string_view(text ? text : "")) {}

name_t::name_t(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (!text.empty()) ptr_m = name_pool_t::instance().intern(text);
}

std::ostream& operator<<(std::ostream& out, name_t name) { return out << name.c_str(); }

}  // namespace version_1
}  // namespace tamrel
