#pragma once

#include <qelui/utility/ResourceManager.h>

namespace qelvesklumo {

// The scripts and pictures that ship inside this library: the window of the keyboard-shortcut
// editor, the playground's sample and their icons. Lives until the program exits.
const qelui::utility::ResourceManager& GetBundleResources();

// The toolkit's resources, as the host has set them at the time of each lookup, and then this
// library's own. Lives until the program exits.
const qelui::utility::ResourceManager& GetHostThenBundleResources();

}  // namespace qelvesklumo
