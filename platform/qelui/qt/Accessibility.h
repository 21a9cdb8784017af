#pragma once

namespace qelui::qt {

// Has screen readers learn the AccessibleRole of nodes.
void InstallAccessibility();

}  // namespace qelui::qt
