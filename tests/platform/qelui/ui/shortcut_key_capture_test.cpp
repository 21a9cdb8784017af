/*
 * Checks which key presses a capture takes from a focused node before the node or the window's
 * shortcuts see them. Three observers stand along the path of a key: the capture's handler, the
 * probe's key callback and a Qt shortcut on the window. Each press should reach just one of them.
 * The capture works for as long as its object lives, and it may outlive its node.
 */
#include <qelui/ui/ShortcutKeyCapture.h>

#include <qelui/ui/Application.h>
#include <tests/platform/qelui/ui/Probe.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>

namespace qelui::ui {
namespace {

using namespace test_support;
using qelcore::UTF16String;
using utility::kCommandKey;
using utility::kControlKey;
using utility::kOptionKey;
using utility::kShiftKey;

// The capture is declared after the probe and the window, so it is destroyed before them unless a
// test releases them earlier.
class Capture : public testing::Test {
 protected:
  Capture() {
    probe->SetWantsKeyboardFocus(true);
    // Only the press is counted, not the release, so one keystroke counts as one. Returning false
    // leaves the key unhandled.
    probe->onKey = [this](UI_Node*, const KeyboardEvent& event) {
      if (event.IsKeyDown()) ++nodeKeys;
      return false;
    };
    QObject::connect(&windowShortcut, &QShortcut::activated, [this] { ++windowShortcuts; });
  }

  // Stands apart from the constructor because a fatal assertion needs a function that returns
  // void, and because one test installs a handler of its own.
  void Start() {
    capture = std::make_unique<ShortcutKeyCapture>(
        *probe, [this](const UTF16String& shortcut) { taken.push_back(shortcut); });
    ASSERT_TRUE(probe->UI_GainKeyboardFocus(FocusReason::kProgram));
  }

  HostWindow window;
  boost::intrusive_ptr<Probe> probe = AddProbe(window.View(), {10, 10, 50, 50}, "probe");
  QShortcut windowShortcut{QKeySequence(QStringLiteral("Ctrl+S")), &window.Widget()};
  std::unique_ptr<ShortcutKeyCapture> capture;
  std::vector<UTF16String> taken;
  int nodeKeys = 0;
  int windowShortcuts = 0;
};

TEST_F(Capture, TakesTheKeysOfShortcutsAndLeavesTheRestToTheNode) {
  Start();
  // An empty result means that the key is left to the node. Letters need a modifier other than
  // Shift, function keys need none, and an arrow or a modifier pressed alone is never taken in
  // these cases.
  const struct {
    Qt::Key key;
    utility::ModKeys keys;
    std::optional<UTF16String> taken;
  } cases[] = {
      {Qt::Key_S, kCommandKey, u"Ctrl+S"},
      {Qt::Key_S, kCommandKey | kShiftKey, u"Ctrl+Shift+S"},
      {Qt::Key_P, kOptionKey, u"Alt+P"},
      {Qt::Key_K, kControlKey, u"Meta+K"},
      {Qt::Key_F5, {}, u"F5"},
      {Qt::Key_F12, kShiftKey, u"Shift+F12"},
      {Qt::Key_S, {}, std::nullopt},
      {Qt::Key_S, kShiftKey, std::nullopt},
      {Qt::Key_Down, {}, std::nullopt},
      {Qt::Key_Control, kCommandKey, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    taken.clear();
    nodeKeys = 0;
    PressKey(c.key, c.keys);
    if (c.taken) {
      EXPECT_EQ(taken, std::vector<UTF16String>{*c.taken});
      EXPECT_EQ(nodeKeys, 0);
    } else {
      EXPECT_TRUE(taken.empty());
      EXPECT_EQ(nodeKeys, 1);
    }
  }
  EXPECT_EQ(windowShortcuts, 0) << "the capture comes before the window's shortcuts";

  // Once the capture has gone, the same key reaches the window's shortcut, which proves that the
  // zero above was the capture's doing.
  capture.reset();
  PressKey(Qt::Key_S, kCommandKey);
  EXPECT_EQ(windowShortcuts, 1);
}

TEST_F(Capture, AHandlerThatThrowsIsReportedAndTheNodeMayGoFirst) {
  capture = std::make_unique<ShortcutKeyCapture>(
      *probe, [](const UTF16String&) { throw std::runtime_error("no room for the key"); });
  ASSERT_TRUE(probe->UI_GainKeyboardFocus(FocusReason::kProgram));
  {
    const ExpectedReports expected{"no room for the key"};
    PressKey(Qt::Key_F2);
  }
  // Both references go, the view's and the fixture's, so the node is destroyed first. The
  // capture's destructor must then not reach for it.
  window.View().ChildRemove(probe);
  probe.reset();
  FlushDeferredDeletes();
  capture.reset();
}

}  // namespace
}  // namespace qelui::ui
