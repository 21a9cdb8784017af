/*
 * Turns a user's actions into Qt events. Mouse and key events enter through Qt's test hooks for
 * window system input, while wheel, leave and tooltip events are delivered directly. Mouse actions
 * go through a short-lived Mouse object, but the held buttons and the clock are shared by all
 * calls, so separate Press, MoveTo and Release calls form one drag. Pending events are processed
 * after each mouse or key event, and LetGoOfEverything clears the held buttons between tests.
 */
#include <tests/support/ui/UserActions.h>

#include <qelui/ui/Application.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QtCore/qtestsupport_core.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace test_support {
namespace {

using qelui::PointF32;
using qelui::utility::ModKeys;

// Outlives each Mouse, so that a MoveTo after a Press still reports the button as down.
Qt::MouseButtons gHeldButtons;
// An artificial clock in milliseconds that only moves forward. Qt tells a double click from two
// single ones by these stamps, not by how fast the test runs.
int gTimestamp = 0;

// Command becomes Qt's Control and control becomes Meta, the pairing that Qt uses on macOS.
Qt::KeyboardModifiers ToQt(ModKeys keys) {
  using namespace qelui::utility;
  return Qt::KeyboardModifiers()
      .setFlag(Qt::MetaModifier, keys.Test(kControlKey))
      .setFlag(Qt::ShiftModifier, keys.Test(kShiftKey))
      .setFlag(Qt::ControlModifier, keys.Test(kCommandKey))
      .setFlag(Qt::AltModifier, keys.Test(kOptionKey));
}

Qt::MouseButton ToQt(qelui::ui::MouseButton button) {
  switch (button) {
    case qelui::ui::MouseButton::kPrimary: return Qt::LeftButton;
    case qelui::ui::MouseButton::kMiddle: return Qt::MiddleButton;
    case qelui::ui::MouseButton::kSecondary: return Qt::RightButton;
    case qelui::ui::MouseButton::kNone: break;
  }
  return Qt::NoButton;
}

// The pointer at a place on the screen. It stays usable when the target has gone.
class Mouse {
 public:
  // The position is turned into screen coordinates once, here, so it does not follow a target that
  // moves later.
  Mouse(Target target, const Pointer& pointer)
      : mWindow(target.Widget().window()->windowHandle()),
        mButton(ToQt(pointer.button)),
        mModifiers(ToQt(pointer.keys)) {
    const QWidget& widget = target.Widget();
    EXPECT_TRUE(widget.window()->isVisible()) << "The target's window is not showing.";
    mPosition = widget.mapToGlobal(pointer.at ? QPointF(pointer.at->x, pointer.at->y)
                                              : QPointF(widget.width() / 2, widget.height() / 2));
  }

  QWindow* Window() const { return mWindow; }
  QPointF Global() const { return mPosition; }
  // Needs a living window; Send and TurnWheel check for one first.
  QPointF InWindow() const { return mWindow->mapFromGlobal(mPosition); }

  void Move(QPointF by = {}) {
    mPosition += by;
    Send(QEvent::MouseMove, Qt::NoButton);
  }

  void Press() {
    // The button joins the held set before the event goes out, because a press event reports its
    // own button as down; a release likewise reports it as already up.
    gHeldButtons |= mButton;
    Send(QEvent::MouseButtonPress, mButton);
  }

  void Release() {
    gHeldButtons &= ~mButton;
    Send(QEvent::MouseButtonRelease, mButton);
  }

  // Arrives so long after the last press that Qt sees no double click.
  void Arrive() {
    // Setting the clock ahead by more than the interval keeps two Click calls in a row from
    // merging into a double click.
    gTimestamp += QApplication::doubleClickInterval() + 1;
    Move();
  }

 private:
  void Send(QEvent::Type type, Qt::MouseButton button) const {
    // An earlier event may have destroyed the window, as when a press closes a menu. The rest of
    // the action is then dropped.
    if (!mWindow) return;
    qt_handleMouseEvent(mWindow, InWindow(), mPosition, gHeldButtons, button, type, mModifiers,
                        ++gTimestamp);
    QCoreApplication::processEvents();
  }

  QPointer<QWindow> mWindow;
  QPointF mPosition;
  Qt::MouseButton mButton;
  Qt::KeyboardModifiers mModifiers;
};

QString TextOf(Qt::Key key, ModKeys keys) {
  // From space to ydiaeresis, Qt's key codes equal the Latin-1 characters. Other keys, such as
  // Return, and command shortcuts carry no text.
  if (key < Qt::Key_Space || key > Qt::Key_ydiaeresis || keys.Test(qelui::utility::kCommandKey)) {
    return {};
  }
  const QChar character(static_cast<char16_t>(key));
  // Shift affects letters only: Key_A gives "a", or "A" with shift, but Key_1 gives "1" either
  // way.
  return keys.Test(qelui::utility::kShiftKey) ? character : character.toLower();
}

void SendKey(QEvent::Type type, int key, ModKeys keys, const QString& text, bool repeat = false) {
  // Events still waiting may open or close a menu or move the focus, which decides who receives
  // the key.
  QCoreApplication::processEvents();
  const QWidget* menu = QApplication::activePopupWidget();
  QWindow* window = menu ? menu->windowHandle() : QGuiApplication::focusWindow();
  // The press may have closed the last window.
  EXPECT_TRUE(window || type == QEvent::KeyRelease) << "No window is active.";
  if (window) qt_handleKeyEvent(window, type, key, ToQt(keys), text, repeat);
  QCoreApplication::processEvents();
}

}  // namespace

