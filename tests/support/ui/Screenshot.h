#pragma once

#include <tests/support/ui/Target.h>

#include <QImage>

#include <functional>
#include <string_view>

namespace test_support {

// The target with its children, as it looks now.
QImage Screenshot(Target target);

// Writes `name`.png into the folder that QELUI_SCREENSHOTS names. Without that, only draws.
void SaveScreenshot(Target target, std::string_view name);

// Runs `draw` under the light palette and then under the dark one, and puts the application's
// palette back afterwards, also when `draw` fails.
void InLightAndDark(const std::function<void(bool dark)>& draw);

}  // namespace test_support
