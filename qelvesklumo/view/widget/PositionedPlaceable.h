#pragma once

#include <qelvesklumo/view/widget/AdapterConcepts.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <exception>
#include <utility>

namespace qelvesklumo {

// Refers to `adapter`; in two passes if it has a measure_vertical().
template <typename Adapter>
  requires Placeable<Adapter>
tamrel::poly_placeable_t MakePlaceable(Adapter& adapter) {
  if constexpr (requires { &Adapter::measure_vertical; }) {
    static_assert(PlaceableInTwoPasses<Adapter>, "measure_vertical has the wrong signature");
    return tamrel::placeable_twopass(&adapter);
  } else {
    return tamrel::placeable(&adapter);
  }
}

// Throws tamrel::stream_error_t, with the text of `error`, at `position`.
[[noreturn]] void RestateAtPosition(const std::exception& error,
                                    const tamrel::line_position_t& position);

// Some parameters are first used in measuring, long after their widget was made. This measures as
// its adapter does, but restates its errors as tamrel::stream_error_t at the position of the
// widget in its script. It holds the placeable that the layout engine refers to, and so can be
// neither copied nor moved.
template <typename Adapter>
class PositionedPlaceable {
 public:
  PositionedPlaceable(Adapter& adapter, tamrel::line_position_t position)
      : mAdapter(adapter), mPosition(std::move(position)), mPlaceable(MakePlaceable(*this)) {}
  PositionedPlaceable(const PositionedPlaceable&) = delete;
  PositionedPlaceable& operator=(const PositionedPlaceable&) = delete;

  tamrel::poly_placeable_t& GetPlaceable() { return mPlaceable; }

  void measure(tamrel::extents_t& extents) {
    try {
      mAdapter.measure(extents);
    } catch (const std::exception& error) {
      RestateAtPosition(error, mPosition);
    }
  }

  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed)
    requires PlaceableInTwoPasses<Adapter>
  {
    try {
      mAdapter.measure_vertical(extents, placed);
    } catch (const std::exception& error) {
      RestateAtPosition(error, mPosition);
    }
  }

  void place(const tamrel::place_data_t& place) { mAdapter.place(place); }

 private:
  Adapter& mAdapter;
  tamrel::line_position_t mPosition;
  tamrel::poly_placeable_t mPlaceable;
};

}  // namespace qelvesklumo
