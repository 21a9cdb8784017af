#pragma once

#include <qelcore/string/Strings.h>

#include <functional>
#include <memory>

namespace qelui::ui {

class UI_Node;

// Takes from a node, while it lives, the keys that could be the shortcut of a command: a key held
// with Command, Option or Control (Ctrl, Alt or Meta), and a function key with any modifiers. It
// hands each press to its handler as the shortcut's portable text, such as "Ctrl+Shift+S" or "F5",
// before the node or any shortcut of its window sees it; other keys, and modifiers pressed alone,
// go on to the node as before. The handler runs on the UI thread as a top-level function, so what
// it throws is reported. UI thread only; the node may go first.
class ShortcutKeyCapture {
 public:
  using Handler = std::function<void(const qelcore::UTF16String& shortcut)>;

  ShortcutKeyCapture(const UI_Node& node, Handler handler);
  ShortcutKeyCapture(const ShortcutKeyCapture&) = delete;
  ShortcutKeyCapture& operator=(const ShortcutKeyCapture&) = delete;
  ~ShortcutKeyCapture();

 private:
  class Filter;

  std::unique_ptr<Filter> mFilter;
};

}  // namespace qelui::ui
