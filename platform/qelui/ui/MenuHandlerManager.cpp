/*
 * Builds the shared manager on the first call and returns it thereafter.
 */
#include <qelui/ui/MenuHandlerManager.h>

namespace qelui::ui {

MenuHandlerManager& MenuHandlerManager::Get() {
  static MenuHandlerManager manager;
  return manager;
}

}  // namespace qelui::ui
