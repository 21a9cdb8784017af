#pragma once

#include <string>

#include <qelui/utility/ResourceManager.h>

namespace test_support {

// The resources of the process during a test: the vector icons "link" and "menu", 16 pixels square,
// and their twins for dark themes, whose names end in "_D".
const qelui::utility::ResourceManager& SampleIcons();

// The bytes of a PNG file of a blue square, for a test's own resources.
std::string BluePng(int side);

}  // namespace test_support
