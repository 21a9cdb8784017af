#pragma once

// What a user does. The events enter Qt where those of the window system do, so a target must be
// showing, and gets nothing while it is covered, disabled or blocked by a modal window. Each action
// returns when its events have been handled, and may destroy its target.

#include <qelui/ui/PointerEvent.h>
#include <tests/support/ui/Target.h>

#include <QtCore/qnamespace.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// As in Click(button, {.keys = kShiftKey}).
struct Pointer {
  // In the target's pixels; it may lie outside. By default the target's centre.
  std::optional<qelui::PointF32> at;
  qelui::utility::ModKeys keys;
  qelui::ui::MouseButton button = qelui::ui::MouseButton::kPrimary;
};

void MoveTo(Target target, Pointer pointer = {});
void Press(Target target, Pointer pointer = {});
void Release(Target target, Pointer pointer = {});
void Click(Target target, Pointer pointer = {});
void DoubleClick(Target target, Pointer pointer = {});
// Presses, moves in a few steps, and releases.
void Drag(Target target, qelui::PointF32 from, qelui::PointF32 to,
          qelui::utility::ModKeys keys = {});
// Positive `notches` turn the wheel away from the user.
void TurnWheel(Target target, float notches, Pointer pointer = {});
// Takes the pointer out of the target's window.
void MoveAway(Target target);

// Keys go to the open menu, or else to the focused widget of the active window.
void PressKey(Qt::Key key, qelui::utility::ModKeys keys = {});
void KeyDown(Qt::Key key, qelui::utility::ModKeys keys = {});
void KeyRepeat(Qt::Key key, qelui::utility::ModKeys keys = {});
void KeyUp(Qt::Key key, qelui::utility::ModKeys keys = {});
// `text` is UTF-8.
void Type(std::string_view text);

// Makes the target's window the active one.
void Activate(Target target);
// Activates the window and gives the target the focus, as the Tab key would.
void Focus(Target target);
// Uses the close box of the target's window.
void CloseWindow(Target target);

// Rests the pointer on the target, and gives the text of the tooltip that appears, if any.
std::string ToolTipOf(Target target, Pointer pointer = {});

// Handles what is waiting, deferred deletes included.
void ProcessEvents();
// Runs the event loop until `condition` holds. Answers false if the time ran out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));

// Ends a drag that a test has left unfinished. Done after each test.
void LetGoOfEverything();

}  // namespace test_support
