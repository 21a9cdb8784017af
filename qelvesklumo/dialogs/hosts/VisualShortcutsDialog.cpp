/*
 * Runs the shortcut editor: it copies the delegate's sets into tables, lets the user edit the one
 * shown, and hands them all back on OK. Initialize builds the tables, trees and keyboard before it
 * connects the controls and shows the first set. Edits go to the table first, then to the trees,
 * then to the buttons and keyboard through Refresh. After Initialize there is at least one table
 * and `mShown` is a valid index, which most handlers rely on without a check. Finish tells the
 * delegate of the outcome once, whether a button or the closing window leads to it.
 */
#include <qelvesklumo/dialogs/hosts/VisualShortcutsDialog.h>

#include <qelcore/config/ErrorManager.h>
#include <qelcore/config/Localizer.h>
#include <qelui/controls/UI_HotTextButton.h>
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_SearchBox.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/paint/Visual.h>
#include <qelui/ui/Clipboard.h>
#include <qelui/ui/KeyboardLanguage.h>
#include <qelui/ui/ShortcutKeyCapture.h>
#include <qelvesklumo/dialogs/hosts/KeyboardView.h>
#include <qelvesklumo/dialogs/hosts/ShortcutTrees.h>
#include <qelvesklumo/view/UI_LumoDialogBase.h>

#include <set>
#include <utility>

