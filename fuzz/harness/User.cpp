#include <fuzz/harness/User.h>

#include <tests/support/ui/UserActions.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace fuzz {
namespace {

using namespace test_support;
using qelui::PointF32;
using qelui::utility::ModKeys;

// The sanitizers make every pixel dear.
constexpr int kLargestSide = 1200;
constexpr int kLargestArea = 6'000'000;

// Parents come first.
void CollectShowing(QWidget& widget, std::vector<QWidget*>& showing) {
  if (!widget.isVisible()) return;
  showing.push_back(&widget);
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) CollectShowing(*child, showing);
  }
}

// The widgets of a menu or popup window are counted before those of `window`.
QWidget& NextWidget(QWidget& window, Step& step) {
  std::vector<QWidget*> showing;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window) CollectShowing(*other, showing);
  }
  CollectShowing(window, showing);
  return *step.OneOf(showing);
}

// As a screen reader would.
void ReadAndOperate(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  accessible->state();
  accessible->text(QAccessible::Name);
  accessible->text(QAccessible::Value);
  if (auto* range = accessible->valueInterface()) {
    range->minimumStepSize();
    range->setCurrentValue(range->maximumValue());
  } else if (auto* actions = accessible->actionInterface()) {
    actions->doAction(actions->actionNames().value(0));
  }
  ProcessEvents();
}

// In hundredths of the widget's size.
PointF32 NextPoint(const QWidget& widget, Step& step) {
  const auto along = [&](int length) {
    return static_cast<float>(step.Number() % 1000) * static_cast<float>(length) / 100;
  };
  return {along(widget.width()), along(widget.height())};
}

ModKeys ToModKeys(Qt::KeyboardModifiers modifiers) {
  using namespace qelui::utility;
  ModKeys keys;
  if (modifiers & Qt::ShiftModifier) keys = keys | kShiftKey;
  if (modifiers & Qt::ControlModifier) keys = keys | kCommandKey;
  if (modifiers & Qt::AltModifier) keys = keys | kOptionKey;
  if (modifiers & Qt::MetaModifier) keys = keys | kControlKey;
  return keys;
}

// The rest of the step, as in "Ctrl+Shift+Up".
QKeyCombination RestAsKey(const Step& step) {
  return QKeySequence(QString::fromUtf8(QByteArrayView(step.Text())))[0];
}

void UseKeyboard(Step step) {
  const std::string_view verb = step.Verb();
  if (verb == "type") return Type(step.Text().substr(0, 24));

  const Qt::Key key = RestAsKey(step).key();
  const ModKeys keys = ToModKeys(RestAsKey(step).keyboardModifiers());
  if (verb == "key") return PressKey(key, keys);
  if (verb == "hold") return KeyDown(key, keys);
}

void UsePointer(QWidget& widget, Step step) {
  const std::string_view verb = step.Verb();
  const PointF32 at = NextPoint(widget, step);
  if (verb == "drag") return Drag(widget, at, NextPoint(widget, step));
  if (verb == "wheel") return TurnWheel(widget, static_cast<float>(step.Number() % 100), {at});

  const Pointer pointer{at, ToModKeys(RestAsKey(step).keyboardModifiers())};
  if (verb == "click") return Click(widget, pointer);
  if (verb == "double_click") return DoubleClick(widget, pointer);
  if (verb == "press") return Press(widget, pointer);
  if (verb == "let_go") return Release(widget, pointer);
  if (verb == "hover") return MoveTo(widget, pointer);
  if (verb == "tip") return void(ToolTipOf(widget, pointer));
}

// A step may open a modal dialog, such as a file dialog or the dialog that names a new preset, or a
// menu that runs a loop of its own, as a flyout menu's does; either would wait for ever. While one
// lives, the user turns each dialog down as soon as it runs, a Qt dialog by its Cancel and one of
// the toolkit's own by its close box, and answers each such menu: moves down to an entry and
// chooses it or, every fourth time, leaves the menu.
class DialogDismisser {
 public:
  DialogDismisser() {
    QObject::connect(&mTimer, &QTimer::timeout, [] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        Answer(*menu);
      } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      } else if (QWidget* window = QApplication::activeModalWidget()) {
        window->close();
      }
    });
    mTimer.start(0);
  }

 private:
  static void Answer(QMenu& open) {
    const QPointer<QMenu> menu = &open;
    static unsigned answered = 0;
    const unsigned answer = answered++ % 4;
    for (unsigned down = 0; down < answer; ++down) {
      PressKey(Qt::Key_Down);
    }
    PressKey(answer == 3 ? Qt::Key_Escape : Qt::Key_Return);
    if (menu && menu->isVisible()) menu->close();
  }

  QTimer mTimer;
};

void Resize(QWidget& root, Step step) {
  const int width = step.Number() % kLargestSide;
  root.resize(width, step.Number() % kLargestSide);
  ProcessEvents();
}

}  // namespace

void ShowToUser(qelui::ui::UI_Node& root) {
  QWidget& window = *root.UI_GetPlatformView()->window();
  if (window.width() * window.height() > kLargestArea) return;
  root.UI_Show(true);
  window.activateWindow();
  ProcessEvents();
}

void ActAsUser(qelui::ui::UI_Node& root, Step step) {
  QWidget& window = *root.UI_GetPlatformView()->window();
  const std::string_view verb = step.Verb();
  if (!window.isVisible()) return;
  const DialogDismisser dismisser;
  if (verb == "resize") return Resize(*root.UI_GetPlatformView(), step);
  if (verb == "close") return CloseWindow(window);
  if (verb == "leave") return MoveAway(window);
  if (verb == "type" || verb == "key" || verb == "hold") {
    // Keys go to the active window; a user whose dialog was turned down clicks back into the view.
    if (!QGuiApplication::focusWindow() && !QApplication::activePopupWidget()) {
      window.activateWindow();
      ProcessEvents();
    }
    return UseKeyboard(step);
  }

  QWidget& widget = NextWidget(window, step);
  if (verb == "focus") return widget.setFocus(Qt::TabFocusReason);
  if (verb == "assist") return ReadAndOperate(widget);
  UsePointer(widget, step);
}

}  // namespace fuzz
