/*
 * Names three button values, stored as 32-bit integers from 0 to 2.
 */
#pragma once

#include <cstdint>

namespace qelui::controls {

enum class ButtonValue : std::int32_t { kOff = 0, kOn = 1, kMixed = 2 };

}  // namespace qelui::controls
