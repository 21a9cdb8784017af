/*
 * Carries four side lengths from a widget's arguments to the borders of its extents. They are read
 * once, at construction, and paired as left with right and top with bottom. ApplyTo can then run
 * at each measure without the arguments.
 */
#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/library/layout/extents.hpp>

namespace qelvesklumo {

// The room that a group keeps inside its edges, besides its margins.
struct FrameSides {
  static constexpr PixelParameter<int> kLeftFrame{"leftFrame"_name, 0,
                                                  "Room that is added to the left margin."};
  static constexpr PixelParameter<int> kRightFrame{"rightFrame"_name, 0, "The same at the right."};
  static constexpr PixelParameter<int> kTopFrame{
      "topFrame"_name, 0,
      "The same at the top. Without it, the top gets the height of the header."};
  static constexpr PixelParameter<int> kBottomFrame{
      "bottomFrame"_name, 0, "The same at the bottom; only together with `topFrame`."};

  explicit FrameSides(const ParsedParameters& params)
      : mHorizontal{kLeftFrame(params), kRightFrame(params)},
        mVertical{kTopFrame(params), kBottomFrame(params)} {}

  // Replaces both border pairs and adds nothing to what they held. A side that was not given
  // counts as 0 and is written too, so it clears an earlier border.
  void ApplyTo(tamrel::extents_t& extents) const {
    extents.horizontal().border_m = mHorizontal;
    extents.vertical().border_m = mVertical;
  }

  tamrel::side_pair_t mHorizontal;
  tamrel::side_pair_t mVertical;
};

}  // namespace qelvesklumo
