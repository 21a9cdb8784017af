#pragma once

#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/PointerEvent.h>

#include <QtCore/qnamespace.h>

class QKeyEvent;
class QSinglePointEvent;
class QWidget;

// From Qt's input events to the toolkit's.
namespace qelui::qt {

utility::ModKeys ToModKeys(Qt::KeyboardModifiers modifiers);
ui::MouseButton ToMouseButton(Qt::MouseButton button);

// Leaves the position to be filled in for each node. The global position is taken from the one in
// the window of `receiver`, the widget that the event went to, which keeps its fractions.
ui::PointerEvent ToPointerEvent(const QSinglePointEvent& event, const QWidget& receiver);

ui::KeyboardEvent ToKeyboardEvent(const QKeyEvent& event);
bool IsModifierKey(const QKeyEvent& event);

}  // namespace qelui::qt
