#pragma once

#include <type_traits>
#include <utility>

namespace tamrel::implementation {

// Gives a variable another value until the end of the scope.
template <class T>
class scoped_value_t {
 public:
  scoped_value_t(T& variable, std::type_identity_t<T> value)
      : variable_m(variable), saved_m(std::exchange(variable, value)) {}
  scoped_value_t(const scoped_value_t&) = delete;
  scoped_value_t& operator=(const scoped_value_t&) = delete;
  ~scoped_value_t() { variable_m = saved_m; }

 private:
  T& variable_m;
  const T saved_m;
};

}  // namespace tamrel::implementation
