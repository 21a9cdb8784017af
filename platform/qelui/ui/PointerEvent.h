#pragma once

#include <qelui/paint/Geometry.h>
#include <qelui/utility/ModKeys.h>

namespace qelui::ui {

enum class PointerAction { kPress = 1, kRelease = 2, kMove = 3, kWheel = 4, kLeave = 5 };

enum class MouseButton { kNone = 0, kPrimary = 1, kMiddle = 2, kSecondary = 4 };

// What a mouse, a pen or a finger did. A plain value, which may be kept.
struct PointerEvent {
  PointerAction action = PointerAction::kMove;
  // In the coordinates of the node that is handed the event.
  PointF32 position;
  PointF32 globalPosition;
  utility::ModKeys modKeys;
  // The button that was pressed or released.
  MouseButton button = MouseButton::kNone;
  // 1 for a press, 2 for the second press of a double click.
  int clickCount = 0;
  // In notches, positive away from the user. A touchpad gives fractions.
  float wheelDelta = 0;

  PointerAction GetAction() const { return action; }
  bool IsAction(PointerAction other) const { return action == other; }
  bool IsButton(MouseButton other) const { return button == other; }
  bool IsPrimaryPress() const {
    return IsAction(PointerAction::kPress) && IsButton(MouseButton::kPrimary);
  }
  PointF32 GetPosition() const { return position; }
  utility::ModKeys GetModKey() const { return modKeys; }
  int GetClickCount() const { return clickCount; }
  float GetMouseWheelDelta() const { return wheelDelta; }
};

using MouseEvent = PointerEvent;

}  // namespace qelui::ui
