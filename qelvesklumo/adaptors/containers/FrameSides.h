#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/library/layout/extents.hpp>

namespace qelvesklumo {

// The room that a group keeps inside its edges, besides its margins.
struct FrameSides {
  static constexpr PixelParameter<int> kLeft{"leftFrame"_name, 0, "Room inside the left edge."};
  static constexpr PixelParameter<int> kRight{"rightFrame"_name, 0, "Inside the right edge."};
  static constexpr PixelParameter<int> kTop{"topFrame"_name, 0, "Inside the top edge."};
  static constexpr PixelParameter<int> kBottom{"bottomFrame"_name, 0, "Inside the bottom edge."};

  explicit FrameSides(const dictionary_t& params)
      : mHorizontal{kLeft(params), kRight(params)}, mVertical{kTop(params), kBottom(params)} {}

  void ApplyTo(tamrel::extents_t& extents) const {
    extents.horizontal().border_m = mHorizontal;
    extents.vertical().border_m = mVertical;
  }

  tamrel::side_pair_t mHorizontal;
  tamrel::side_pair_t mVertical;
};

}  // namespace qelvesklumo
