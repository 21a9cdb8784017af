/*
 * Translates Qt's mouse, wheel and key events into the toolkit's own, keeping no state between
 * calls. Modifiers go through one mapping for sets and one for single keys. The two must pair the
 * same keys, because ToKeyboardEvent combines them to say what is held once the event has taken
 * effect.
 */
#include <qelui/qt/Events.h>

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace qelui::qt {
namespace {

// Qt reports Shift+Tab as Backtab; both become Tab here, and the shift key in the event's modKeys
// tells them apart. Letters and digits come out as kOther and are known by their character.
ui::KeyboardCode ToKeyboardCode(int key) {
  using enum ui::KeyboardCode;
  switch (key) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kTab;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_Return: return kReturn;
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Delete: return kDelete;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Home: return kHome;
    case Qt::Key_End: return kEnd;
    case Qt::Key_PageUp: return kPageUp;
    case Qt::Key_PageDown: return kPageDown;
    default: return kOther;
  }
}

utility::ModKeys ModKeyOf(int key) {
  switch (key) {
    case Qt::Key_Meta: return utility::kControlKey;
    case Qt::Key_Shift: return utility::kShiftKey;
    case Qt::Key_Control: return utility::kCommandKey;
    case Qt::Key_Alt: return utility::kOptionKey;
    default: return {};
  }
}

float WheelNotches(const QWheelEvent& event) {
  // Some systems turn the wheel sideways while Option is held.
  const QPoint angle = event.angleDelta();
  const bool sideways = angle.y() == 0 && event.modifiers().testFlag(Qt::AltModifier);
  // Qt gives 120 units a notch, so an angle of 60 is half a notch and -240 is two the other way.
  return static_cast<float>(sideways ? angle.x() : angle.y()) /
         static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
}

}  // namespace

utility::ModKeys ToModKeys(Qt::KeyboardModifiers modifiers) {
  return utility::ModKeys()
      .Set(utility::kControlKey, modifiers.testFlag(Qt::MetaModifier))
      .Set(utility::kShiftKey, modifiers.testFlag(Qt::ShiftModifier))
      .Set(utility::kCommandKey, modifiers.testFlag(Qt::ControlModifier))
      .Set(utility::kOptionKey, modifiers.testFlag(Qt::AltModifier));
}

ui::MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return ui::MouseButton::kPrimary;
    case Qt::MiddleButton: return ui::MouseButton::kMiddle;
    case Qt::RightButton: return ui::MouseButton::kSecondary;
    default: return ui::MouseButton::kNone;
  }
}

ui::PointerEvent ToPointerEvent(const QSinglePointEvent& event, const QWidget& receiver) {
  // Qt rounds the position that it hands a widget, and the global one, to whole pixels; the
  // position in the widget's window keeps the fractions of a pointer that has them. An event that
  // is made for the widget alone has its own position there instead, which is then taken.
  const QPointF inReceiver = event.position() + QPointF(receiver.mapToGlobal(QPoint()));
  const QPointF inWindow =
      event.scenePosition() + QPointF(receiver.window()->mapToGlobal(QPoint()));
  // With the window at x = 100, a scene position of 10.6 gives 110.6 and the widget's rounded one
  // 110 or 111, so the window's is taken. A gap of a pixel or more on either axis selects the
  // widget's.
  const bool rounded =
      std::abs(inWindow.x() - inReceiver.x()) < 1 && std::abs(inWindow.y() - inReceiver.y()) < 1;
  const QPointF global = rounded ? inWindow : inReceiver;
  ui::PointerEvent result{
      .globalPosition = {static_cast<float>(global.x()), static_cast<float>(global.y())},
      .modKeys = ToModKeys(event.modifiers()),
      .button = ToMouseButton(event.button())};
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      result.action = ui::PointerAction::kPress;
      // Qt sends the second press as a double click in place of a press, so a third arrives as a
      // press and counts as 1.
      result.clickCount = event.type() == QEvent::MouseButtonDblClick ? 2 : 1;
      break;
    case QEvent::MouseButtonRelease: result.action = ui::PointerAction::kRelease; break;
    case QEvent::Wheel:
      result.action = ui::PointerAction::kWheel;
      result.wheelDelta = WheelNotches(static_cast<const QWheelEvent&>(event));
      break;
    default: break;
  }
  return result;
}

ui::KeyboardEvent ToKeyboardEvent(const QKeyEvent& event) {
  using Type = ui::KeyboardEvent::Type;
  // Pressing Shift yields a set with Shift and releasing it one without, whatever Qt's modifiers
  // say; for other keys ModKeyOf is empty. Only the first UTF-16 unit of the text is kept, and
  // only if printable, so Return's control character becomes zero.
  const bool down = event.type() == QEvent::KeyPress;
  const QString text = event.text();
  // Systems differ on whether a modifier key's own event counts that key.
  return {.type = down ? Type::kKeyDown : Type::kKeyUp,
          .code = ToKeyboardCode(event.key()),
          .modKeys = ToModKeys(event.modifiers()).Set(ModKeyOf(event.key()), down),
          .character = !text.isEmpty() && text[0].isPrint() ? text[0].unicode() : u'\0',
          .isRepeat = event.isAutoRepeat()};
}

bool IsModifierKey(const QKeyEvent& event) { return !ModKeyOf(event.key()).IsEmpty(); }

}  // namespace qelui::qt
