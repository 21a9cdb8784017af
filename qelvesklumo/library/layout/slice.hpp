#pragma once

#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <utility>

namespace tamrel {

// Geometry is kept, and solved, one axis at a time. All numbers are the toolkit's pixels.
enum slice_index_t : std::size_t { horizontal_slice, vertical_slice };

template <class T>
using per_slice_t = std::array<T, 2>;

// `first` is the leading side (left or top), `second` the trailing side (right or bottom).
using side_pair_t = std::pair<int, int>;

// Label guides in the horizontal slice, baselines in the vertical one. A placeable mostly has one
// or none; up to two are kept without allocating.
using guide_set_t = boost::container::small_vector<int, 2>;

}  // namespace tamrel
