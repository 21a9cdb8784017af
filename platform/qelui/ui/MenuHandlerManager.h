#pragma once

#include <memory>

namespace qelui::ui {

// What an application hears of the menus of its menu bar. Menus of the toolkit's own go through
// QMenu and need none of it.
class MenuHandler {
 public:
  virtual ~MenuHandler() = default;

  virtual void HandleMenuCommand(int command) = 0;
  virtual void MenuNeedsUpdate() = 0;
  virtual void MenuWillOpen() = 0;
  virtual void MenuDidClose() = 0;
};

// Keeps the application's menu handler. UI thread only.
class MenuHandlerManager {
 public:
  static MenuHandlerManager& Get();

  // Replaces any earlier handler.
  void InitWithAppHandler(std::shared_ptr<MenuHandler> handler) {
    mAppHandler = std::move(handler);
  }
  const std::shared_ptr<MenuHandler>& GetAppHandler() const { return mAppHandler; }

 private:
  std::shared_ptr<MenuHandler> mAppHandler;
};

}  // namespace qelui::ui
