/*
 * Fills two trees from one ShortcutTable and draws their rows. Show filters and rebuilds the tree
 * of commands, then ShowKeys rebuilds the tree of keys, which ignores the filters. Rows carry no
 * text of their own: two maps keyed by row address tell TextOf what a row stands for, and Draw
 * splits that text at the tab. Show must run before Refresh has anything to list, and again
 * whenever the table moves in memory.
 */
#include <qelvesklumo/dialogs/hosts/ShortcutTrees.h>

#include <qelcore/config/Localizer.h>
#include <qelui/skins/SkinUtilities.h>
#include <qelui/ui/Theme.h>

#include <algorithm>
#include <vector>

namespace qelui::ksv {
namespace {

using controls::UI_MultiColumnTree;

constexpr char16_t kSeparator = u'\t';

bool ContainsInAnyCase(std::u16string_view text, std::u16string_view part) {
  using qelcore::string::ToUpperCase;
  // Both sides are upper-cased, so "save" finds "Save As".
  return ToUpperCase(text).find(ToUpperCase(part)) != qelcore::UTF16String::npos;
}

}  // namespace

ShortcutTrees::ShortcutTrees(boost::intrusive_ptr<UI_MultiColumnTree> commands,
                             boost::intrusive_ptr<UI_MultiColumnTree> keys)
    : mCommands(std::move(commands)), mKeys(std::move(keys)) {
  for (UI_MultiColumnTree* tree : {mCommands.get(), mKeys.get()}) {
    if (tree) Install(*tree);
  }
}

// The trees may outlive the editor in their view.
ShortcutTrees::~ShortcutTrees() {
  // The callbacks hold a bare `this`, so a tree that lives on must lose them before this object
  // goes.
  for (UI_MultiColumnTree* tree : {mCommands.get(), mKeys.get()}) {
    if (!tree) continue;
    tree->SetDrawCellOfRowCallback(nullptr);
    tree->SetRequestDataForCellOfRowCallback(nullptr);
  }
}

void ShortcutTrees::Install(UI_MultiColumnTree& tree) {
  tree.SetColumnFillsTree(true);
  tree.SetRequestDataForCellOfRowCallback(std::make_shared<UI_MultiColumnTree::CellDataCallback>(
      [this](const Row& row, std::uint32_t) { return TextOf(row); }));
  tree.SetDrawCellOfRowCallback(std::make_shared<UI_MultiColumnTree::DrawCellCallback>(
      [this, &tree](paint::Painter* painter, const Row& row, std::uint32_t, RectF32 cellRect) {
        Draw(tree, painter, row, cellRect);
      }));
}

void ShortcutTrees::Show(const ShortcutTable& table, std::u16string_view search,
                         std::u16string_view panel) {
  mTable = &table;
  if (mCommands) {
    while (!mCommands->GetTopRows().empty())
      mCommands->RemoveRow(mCommands->GetTopRows().front());
  }
  // The maps are keyed by address, and a new row may get the address of a removed one. An old
  // entry would then give a panel's row the text of a command, since TextOf looks there first.
  mCommandOfRow.clear();
  mHeadings.clear();

  if (mCommands) {
    std::map<qelcore::UTF16String, Row> panels;
    Row lastPanel;
    for (std::size_t index = 0; index < table.Size(); ++index) {
      const Shortcut& shortcut = table.At(index);
      if (!panel.empty() && shortcut.panel != panel) continue;
      if (!search.empty() && !ContainsInAnyCase(shortcut.name, search)) continue;
      // The first command listed from a panel makes the panel's row, so panels stand in order of
      // first appearance and one with no match gets no row.
      Row& panelRow = panels[shortcut.panel];
      if (!panelRow) {
        panelRow = mCommands->CreateAndInsertRow(nullptr, lastPanel);
        lastPanel = panelRow;
        mHeadings[panelRow.get()] = shortcut.panel;
      }
      const auto& siblings = panelRow->GetChildren();
      const Row row =
          mCommands->CreateAndInsertRow(panelRow, siblings.empty() ? nullptr : siblings.back());
      mCommandOfRow[row.get()] = index;
    }
    // Rows are created before their map entries, and TextOf gives an empty text for an unknown
    // row, so the texts are read again once the maps are full.
    mCommands->RefreshRowTexts();
  }
  ShowKeys();
}

void ShortcutTrees::ShowKeys() {
  if (!mKeys || !mTable) return;
  while (!mKeys->GetTopRows().empty())
    mKeys->RemoveRow(mKeys->GetTopRows().front());

  // The map sorts the groups by modifiers; the empty string comes first, so keys without modifiers
  // head the tree.
  std::map<qelcore::UTF16String, std::vector<std::size_t>> byModifiers;
  for (std::size_t index = 0; index < mTable->Size(); ++index) {
    const qelcore::UTF16String& key = mTable->At(index).key;
    if (!key.empty()) byModifiers[qelcore::UTF16String(SplitKey(key).modifiers)].push_back(index);
  }
  Row lastGroup;
  for (auto& [modifiers, commands] : byModifiers) {
    const Row group = mKeys->CreateAndInsertRow(nullptr, lastGroup);
    lastGroup = group;
    mHeadings[group.get()] = modifiers.empty()
                                 ? qelcore::config::Localize("$$$/qelui/ksv/NoModifier=No modifier")
                                 : modifiers;
    // Within a group the modifiers are equal, so this orders by the last part, character by
    // character: "F10" comes before "F2".
    std::sort(commands.begin(), commands.end(), [this](std::size_t left, std::size_t right) {
      return mTable->At(left).key < mTable->At(right).key;
    });
    Row last;
    for (const std::size_t index : commands) {
      last = mKeys->CreateAndInsertRow(group, last);
      const Shortcut& shortcut = mTable->At(index);
      // A "Ctrl+S" that runs Save gives "S", a tab and "Save" under the heading "Ctrl".
      mHeadings[last.get()] =
          qelcore::UTF16String(SplitKey(shortcut.key).key) + kSeparator + shortcut.name;
    }
  }
  mKeys->RefreshRowTexts();
}

void ShortcutTrees::Refresh() {
  // An edit changes keys but neither the number nor the order of commands, so these rows and their
  // indices stay valid and the selection is kept. A key may move to another group, so the other
  // tree is rebuilt.
  if (mCommands) mCommands->RefreshRowTexts();
  ShowKeys();
}

std::optional<std::size_t> ShortcutTrees::GetSelected() const {
  if (!mCommands) return std::nullopt;
  const Row row = mCommands->GetCurrentRow();
  // A panel's row has no entry here, and neither has a null row when nothing is current; both give
  // no selection.
  const auto found = mCommandOfRow.find(row.get());
  if (found == mCommandOfRow.end()) return std::nullopt;
  return found->second;
}

qelcore::UTF16String ShortcutTrees::TextOf(const Row& row) const {
  if (const auto command = mCommandOfRow.find(row.get()); command != mCommandOfRow.end()) {
    // Read from the table at each call, so an edit shows without a change to the maps. Headings
    // are stored texts instead.
    const Shortcut& shortcut = mTable->At(command->second);
    return shortcut.key.empty() ? shortcut.name : shortcut.name + kSeparator + shortcut.key;
  }
  const auto heading = mHeadings.find(row.get());
  return heading == mHeadings.end() ? qelcore::UTF16String() : heading->second;
}

void ShortcutTrees::Draw(const UI_MultiColumnTree& tree, paint::Painter* painter, const Row& row,
                         RectF32 cellRect) const {
  const qelcore::UTF16String text = TextOf(row);
  // A heading without a tab gives npos, and the left half is then the whole text.
  const std::size_t tab = text.find(kSeparator);
  const std::u16string_view left = std::u16string_view(text).substr(0, tab);
  const ui::Theme& theme = tree.UI_GetCurrentTheme();
  const paint::ColorRGBA color = theme.GetColor(skins::utilities::GetDefaultTextColorID());
  const auto& font = theme.GetFontName(controls::UI_ControlView::DefaultTextSizeId());
  const float size = UI_MultiColumnTree::GetCellTextFontSize();
  const float inset = UI_MultiColumnTree::GetCellTextLeftInset();
  tree.DrawCellString(painter, cellRect, left, color, size, inset, font, {},
                      paint::TextAlignment::kLeft, paint::TextTruncation::kEndEllipsis);
  if (tab == text.npos) return;
  RectF32 right = cellRect;
  // Keeps the key as far from the right edge as the name is from the left: with a width of 200 and
  // an inset of 6, the key ends at 194.
  right.width -= inset;
  tree.DrawCellString(painter, right, std::u16string_view(text).substr(tab + 1), color, size, 0,
                      font, {}, paint::TextAlignment::kRight, paint::TextTruncation::kNone);
}

}  // namespace qelui::ksv
