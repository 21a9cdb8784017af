#pragma once

#include <qelvesklumo/view/widget/Parameter.h>

#include <string_view>

// The parameters that several number widgets read, each declared once. A widget gives its own
// default and meaning: `numbers::kDigits.WithDefault(5, "The room for the number.")`.

namespace qelvesklumo::numbers {

inline constexpr Parameter<double> kValue{"value"_name, kNoDefault,
                                          "What it shows without a cell."};
inline constexpr Parameter<int> kDigits{"digits"_name, kNoDefault, "The least width, in digits."};
inline constexpr Parameter<int> kDecimalPlaces{"decimal_places"_name, kNoDefault,
                                               "How many are shown and kept."};
inline constexpr Parameter<double> kIncrement{"increment"_name, 1, "The step of an arrow key."};
inline constexpr Parameter<double> kCmdIncrement{"cmd_increment"_name, kNoDefault,
                                                 "The same with Command (Ctrl) held."};
inline constexpr Parameter<double> kShiftIncrement{"shift_increment"_name, kNoDefault,
                                                   "The same with Shift held."};
inline constexpr Parameter<bool> kShowEditBox{"show_editbox"_name, kNoDefault,
                                              "A field for typing the number."};
inline constexpr Parameter<bool> kSnapToInt{"snap_to_int"_name, true,
                                            "The thumb stops only at whole numbers."};
inline constexpr PixelParameter<float> kMinLength{"minLength"_name, kNoDefault,
                                                  "The length of the slider, in pixels."};

// A range: `{ min_value: ..., max_value: ... }`, or a cell that holds one.
constexpr Parameter<any_regular_t> BoundsParameter(name_t name, std::string_view meaning) {
  return {name, kNoDefault, meaning, ParameterType::kDictionary};
}

}  // namespace qelvesklumo::numbers
