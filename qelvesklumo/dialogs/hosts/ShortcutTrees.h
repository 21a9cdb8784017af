#pragma once

#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelvesklumo/dialogs/hosts/ShortcutTable.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace qelui::ksv {

// Shows a table in two trees: its commands under their panels, each with its key, and the keys in
// use under their modifiers, each with its command. A row's text is the two halves joined by a
// tab; the one column fills the tree. Either tree may be null. The table must outlive the next Show
// or the trees.
class ShortcutTrees {
 public:
  ShortcutTrees(boost::intrusive_ptr<controls::UI_MultiColumnTree> commands,
                boost::intrusive_ptr<controls::UI_MultiColumnTree> keys);
  ~ShortcutTrees();
  ShortcutTrees(const ShortcutTrees&) = delete;
  ShortcutTrees& operator=(const ShortcutTrees&) = delete;

  // Lists the commands whose names contain `search`, in any case, and that are in `panel`, or in
  // any panel if that is empty.
  void Show(const ShortcutTable& table, std::u16string_view search, std::u16string_view panel);
  // After an edit of the table shown.
  void Refresh();

  // The command of the current row of the commands' tree.
  std::optional<std::size_t> GetSelected() const;

 private:
  using Row = controls::UI_MultiColumnTreeRowSharedPtr;

  void ShowKeys();
  void Install(controls::UI_MultiColumnTree& tree);
  qelcore::UTF16String TextOf(const Row& row) const;
  void Draw(const controls::UI_MultiColumnTree& tree, paint::Painter* painter, const Row& row,
            RectF32 cellRect) const;

  boost::intrusive_ptr<controls::UI_MultiColumnTree> mCommands;
  boost::intrusive_ptr<controls::UI_MultiColumnTree> mKeys;
  const ShortcutTable* mTable = nullptr;
  // The command of each row of a command; rows of panels and modifiers have their own text.
  std::map<const controls::UI_MultiColumnTreeRow*, std::size_t> mCommandOfRow;
  std::map<const controls::UI_MultiColumnTreeRow*, qelcore::UTF16String> mHeadings;
};

}  // namespace qelui::ksv
