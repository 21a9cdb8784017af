#pragma once

#include <qelvesklumo/library/binding/controller.hpp>
#include <qelvesklumo/library/binding/view.hpp>

#include <utility>

// Views and controllers made of functions, for the further cells that an adapter binds.

namespace qelvesklumo {
namespace detail {

template <typename T, typename Display>
struct function_as_view {
  using model_type = T;
  Display display;
};

template <typename T, typename Monitor, typename Enable>
struct functions_as_controller {
  using model_type = T;
  Monitor monitor;
  Enable enable;
};

}  // namespace detail

// Calls `display` with the cell's value as a T. A value of another type throws bad_cast.
template <typename T = tamrel::any_regular_t, typename Display>
tamrel::poly_view_t MakeView(Display display) {
  return tamrel::poly_view_t(detail::function_as_view<T, Display>{std::move(display)});
}

// Calls `monitor` with a tamrel::setter_t<T>, and `enable` with the cell's enabled state.
template <typename T = tamrel::any_regular_t, typename Monitor, typename Enable>
tamrel::poly_controller_t MakeController(Monitor monitor, Enable enable) {
  return tamrel::poly_controller_t(
      detail::functions_as_controller<T, Monitor, Enable>{std::move(monitor), std::move(enable)});
}

// Stores the setter in `slot`, and takes no notice of the cell's enabled state.
template <typename T>
tamrel::poly_controller_t MakeController(tamrel::setter_t<T>& slot) {
  return MakeController<T>([&slot](tamrel::setter_t<T> setter) { slot = std::move(setter); },
                           [](bool) {});
}

}  // namespace qelvesklumo
