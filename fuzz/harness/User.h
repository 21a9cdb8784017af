#pragma once

#include <fuzz/harness/Input.h>

class QWidget;

namespace fuzz {

// Puts the window of `root` on the screen, active and painted.
void ShowToUser(QWidget& root);

// Takes a step with the pointer or the keyboard, in the window of `root` or in a menu or popup that
// it has opened. Any other step is ignored. The widget may be gone afterwards.
void ActAsUser(QWidget& root, Step step);

}  // namespace fuzz
