#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qelui::ui {

// An amount at the leading and at the trailing edge.
using LayoutPair = std::pair<std::int32_t, std::int32_t>;

// What a node asks of a layout. Guides count from the leading edge: the first horizontal one is
// where the control begins after its label, the first vertical one is the baseline.
struct LayoutExtents {
  struct Slice {
    std::int32_t length = 0;
    LayoutPair overhang;
    LayoutPair border;
    LayoutPair aux;
    std::vector<std::int32_t> guides;
  };

  Slice horizontal;
  Slice vertical;
};

// What a layout gives a node.
struct LayoutPlaceData {
  struct Slice {
    std::int32_t length = 0;
    std::int32_t position = 0;
    LayoutPair overhang;
    std::vector<std::int32_t> guides;
  };

  Slice horizontal;
  Slice vertical;
};

}  // namespace qelui::ui
