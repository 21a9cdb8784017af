#pragma once

#include <qelvesklumo/library/layout/placeable_fwd.hpp>
#include <qelvesklumo/library/values/poly.hpp>

#include <concepts>
#include <utility>

namespace tamrel {

// Anything that the layout engine can measure and place.
struct poly_placeable_interface : poly_copyable_interface {
  // Fills in `extents`, which arrives with every number 0 and no guides.
  virtual void measure(extents_t& extents) = 0;

  virtual void place(const place_data_t& place_data) = 0;

  // Whether this is a poly_placeable_twopass_interface. The engine asks once for each widget that
  // it is given, which a cast would answer only by searching the instance's classes.
  virtual bool is_twopass() const noexcept { return false; }
};

// A placeable whose height depends on its width, such as text that wraps.
struct poly_placeable_twopass_interface : poly_placeable_interface {
  // Called in every layout once `placed` is final horizontally. `extents` arrives as last measured;
  // only its vertical slice is kept.
  virtual void measure_vertical(extents_t& extents, const place_data_t& placed) = 0;

  bool is_twopass() const noexcept final { return true; }
};

namespace implementation {

template <class T, class Interface>
struct placeable_state : poly_state<T, Interface> {
  using placeable_state::poly_state::poly_state;

  void measure(extents_t& extents) override { this->target().measure(extents); }
  void place(const place_data_t& place_data) override { this->target().place(place_data); }
};

}  // namespace implementation

template <class T>
using poly_placeable_instance = implementation::placeable_state<T, poly_placeable_interface>;

template <class T>
struct poly_placeable_twopass_instance
    : implementation::placeable_state<T, poly_placeable_twopass_interface> {
  using poly_placeable_twopass_instance::placeable_state::placeable_state;

  void measure_vertical(extents_t& extents, const place_data_t& placed) override {
    this->target().measure_vertical(extents, placed);
  }
};

// Lays its object out in one pass, even one that has a measure_vertical().
struct placeable : poly_base<poly_placeable_interface, poly_placeable_instance> {
  using poly_base::poly_base;

  void measure(extents_t& extents) { interface_ref().measure(extents); }
  void place(const place_data_t& place_data) { interface_ref().place(place_data); }
  // Whether it holds a placeable_twopass, whichever holder it is now in.
  bool is_twopass() const noexcept { return interface_ref().is_twopass(); }
};

// Stays two-pass when it is passed, copied or moved as a `placeable`.
struct placeable_twopass : placeable {
  using interface_type = poly_placeable_twopass_interface;

  template <class T>
    requires(!std::derived_from<T, placeable>)
  explicit placeable_twopass(T held)
      : placeable(std::in_place_type<poly_placeable_twopass_instance<T>>, std::move(held)) {}

  void measure_vertical(extents_t& extents, const place_data_t& placed) {
    poly_cast<placeable_twopass>(*this).measure_vertical(extents, placed);
  }
};

}  // namespace tamrel
