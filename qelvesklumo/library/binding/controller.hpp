#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/poly.hpp>

#include <boost/function/function_base.hpp>

#include <functional>
#include <type_traits>
#include <utility>

namespace tamrel {

// What a controller calls with each value that the user enters.
template <class T = any_regular_t>
using setter_t = std::function<void(const T&)>;

struct poly_controller_interface : poly_copyable_interface {
  virtual void monitor(setter_t<> setter) = 0;
  virtual void enable(bool enabled) = 0;
};

template <class T>
struct poly_controller_instance : poly_state<T, poly_controller_interface> {
  using poly_controller_instance::poly_state::poly_state;
  using model_type = typename poly_target_t<T>::model_type;

  // A setter that sets no cell fails when it is called, as an empty function does.
  static setter_t<model_type> wrap_setter(setter_t<> setter) {
    if (!setter) {
      return [](const model_type&) { throw boost::bad_function_call(); };
    }
    if constexpr (std::is_same_v<model_type, any_regular_t>) {
      return setter;
    } else {
      return
          [setter = std::move(setter)](const model_type& value) { setter(any_regular_t(value)); };
    }
  }

  // A target that sends its values as any_regular_t itself (`monitor_any`) takes the setter as it
  // is, so that no second function wraps the first.
  void monitor(setter_t<> setter) override {
    if constexpr (requires(poly_target_t<T>& target) { target.monitor_any(std::move(setter)); }) {
      this->target().monitor_any(std::move(setter));
    } else {
      this->target().monitor(wrap_setter(std::move(setter)));
    }
  }
  void enable(bool enabled) override { this->target().enable(enabled); }
};

// Something through which the user sets a cell. The held type names a `model_type`, and its own
// `monitor` takes a `setter_t<model_type>`, which replaces any earlier one.
struct controller : poly_base<poly_controller_interface, poly_controller_instance> {
  using model_type = any_regular_t;
  using poly_base::poly_base;

  void monitor(setter_t<> setter) { interface_ref().monitor(std::move(setter)); }
  void enable(bool enabled) { interface_ref().enable(enabled); }
};

using poly_controller_t = poly<controller>;

}  // namespace tamrel
