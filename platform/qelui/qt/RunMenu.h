#pragma once

#include <QPoint>
#include <QVariant>

class QMenu;

namespace qelui::qt {

// Shows `menu` at `position`, in screen coordinates, and runs a nested event loop until it closes.
// Answers the data of the chosen action, or an invalid QVariant if none was chosen. Takes the menu
// and deletes it, unless it has gone already with its parent, which any callback may destroy
// meanwhile. A test answers it within WhenModal.
QVariant RunMenu(QMenu* menu, QPoint position);

}  // namespace qelui::qt
