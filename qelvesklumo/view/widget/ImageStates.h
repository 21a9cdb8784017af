#pragma once

#include <qelvesklumo/view/Values.h>

// An image-state dictionary names an image for each look of a control: "normal", "rollover", "down"
// and "down_rollover", and the same four with the prefix "dark_" for dark themes.

namespace qelvesklumo {

// Fills in each state that holds no string from its nearest relative. Without a string under
// "normal", changes nothing and returns false.
bool ReadImageSet(dictionary_t& images);

// Applies the parameter "image", if there is one: a dictionary replaces `images`, anything else
// only its "normal". Returns whether that gave a complete set.
bool ReadImageParameter(const dictionary_t& params, dictionary_t& images);

}  // namespace qelvesklumo