namespace qelui::ksv {
namespace {

using qelcore::UTF16String;

constexpr std::string_view kAllPanels = "$$$/qelui/ksv/AllPanels=All panels";
constexpr std::string_view kNoKey = "$$$/qelui/ksv/NoKey=None";
constexpr std::string_view kStandardKeyboard = "$$$/qelui/ksv/StandardKeyboard=Standard";
// KeyPressed puts the key in place of ^1 and the name of the command that lost it in place of ^2.
constexpr std::string_view kKeyTaken = "$$$/qelui/ksv/KeyTaken=^1 no longer runs ^2.";

void Show(ui::UI_Node* node, bool show) {
  if (node) node->UI_Show(show);
}

void SetColor(controls::UI_Swatch* swatch, const paint::ColorRGBA& color) {
  if (swatch) swatch->SetValue(new paint::UnManagedRGBA(color));
}

}  // namespace

VisualShortcutsDialog::VisualShortcutsDialog(const paint::SupplierInterface* supplier,
                                             ui::UI_Node* parent,
                                             std::shared_ptr<IDelegateInterface> delegate,
                                             Options options)
    : mSupplier(supplier), mParent(parent), mDelegate(std::move(delegate)), mOptions(options) {}

VisualShortcutsDialog::~VisualShortcutsDialog() = default;

const ShortcutTable* VisualShortcutsDialog::GetShownTable() const {
  // Before Initialize there are no tables, so index 0 is already out of range and the result is
  // null.
  return mShown < mTables.size() ? &mTables[mShown] : nullptr;
}

void VisualShortcutsDialog::Initialize() {
  mConnections.clear();
  mKeyCapture.reset();
  mFinished = false;
  mShown = 0;
  std::vector<ShortcutSet> sets =
      mDelegate ? mDelegate->GetShortcutSets() : std::vector<ShortcutSet>{};
  // Without a delegate, or with one that offers no sets, an empty set stands in, so that
  // `mTables[mShown]` is valid from here on.
  if (sets.empty()) sets.push_back({.name = u"Default", .shortcuts = {}});
  mTables.clear();
  for (ShortcutSet& set : sets)
    mTables.emplace_back(std::move(set));

  // Made even when the layout lacks both trees, since ShortcutTrees copes with null ones; the
  // handlers can then use `mTrees` without a check.
  mTrees = std::make_unique<ShortcutTrees>(mShortcutsTree, mModifiersTree);
  if (mShortcutsTree) {
    // The keys that the tree leaves alone: any with Ctrl, Alt or Meta, and the function keys.
    mKeyCapture = std::make_unique<ui::ShortcutKeyCapture>(
        *mShortcutsTree, [this](const UTF16String& key) { KeyPressed(key); });
    mConnections.emplace_back(mShortcutsTree->NotifyWhenChanged(
        [this](const controls::UI_ControlMessage&) { Refresh(); }));
  }

  // The legend of the keyboard: modifiers, the chosen command's key, and the keys in use.
  SetColor(mSwatchPurple.get(), kModifierKeyColor);
  SetColor(mSwatchGreen.get(), kChosenKeyColor);
  SetColor(mSwatchBlue.get(), kKeyInUseColor);
  if (mVisualKeyboard) {
    mKeyboard.reset(new KeyboardView);
    mVisualKeyboard->ChildPushBack(mKeyboard);
    mKeyboard->UI_SetLocalRectF(mVisualKeyboard->UI_GetLocalRectF(false));
    mKeyboard->UI_Show(true);
  }
  if (mLayoutPopup) {
    mLayoutPopup->DeleteAllItems();
    const UTF16String keyboard = ui::GetKeyboardLanguageName();
    // The popup gets one entry only: the name of the current keyboard language, or "Standard" when
    // that has no name.
    mLayoutPopup->AddItem(keyboard.empty() ? qelcore::config::Localize(kStandardKeyboard)
                                           : keyboard);
    mLayoutPopup->SetValue(0);
  }

  ConnectButtons();
  ConnectFilters();
  FillSetPopup();
  // Comes last because it needs the tables and trees, and it fills the panel popup and sets the
  // state of the buttons.
  ShowSet(0);
}

void VisualShortcutsDialog::ConnectButtons() {
  // Connects a control to a member function without arguments and skips a control that the layout
  // lacks. OK and Cancel are connected on their own because Finish takes an argument.
  const auto onClick = [this](controls::UI_ControlView* control,
                              void (VisualShortcutsDialog::*act)()) {
    if (!control) return;
    mConnections.emplace_back(control->NotifyWhenChanged(
        [this, act](const controls::UI_ControlMessage&) { (this->*act)(); }));
  };
  if (mOkButton) {
    mConnections.emplace_back(
        mOkButton->NotifyWhenChanged([this](const controls::UI_ControlMessage&) { Finish(true); }));
  }
  if (mCancelButton) {
    mConnections.emplace_back(mCancelButton->NotifyWhenChanged(
        [this](const controls::UI_ControlMessage&) { Finish(false); }));
  }
  onClick(mUndoButton.get(), &VisualShortcutsDialog::UndoEdit);
  onClick(mClearButton.get(), &VisualShortcutsDialog::ClearKey);
  onClick(mSaveAsButton.get(), &VisualShortcutsDialog::SaveSetAsCopy);
  onClick(mDeleteButton.get(), &VisualShortcutsDialog::DeleteSet);
  onClick(mClipboardButton.get(), &VisualShortcutsDialog::CopyToClipboard);
}

void VisualShortcutsDialog::ConnectFilters() {
  // `mShown` is read when the filter changes, not when it is connected, so the set then on show is
  // listed again.
  const auto relist = [this](const controls::UI_ControlMessage&) { ShowSet(mShown); };
  if (mSearchBox) mConnections.emplace_back(mSearchBox->NotifyWhenChangedInteractively(relist));
  if (mPanelPopup) mConnections.emplace_back(mPanelPopup->NotifyWhenChanged(relist));
  if (mSetPopup) {
    mConnections.emplace_back(
        mSetPopup->NotifyWhenChanged([this](const controls::UI_ControlMessage&) {
          const int chosen = mSetPopup->GetValue();
          if (chosen >= 0) ShowSet(static_cast<std::size_t>(chosen));
        }));
  }
}

void VisualShortcutsDialog::FillSetPopup() {
  if (!mSetPopup) return;
  mSetPopup->DeleteAllItems();
  for (const ShortcutTable& table : mTables)
    mSetPopup->AddItem(table.GetSet().name);
  // The items are added in the order of `mTables`, so the popup's value is the index of a table.
  mSetPopup->SetValue(static_cast<int>(mShown));
}

void VisualShortcutsDialog::FillPanelPopup() {
  if (!mPanelPopup) return;
  // The choice is kept by name, because the same panel may have another index in another set. Item
  // 0 stands for all panels and so counts as no name.
  const UTF16String chosen = mPanelPopup->GetValue() > 0 ? mPanelPopup->GetValueString() : u"";
  std::vector<UTF16String> panels;
  for (const Shortcut& shortcut : mTables[mShown].GetSet().shortcuts) {
    if (std::find(panels.begin(), panels.end(), shortcut.panel) == panels.end()) {
      panels.push_back(shortcut.panel);
    }
  }
  mPanelPopup->DeleteAllItems();
  mPanelPopup->AddItem(qelcore::config::Localize(kAllPanels));
  // A chosen panel that this set lacks leaves the value at 0, all panels. With File and Edit the
  // items are 0 for all, 1 for File and 2 for Edit.
  int value = 0;
  for (const UTF16String& panel : panels) {
    const int index = mPanelPopup->AddItem(panel);
    if (panel == chosen) value = index;
  }
  mPanelPopup->SetValue(value);
}

void VisualShortcutsDialog::ShowSet(std::size_t index) {
  if (index >= mTables.size()) return;
  mShown = index;
  // Must run before the panel is read below, since it may fall back to all panels when the set
  // changes.
  FillPanelPopup();
  const UTF16String search = mSearchBox ? mSearchBox->GetValue() : UTF16String();
  const UTF16String panel =
      mPanelPopup && mPanelPopup->GetValue() > 0 ? mPanelPopup->GetValueString() : UTF16String();
  // The trees keep a pointer to this table, so any change to `mTables` that may move its elements
  // has to be followed by ShowSet.
  mTrees->Show(mTables[mShown], search, panel);
  if (mDeleteButton) mDeleteButton->SetDisabled(mTables.size() < 2);
  ShowAlert({});
  Refresh();
}

void VisualShortcutsDialog::Refresh() {
  const ShortcutTable& table = mTables[mShown];
  if (mUndoButton) mUndoButton->SetDisabled(!table.CanUndo());
  const std::optional<std::size_t> selected = mTrees->GetSelected();
  // Clear is offered only when the selected command has a key to lose.
  if (mClearButton) mClearButton->SetDisabled(!selected || table.At(*selected).key.empty());
  const UTF16String key = selected ? table.At(*selected).key : UTF16String();
  if (mSelectedKey) {
    // Nothing selected leaves the label blank, while a selected command without a key reads
    // "None".
    mSelectedKey->SetValue(!selected     ? UTF16String()
                           : key.empty() ? qelcore::config::Localize(kNoKey)
                                         : key);
  }
  if (mKeyboard) {
    std::set<UTF16String> inUse;
    for (const Shortcut& shortcut : table.GetSet().shortcuts) {
      // Only the last part is collected, so "Ctrl+S" and "Alt+S" mark the one key "S". The chosen
      // key is passed on with its modifiers.
      if (!shortcut.key.empty()) inUse.emplace(SplitKey(shortcut.key).key);
    }
    mKeyboard->SetKeys(std::move(inUse), key);
  }
}

void VisualShortcutsDialog::ShowAlert(const UTF16String& text) {
  // The member is a plain view; if the layout put something other than a static text there, it is
  // still shown and hidden but gets no text.
  if (auto* label = dynamic_cast<controls::UI_StaticText*>(mAlertText.get())) label->SetValue(text);
  Show(mAlertText.get(), !text.empty());
  Show(mAlertImage.get(), !text.empty());
}

void VisualShortcutsDialog::KeyPressed(const UTF16String& key) {
  const std::optional<std::size_t> selected = mTrees->GetSelected();
  if (!selected) return;
  ShortcutTable& table = mTables[mShown];
  // The selected command's own key pressed again changes nothing and returns no index, so it ends
  // with the alert hidden.
  const std::optional<std::size_t> previous = table.Assign(*selected, key);
  mTrees->Refresh();
  Refresh();
  if (!previous) {
    ShowAlert({});
    return;
  }
  using qelcore::string::UTF16to8;
  // Assign only empties the other command's key, so its index and name are still good here. The
  // alert may read "Ctrl+S no longer runs Save." The placeholders are filled in UTF-8, hence the
  // conversions.
  const std::string alert =
      qelcore::config::FillPlaceholders(UTF16to8(qelcore::config::Localize(kKeyTaken)),
                                        {UTF16to8(key), UTF16to8(table.At(*previous).name)});
  ShowAlert(qelcore::string::UTF8to16(alert));
}

void VisualShortcutsDialog::ClearKey() {
  const std::optional<std::size_t> selected = mTrees->GetSelected();
  if (!selected) return;
  // A command that has no key is left alone and adds no undo step.
  mTables[mShown].Clear(*selected);
  mTrees->Refresh();
  ShowAlert({});
  Refresh();
}

void VisualShortcutsDialog::UndoEdit() {
  mTables[mShown].Undo();
  mTrees->Refresh();
  ShowAlert({});
  Refresh();
}

void VisualShortcutsDialog::SaveSetAsCopy() {
  // Takes the edits made so far but not their history, so the new set starts with nothing to undo.
  // The original keeps its edits too.
  ShortcutSet copy = mTables[mShown].GetSet();
  copy.name += u" copy";
  mTables.emplace_back(std::move(copy));
  mShown = mTables.size() - 1;
  FillSetPopup();
  // Adding a table may have moved the others in memory; this gives the trees the new address.
  ShowSet(mShown);
}

void VisualShortcutsDialog::DeleteSet() {
  if (mTables.size() < 2) return;
  mTables.erase(mTables.begin() + static_cast<std::ptrdiff_t>(mShown));
  // Deleting the last of three sets leaves two, and index 2 becomes 1. Deleting an earlier one
  // keeps the index, which now names the set that followed.
  mShown = std::min(mShown, mTables.size() - 1);
  FillSetPopup();
  ShowSet(mShown);
}

void VisualShortcutsDialog::CopyToClipboard() {
  UTF16String text;
  for (const Shortcut& shortcut : mTables[mShown].GetSet().shortcuts) {
    // One line for each command of the set, whatever the filters hide; a command without a key
    // ends in a tab.
    text += shortcut.panel + u'\t' + shortcut.name + u'\t' + shortcut.key + u'\n';
  }
  ui::SetClipboardText(text);
}

void VisualShortcutsDialog::Closed() {
  // Does nothing after OK or Cancel, nor when the window closes before Initialize has made any
  // tables.
  if (!mFinished && !mTables.empty()) Finish(false);
}

void VisualShortcutsDialog::Finish(bool confirmed) {
  if (mFinished) return;
  // Set before the delegate is called and the dialog closed, so that a Closed that comes from
  // either does not report a cancel as well.
  mFinished = true;
  // The delegate may run a dialog of its own; this editor stays as it is meanwhile.
  const auto self = boost::intrusive_ptr<VisualShortcutsDialog>(this);
  const std::shared_ptr<IDelegateInterface> delegate = mDelegate;
  if (delegate && confirmed) {
    std::vector<ShortcutSet> all;
    all.reserve(mTables.size());
    for (const ShortcutTable& table : mTables)
      all.push_back(table.GetSet());
    delegate->ApplyShortcuts(mTables[mShown].GetSet(), all);
  } else if (delegate) {
    delegate->Cancelled();
  }
  // When the window is already gone, as it may be on the way from Closed, the delegate has been
  // told and nothing is left to close.
  if (!mDialog || !mDialog->UI_IsOnScreen()) return;
  if (confirmed) {
    mDialog->DefaultCloseOk();
  } else {
    mDialog->DefaultCloseCancel();
  }
}

// The layout is not run again: the tree of commands takes up the change, and what lies beside it
// or below it moves along.
void VisualShortcutsDialog::OnResize(PointF32* delta) {
  ui::UI_Container* content = mShortcutsTree ? mShortcutsTree->UI_GetParentContainer() : nullptr;
  if (delta && content) {
    // Taken before the loop, so every child is compared with the tree's old frame even after the
    // tree has grown.
    const RectF32 tree = mShortcutsTree->UI_GetLocalRectF(true);
    // The width already includes the change, so it is taken off again to halve the old width: 600
    // after a growth of 100 gives 250, which suits the children's old positions.
    const float middle = (content->UI_GetLocalRectF(false).width - delta->x) / 2;
    const ui::UI_Container::ChildList children = content->Children();
    for (const ui::UI_NodeSharedPtr& child : children) {
      RectF32 frame = child->UI_GetLocalRectF(true);
      if (child == mShortcutsTree) {
        frame.width += delta->x;
        frame.height += delta->y;
      } else if (frame.y >= tree.y + tree.height) {
        // Below the tree everything moves down, and what starts in the right half also moves
        // right. With a tree from y 100 to 300 and a growth of 30, a button at y 310 goes to 340.
        frame.y += delta->y;
        if (frame.x >= middle) frame.x += delta->x;
      } else if (frame.y >= tree.y) {
        // Beside the tree a child moves right and grows as tall as the tree does.
        frame.x += delta->x;
        frame.height += delta->y;
      } else if (child == mSearchBox) {
        // Above the tree the search box takes up the extra width, and the other controls in the
        // right half move along.
        frame.width += delta->x;
      } else if (frame.x >= middle) {
        frame.x += delta->x;
      }
      child->UI_SetLocalRectF(frame);
    }
  }
  if (mKeyboard && mVisualKeyboard) {
    // The keyboard lies inside its own container, which the loop may have resized, so it is fitted
    // to it again.
    mKeyboard->UI_SetLocalRectF(mVisualKeyboard->UI_GetLocalRectF(false));
  }
}

}  // namespace qelui::ksv
