#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/layout/extents.hpp>

namespace qelvesklumo {

// The room that a group keeps inside its edges, besides its margins.
struct FrameSides {
  explicit FrameSides(const dictionary_t& params)
      : mHorizontal{value_or(params, "leftFrame"_name, 0), value_or(params, "rightFrame"_name, 0)},
        mVertical{value_or(params, "topFrame"_name, 0), value_or(params, "bottomFrame"_name, 0)} {}

  void ApplyTo(tamrel::extents_t& extents) const {
    extents.horizontal().border_m = mHorizontal;
    extents.vertical().border_m = mVertical;
  }

  tamrel::side_pair_t mHorizontal;
  tamrel::side_pair_t mVertical;
};

}  // namespace qelvesklumo
