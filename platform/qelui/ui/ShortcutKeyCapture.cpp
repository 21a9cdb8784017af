/*
 * Reports the key combinations typed at a node's widget as text. ShortcutKeyCapture owns a Filter,
 * which watches the widget's events for as long as the capture lives. The filter asks ShortcutOf
 * whether a key makes a shortcut, and if so consumes it and passes the text to the handler; other
 * keys go on to the widget.
 */
#include <qelui/ui/ShortcutKeyCapture.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/ui/UI_Node.h>

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

namespace qelui::ui {
namespace {

// A key counts only with Ctrl, Alt or Meta, unless it is F1 to F35: Ctrl+Shift+K gives
// "Ctrl+Shift+K" and F5 gives "F5", but Shift+K or Ctrl alone gives nothing.
std::optional<qelcore::UTF16String> ShortcutOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
      key == Qt::Key_unknown) {
    return std::nullopt;
  }
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() &
      (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool function = key >= Qt::Key_F1 && key <= Qt::Key_F35;
  if (!function && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    return std::nullopt;
  }
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))
      .toString(QKeySequence::PortableText)
      .toStdU16String();
}

}  // namespace

// Sees the peer's keys first. Accepting the shortcut's override keeps the window's shortcuts from
// taking the key, which then comes as a press.
class ShortcutKeyCapture::Filter final : public QObject {
 public:
  Filter(QWidget* peer, Handler handler) : mPeer(peer), mHandler(std::move(handler)) {
    if (mPeer) mPeer->installEventFilter(this);
  }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  ~Filter() override {
    if (mPeer) mPeer->removeEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return QObject::eventFilter(watched, event);
    }
    const std::optional<qelcore::UTF16String> shortcut =
        ShortcutOf(static_cast<const QKeyEvent&>(*event));
    if (!shortcut) return false;
    event->accept();
    // The override precedes the press and is only accepted; calling the handler for both would
    // report one key twice.
    if (event->type() == QEvent::KeyPress && mHandler) {
      // The handler may end this capture.
      const Handler handler = mHandler;
      qelcore::config::ExecuteTopLevelFunction([&] { handler(*shortcut); });
    }
    return true;
  }

 private:
  // Becomes null if the widget dies before the capture, which then has no filter to remove.
  QPointer<QWidget> mPeer;
  Handler mHandler;
};

ShortcutKeyCapture::ShortcutKeyCapture(const UI_Node& node, Handler handler)
    : mFilter(std::make_unique<Filter>(node.UI_GetPlatformView(), std::move(handler))) {}

ShortcutKeyCapture::~ShortcutKeyCapture() = default;

}  // namespace qelui::ui
