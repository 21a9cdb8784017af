#pragma once

// The host's commands and their keys, as the shortcut editor edits them. Values, for any thread;
// a key that cannot be read is no key.

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace qelui::ksv {

// One command of the host's and the key that runs it; an empty key is none. Keys are written as
// Qt writes them portably, such as "Ctrl+Shift+S".
struct Shortcut {
  qelcore::UTF16String command;  // The host's name for it, never shown.
  qelcore::UTF16String name;     // What the user reads.
  qelcore::UTF16String panel;    // The group that the command is listed in.
  qelcore::UTF16String key;

  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// "Ctrl+Shift+S" is "Ctrl+Shift" and "S"; "F5" has no modifiers. The last part is the key even
// when that is a "+".
struct KeyParts {
  std::u16string_view modifiers;
  std::u16string_view key;
};
QELVESKLUMO_API KeyParts SplitKey(std::u16string_view key);

struct ShortcutSet {
  qelcore::UTF16String name;
  std::vector<Shortcut> shortcuts;

  friend bool operator==(const ShortcutSet&, const ShortcutSet&) = default;
};

// The edits of one set of shortcuts, each of which can be undone. No key runs two commands.
class QELVESKLUMO_API ShortcutTable {
 public:
  explicit ShortcutTable(ShortcutSet set);

  const ShortcutSet& GetSet() const { return mSet; }
  const Shortcut& At(std::size_t index) const { return mSet.shortcuts.at(index); }
  std::size_t Size() const { return mSet.shortcuts.size(); }

  // The command that `key` runs; none for the empty key.
  std::optional<std::size_t> FindKey(std::u16string_view key) const;

  // Gives `key` to the command at `index`, and takes it from the command that had it, whose index
  // is returned. An index out of range changes nothing.
  std::optional<std::size_t> Assign(std::size_t index, const qelcore::UTF16String& key);
  void Clear(std::size_t index) { Assign(index, {}); }

  bool CanUndo() const { return !mHistory.empty(); }
  // Takes back the last edit that changed something.
  void Undo();

 private:
  ShortcutSet mSet;
  std::vector<std::vector<Shortcut>> mHistory;
};

}  // namespace qelui::ksv
