#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <optional>

namespace qelvesklumo {

// The "min_value" and "max_value" of a widget or of a "min_max_filter", where they are numbers.
struct NumberBounds {
  static constexpr auto kMinValue =
      shared::kMinValue.WithMeaning("The least value, in the cell's terms.");
  static constexpr auto kMaxValue =
      shared::kMaxValue.WithMeaning("The greatest value, in the cell's terms.");

  explicit NumberBounds(const dictionary_t& bounds);
  // Those of a declared widget's own parameters.
  explicit NumberBounds(const ParsedParameters& params);

  bool HasBoth() const { return mMinimum && mMaximum; }

  // Throws std::logic_error if the bounds are in the wrong order, or if one is missing and the
  // number edit has a slider.
  void CheckForEditNumber(bool hasSlider) const;

  std::optional<double> mMinimum;
  std::optional<double> mMaximum;
};

}  // namespace qelvesklumo
