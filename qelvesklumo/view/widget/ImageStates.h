#pragma once

#include <qelui/controls/ControlState.h>
#include <qelui/ui/Theme.h>
#include <qelvesklumo/utility/Values.h>

#include <string>

// An image-state dictionary names an image for each look of a control: "normal", "rollover", "down"
// and "down_rollover", and the same four with the prefix "dark_" for dark themes.

namespace qelvesklumo {

// Fills in each state that holds no string from its nearest relative. Without a string under
// "normal", changes nothing and returns false.
bool ReadImageSet(dictionary_t& images);

// Applies the parameter "image", if there is one: a dictionary replaces `images`, anything else
// only its "normal". Returns whether that gave a complete set.
bool ReadImageParameter(const dictionary_t& params, dictionary_t& images);

// The image for exactly this look; empty if `images` has no string for it.
std::string GetImageNameForState(const dictionary_t& images, qelui::controls::ControlState state,
                                 qelui::ui::IconType iconType);

}  // namespace qelvesklumo