void MoveTo(Target target, Pointer pointer) { Mouse(target, pointer).Move(); }

void Press(Target target, Pointer pointer) {
  Mouse mouse(target, pointer);
  mouse.Arrive();
  mouse.Press();
}

void Release(Target target, Pointer pointer) { Mouse(target, pointer).Release(); }

void Click(Target target, Pointer pointer) {
  Mouse mouse(target, pointer);
  mouse.Arrive();
  mouse.Press();
  mouse.Release();
}

void DoubleClick(Target target, Pointer pointer) {
  Mouse mouse(target, pointer);
  mouse.Arrive();
  // Both clicks share one arrival. The second press is stamped two milliseconds after the first,
  // so Qt pairs them.
  for (int click = 0; click < 2; ++click) {
    mouse.Press();
    mouse.Release();
  }
}

void Drag(Target target, PointF32 from, PointF32 to, ModKeys keys) {
  constexpr int kSteps = 4;
  Mouse mouse(target, {.at = from, .keys = keys});
  mouse.Arrive();
  mouse.Press();
  for (int step = 0; step < kSteps; ++step) {
    // Each move is relative to the one before: from 0 to 80, the pointer stops at 20, 40, 60 and
    // 80.
    mouse.Move(QPointF(to.x - from.x, to.y - from.y) / kSteps);
  }
  mouse.Release();
}

void TurnWheel(Target target, float notches, Pointer pointer) {
  Mouse mouse(target, pointer);
  mouse.Move();
  if (!mouse.Window()) return;
  // A notch is 120 units, so half a notch gives 60.
  const QPoint angle(0, qRound(notches * static_cast<float>(QWheelEvent::DefaultDeltasPerStep)));
  QWheelEvent event(mouse.InWindow(), mouse.Global(), {}, angle, gHeldButtons, ToQt(pointer.keys),
                    Qt::NoScrollPhase, /*inverted=*/false);
  event.setTimestamp(static_cast<quint64>(++gTimestamp));
  // sendEvent would clear this mark, so the event is passed to notify directly.
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(mouse.Window(), &event);
  QCoreApplication::processEvents();
}

void MoveAway(Target target) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(target.Widget().window()->windowHandle(), &leave);
}

void KeyDown(Qt::Key key, ModKeys keys) { SendKey(QEvent::KeyPress, key, keys, TextOf(key, keys)); }

void KeyRepeat(Qt::Key key, ModKeys keys) {
  SendKey(QEvent::KeyPress, key, keys, TextOf(key, keys), /*repeat=*/true);
}

void KeyUp(Qt::Key key, ModKeys keys) { SendKey(QEvent::KeyRelease, key, keys, TextOf(key, keys)); }

void PressKey(Qt::Key key, ModKeys keys) {
  KeyDown(key, keys);
  KeyUp(key, keys);
}

void Type(std::string_view text) {
  // Goes by whole code points, so a character outside the basic plane is one key press and not two
  // surrogates.
  for (const char32_t character : QString::fromUtf8(QByteArrayView(text)).toStdU32String()) {
    // Qt names letter keys by their capitals. "a" and "A" thus send the same key without shift,
    // and differ only in the text.
    const auto key = static_cast<int>(QChar::toUpper(character));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      SendKey(type, key, {}, QString::fromUcs4(&character, 1));
    }
  }
}

void Activate(Target target) {
  // Processing events may destroy the window; the pointer then turns null and the wait ends
  // without a failure.
  const QPointer<QWidget> window = target.Widget().window();
  window->activateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(WaitUntil([&] { return !window || QApplication::activeWindow() == window; }))
      << "The window did not become active.";
}

void Focus(Target target) {
  Activate(target);
  target.Widget().setFocus(Qt::TabFocusReason);
}

void CloseWindow(Target target) {
  target.Widget().window()->close();
  QCoreApplication::processEvents();
}

std::string ToolTipOf(Target target, Pointer pointer) {
  const QPoint position = Mouse(target, pointer).Global().toPoint();
  QWidget* window = target.Widget().window();
  // childAt finds the innermost child at that place, and null where the window itself is bare.
  QWidget* widget = window->childAt(window->mapFromGlobal(position));
  if (!widget) widget = window;

  QHelpEvent event(QEvent::ToolTip, widget->mapFromGlobal(position), position);
  // Delivered synchronously, so the tooltip, if any, can be read on the next line.
  QCoreApplication::sendEvent(widget, &event);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();

  // QToolTip::hideText would take its time.
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    // A tip left over would be taken for the answer of the next call.
    if (tip->windowType() == Qt::ToolTip) delete tip;
  }
  return (Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown)
      .trimmed()
      .toStdString();
}

void ProcessEvents() {
  QCoreApplication::processEvents();
  qelui::ui::FlushDeferredDeletes();
}

// The condition is polled while events are processed, so it may depend on timers and on window
// system events.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

void LetGoOfEverything() {
  const qelui::ui::UI_Node::SilentScope silent;
  qelui::ui::UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
  qelui::ui::SetCursor(qelui::ui::Cursor::kDefault);
  // Otherwise the next test's moves would look like a drag. The clock is not reset, as time must
  // not run backwards.
  gHeldButtons = {};
}

}  // namespace test_support
