#pragma once

// Values that their copies share and never change: a new value is a new object. Copies may cross
// threads, as the value they hold may.

#include <qelvesklumo/library/values/type_info.hpp>

#include <memory>
#include <utility>

namespace tamrel {
inline namespace version_1 {

// A value that its copies share, and that therefore never changes: a new value is a new object.
template <class T>
class copy_on_write {
 public:
  explicit copy_on_write(T value = {}) : value_m(std::make_shared<T>(std::move(value))) {}

  // Moving copies, so that there is always a value.
  copy_on_write(const copy_on_write&) noexcept = default;
  copy_on_write& operator=(const copy_on_write&) noexcept = default;

  const T& operator*() const noexcept { return *value_m; }
  const T* operator->() const noexcept { return value_m.get(); }

  friend bool operator==(const copy_on_write& a, const copy_on_write& b) {
    return a.value_m == b.value_m || *a == *b;
  }

 private:
  std::shared_ptr<const T> value_m;
};

}  // namespace version_1

template <class T>
inline constexpr implementation::type_instance_t implementation::type_record<copy_on_write<T>> = {
    .name_m = "copy_on_write:version_1:tamrel", .parameter_m = {&type_record<T>}};

}  // namespace tamrel
