#pragma once

#include <tests/support/ui/Target.h>

#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace test_support {

// Acts inside the event loop of the next modal window or menu that opens:
//
//   const WhenModal answer([] { PressKey(Qt::Key_Escape); });
//   dialog->RunModal();
//
// The script must close the window; if it does not, the test fails and the window is hidden. The
// test also fails if none has opened when this goes. For a nested window, make another in a script.
class WhenModal {
 public:
  explicit WhenModal(std::function<void(QWidget& window)> script);
  explicit WhenModal(std::function<void()> script);
  ~WhenModal();

 private:
  // Active until the script has begun.
  std::unique_ptr<QTimer> mWatch;
};

// Gives `control` the keyboard, opens its menu with the space bar and, in the menu's event loop,
// takes the entry `downs` rows down with the arrow keys and Return.
void ChooseByKeyboard(Target control, int downs);

}  // namespace test_support
