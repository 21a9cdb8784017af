/*
 * Translates arrow keys into a step of one, and walks a ring of buttons by that step.
 */
#include <qelui/qt/ArrowKeys.h>

#include <algorithm>

namespace qelui::qt {

int GetArrowStep(const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (!event.IsKeyDown()) return 0;
  if (event.CompareShortcut(kRight) || event.CompareShortcut(kDown)) return 1;
  return event.CompareShortcut(kLeft) || event.CompareShortcut(kUp) ? -1 : 0;
}

controls::UI_ButtonSharedPtr FindNeighbour(std::span<const controls::UI_ButtonSharedPtr> buttons,
                                           const controls::UI_Button& current, int step) {
  const auto count = std::ssize(buttons);
  const auto start = std::find(buttons.begin(), buttons.end(), &current) - buttons.begin();
  for (std::ptrdiff_t distance = 1; distance < count; ++distance) {
    const auto& button =
        buttons[static_cast<std::size_t>((start + count + step * distance) % count)];
    if (button->UI_IsOnScreen() && !button->IsDisabled()) return button;
  }
  return nullptr;
}

}  // namespace qelui::qt
