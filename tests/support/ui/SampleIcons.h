#pragma once

#include <qelui/utility/ResourceManager.h>

namespace test_support {

// The resources of the process during a test: the vector icons "link" and "menu", 16 pixels square,
// and their twins for dark themes, whose names end in "_D".
const qelui::utility::ResourceManager& SampleIcons();

}  // namespace test_support
