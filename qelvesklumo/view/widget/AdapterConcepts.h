#pragma once

#include <qelvesklumo/library/binding/controller.hpp>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

#include <concepts>

// The members that the layout engine and the sheets find by name on an adapter. Each is checked
// by its exact signature, so that a member that hides the base's under another signature fails to
// compile instead of going unused.

namespace qelvesklumo {

// measure(extents_t&), const or not, and place(const place_data_t&).
template <typename Adapter>
concept Placeable =
    (
        requires { static_cast<void (Adapter::*)(tamrel::extents_t&)>(&Adapter::measure); } ||
        requires {
          static_cast<void (Adapter::*)(tamrel::extents_t&) const>(&Adapter::measure);
        }) &&
    requires { static_cast<void (Adapter::*)(const tamrel::place_data_t&)>(&Adapter::place); };

// A placeable whose height depends on the width that it was given.
template <typename Adapter>
concept PlaceableInTwoPasses = Placeable<Adapter> && requires {
  static_cast<void (Adapter::*)(tamrel::extents_t&, const tamrel::place_data_t&)>(
      &Adapter::measure_vertical);
};

// display(const model_type&): shows a cell.
template <typename Adapter>
concept CellDisplay = requires {
  typename Adapter::model_type;
  static_cast<void (Adapter::*)(const typename Adapter::model_type&)>(&Adapter::display);
};

// monitor(setter_t<model_type>), or monitor_any(setter_t<>) for one that sends any_regular_t, and
// enable(bool): sets a cell, and follows whether it matters.
template <typename Adapter>
concept CellControl =
    requires {
      typename Adapter::model_type;
      static_cast<void (Adapter::*)(bool)>(&Adapter::enable);
    } &&
    (
        requires {
          static_cast<void (Adapter::*)(tamrel::setter_t<typename Adapter::model_type>)>(
              &Adapter::monitor);
        } ||
        requires { static_cast<void (Adapter::*)(tamrel::setter_t<>)>(&Adapter::monitor_any); });

}  // namespace qelvesklumo
