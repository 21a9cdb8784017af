// The shortcuts editor of its page, opened by a host's function over the node `parentNode`.

#include <qelvesklumo/dialogs/VisualShortcutsDialog.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

void EditShortcuts(qelui::ui::UI_Node* parentNode) {
#include "block.cpp"
}
