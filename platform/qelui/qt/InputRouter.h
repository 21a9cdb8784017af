#pragma once

#include <qelui/ui/UI_Node.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

class QInputEvent;
class QSinglePointEvent;

namespace qelui::qt {

// The application's one event filter. Before a widget gets input, it offers that to the capture, to
// the filter nodes and to the ancestors of the widget's node. It thereby also reaches the parts of
// stock widgets, and the widgets of the host. It tells the theme of changes to the application's
// font and palette.
class InputRouter : public QObject {
 public:
  static void Install();
  static void Uninstall();

  // Whether the event that a widget is just being given is one that a child did not want.
  static bool IsPassingOn();

  // The keys held, if the latest input was a modifier key moving. On some systems Qt's own answer
  // is then still the one from before.
  static std::optional<utility::ModKeys> GetMovedModKeys();

  // Has the nodes at a global position choose the cursor.
  static void ChooseCursor(const QWidget* widget, PointF32 position, utility::ModKeys modKeys);

  // The user is about to operate `node`, which may take no focus: finishes what was typed in
  // another node of its window.
  static void CommitEditBeside(const ui::UI_Node& node);

 private:
  // Qt passes an event on to a parent as a copy, which only its contents give away.
  struct Sighting {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPoint position;
    int key = 0;

    friend bool operator==(const Sighting&, const Sighting&) = default;
  };

  bool eventFilter(QObject* receiver, QEvent* event) override;

  bool Route(QObject& receiver, QEvent& event);
  bool RouteInput(QWidget& receiver, QInputEvent& event);
  static bool RoutePointer(QWidget& receiver, const QSinglePointEvent& event);
  static bool RouteKey(QWidget& receiver, const QKeyEvent& event);

  Sighting mLastEvent;
  QPointer<QWidget> mLastReceiver;
  bool mPassingOn = false;
  std::optional<utility::ModKeys> mMovedModKeys;
};

}  // namespace qelui::qt
