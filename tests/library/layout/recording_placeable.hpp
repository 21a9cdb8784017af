#pragma once

#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

#include <algorithm>
#include <functional>

namespace test_support {

// A placeable that reports the extents it was given and remembers where it was put.
struct recording_placeable_t {
  enum class call_t { measure, measure_vertical, place };

  void measure(tamrel::extents_t& extents) {
    extents = extents_m;
    notify(call_t::measure);
  }

  // Wraps like a text of `area_m` square pixels.
  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed) {
    extents.height() = area_m / std::max(placed.width(), 1);
    notify(call_t::measure_vertical);
  }

  void place(const tamrel::place_data_t& place_data) {
    placed_m = place_data;
    notify(call_t::place);
  }

  tamrel::extents_t extents_m;
  int area_m = 0;
  tamrel::place_data_t placed_m;
  std::function<void(call_t)> on_call_m;

 private:
  void notify(call_t call) const {
    if (on_call_m) on_call_m(call);
  }
};

}  // namespace test_support
