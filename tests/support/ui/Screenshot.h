#pragma once

#include <tests/support/ui/Target.h>

#include <QImage>

#include <string_view>

namespace test_support {

// The target with its children, as it looks now.
QImage Screenshot(Target target);

// Writes `name`.png into the folder that QELUI_SCREENSHOTS names. Without that, only draws.
void SaveScreenshot(Target target, std::string_view name);

}  // namespace test_support
