#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace tamrel {

// Geometry is kept, and solved, one axis at a time. All numbers are the toolkit's pixels.
enum slice_index_t : std::size_t { horizontal_slice, vertical_slice };

template <class T>
using per_slice_t = std::array<T, 2>;

// `first` is the leading side (left or top), `second` the trailing side (right or bottom).
using side_pair_t = std::pair<int, int>;

// Label guides in the horizontal slice, baselines in the vertical one.
using guide_set_t = std::vector<int>;

}  // namespace tamrel
