#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/poly.hpp>

#include <type_traits>

namespace tamrel {

struct poly_view_interface : poly_copyable_interface {
  virtual void display(const any_regular_t& value) = 0;
};

template <class T>
struct poly_view_instance : poly_state<T, poly_view_interface> {
  using poly_view_instance::poly_state::poly_state;
  using model_type = typename poly_target_t<T>::model_type;

  void display(const any_regular_t& value) override {
    if constexpr (std::is_same_v<model_type, any_regular_t>) {
      this->target().display(value);
    } else {
      this->target().display(value.cast<model_type>());
    }
  }
};

// Something that shows a cell's value. The held type names the `model_type` that its own `display`
// takes; a value of another type throws bad_cast and does not reach it.
struct view : poly_base<poly_view_interface, poly_view_instance> {
  using model_type = any_regular_t;
  using poly_base::poly_base;

  void display(const any_regular_t& value) { interface_ref().display(value); }
};

using poly_view_t = poly<view>;

}  // namespace tamrel
