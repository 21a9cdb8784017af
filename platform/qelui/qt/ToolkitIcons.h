#pragma once

#include <string>
#include <string_view>

namespace qelui::qt {

// The SVG text of one of the icons that controls fall back on, or nothing. A name followed by "_D"
// gives the variant for dark themes.
std::string GetToolkitIcon(std::u16string_view name);

}  // namespace qelui::qt
