/*
 * Splits written keys and edits a set of shortcuts by index. Each effective edit first saves the
 * whole list, which Undo puts back.
 */
#include <qelvesklumo/dialogs/hosts/ShortcutTable.h>

#include <algorithm>
#include <utility>

namespace qelui::ksv {

KeyParts SplitKey(std::u16string_view key) {
  // The search starts one before the last character, so a final "+" counts as the key: "Ctrl++"
  // gives "Ctrl" and "+".
  const std::size_t plus = key.size() > 1 ? key.rfind(u'+', key.size() - 2) : key.npos;
  if (plus == key.npos) return {{}, key};
  return {key.substr(0, plus), key.substr(plus + 1)};
}

ShortcutTable::ShortcutTable(ShortcutSet set) : mSet(std::move(set)) {}

std::optional<std::size_t> ShortcutTable::FindKey(std::u16string_view key) const {
  if (key.empty()) return std::nullopt;
  const auto& shortcuts = mSet.shortcuts;
  const auto found = std::find_if(shortcuts.begin(), shortcuts.end(),
                                  [key](const Shortcut& shortcut) { return shortcut.key == key; });
  if (found == shortcuts.end()) return std::nullopt;
  return static_cast<std::size_t>(found - shortcuts.begin());
}

std::optional<std::size_t> ShortcutTable::Assign(std::size_t index,
                                                 const qelcore::UTF16String& key) {
  // Giving a command the key it already has adds no undo step.
  if (index >= Size() || mSet.shortcuts[index].key == key) return std::nullopt;
  // Saved before either command changes, so one Undo restores both.
  mHistory.push_back(mSet.shortcuts);
  const std::optional<std::size_t> previous = FindKey(key);
  if (previous) mSet.shortcuts[*previous].key.clear();
  mSet.shortcuts[index].key = key;
  return previous;
}

void ShortcutTable::Undo() {
  if (!CanUndo()) return;
  mSet.shortcuts = std::move(mHistory.back());
  mHistory.pop_back();
}

}  // namespace qelui::ksv
