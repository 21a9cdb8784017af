#pragma once

// The toolkit's keyboard-shortcut editor and the host's side of it. The editor is reference
// counted; the host's delegate is shared with it and called on the UI thread during the modal run.

#include <qelcore/config/Export.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/Connection.h>
#include <qelui/ui/NodeHandle.h>
#include <qelvesklumo/dialogs/hosts/ShortcutTable.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

namespace qelui::paint {
class SupplierInterface;
}

namespace qelui::lumocontracts {
class UI_LumoDialogBase;
}

namespace qelui::ui {
class ShortcutKeyCapture;
class UI_SubView;
}  // namespace qelui::ui

namespace qelui::controls {
class UI_Button;
class UI_TextButton;
class UI_HotTextButton;
class UI_Popup;
class UI_StaticText;
class UI_StaticImage;
class UI_MultiColumnTree;
class UI_MultiColumnTreeRow;
class UI_SearchBox;
class UI_Swatch;
}  // namespace qelui::controls

namespace qelui::ksv {

class KeyboardView;
class ShortcutTrees;

// The host's side of the editor: what it edits and where the result goes. Called on the UI thread,
// from inside the editor's modal run; a call may not destroy the editor.
class IDelegateInterface {
 public:
  virtual ~IDelegateInterface() = default;

  // The sets that the user chooses among, the first shown first. Asked for once, when the editor
  // initializes.
  virtual std::vector<ShortcutSet> GetShortcutSets() = 0;

  // The user has confirmed with OK. `chosen` is the set shown then, with the user's edits; `all`
  // holds every set, those that the user has added and without those deleted.
  virtual void ApplyShortcuts(const ShortcutSet& chosen, const std::vector<ShortcutSet>& all) = 0;

  virtual void Cancelled() {}
};

// The keyboard-shortcut editor. Its window is a layout, which a derived class shows: it gives each
// control of the layout to the member of that name, then calls Initialize. A member whose control
// the layout lacks stays null, and the editor does without it. Reference counted; UI thread only.
//
// The user picks a command in the tree "shortcutsTree" and presses the new key, with Ctrl, Alt or
// Meta or as a function key; a key that another command had is taken from it, and the alert says
// so. Clear takes the key away, Undo the last edit. OK gives the sets to the delegate.
class QELVESKLUMO_API VisualShortcutsDialog : public virtual qelcore::utility::RefCountedObject {
 public:
  enum OptionFlag : std::uint32_t {
    // Saving and deleting sets have pictures in place of texts.
    kPicturePresetButtons = 1U << 2,
  };

  struct Options {
    std::uint32_t flags = 0;
  };

  VisualShortcutsDialog(const paint::SupplierInterface* supplier, ui::UI_Node* parent,
                        std::shared_ptr<IDelegateInterface> delegate, Options options);
  ~VisualShortcutsDialog() override;

  // Builds the window from the layout in `stream` and runs it modally.
  virtual void ParseStreamAndShow(std::stringstream& stream) = 0;

  const paint::SupplierInterface* GetDrawSupplier() const { return mSupplier; }
  ui::UI_Node* GetParentNode() const { return mParent; }
  const Options& GetOptions() const { return mOptions; }
  bool UsesPicturePresetButtons() const { return (mOptions.flags & kPicturePresetButtons) != 0; }

  // The set shown now, with the user's edits; null before Initialize.
  const ShortcutTable* GetShownTable() const;

 protected:
  // Fills the controls and connects them. Once, after the members have been set.
  void Initialize();
  // The dialog's far corner has moved by `delta`: the editor's controls follow it.
  virtual void OnResize(PointF32* delta);
  // The dialog has closed. Unless the user chose OK or Cancel, the delegate hears of a cancel.
  void Closed();

  boost::intrusive_ptr<lumocontracts::UI_LumoDialogBase> mDialog;
  boost::intrusive_ptr<controls::UI_Button> mOkButton;
  boost::intrusive_ptr<controls::UI_Button> mCancelButton;
  boost::intrusive_ptr<controls::UI_TextButton> mUndoButton;
  boost::intrusive_ptr<controls::UI_Button> mClearButton;
  boost::intrusive_ptr<controls::UI_Button> mSaveAsButton;
  boost::intrusive_ptr<controls::UI_Button> mDeleteButton;
  boost::intrusive_ptr<controls::UI_Button> mClipboardButton;
  boost::intrusive_ptr<controls::UI_Popup> mSetPopup;
  boost::intrusive_ptr<controls::UI_StaticText> mSetPopupLabel;
  boost::intrusive_ptr<controls::UI_Popup> mPanelPopup;
  boost::intrusive_ptr<controls::UI_StaticText> mPanelPopupLabel;
  boost::intrusive_ptr<controls::UI_MultiColumnTree> mShortcutsTree;
  boost::intrusive_ptr<controls::UI_MultiColumnTree> mModifiersTree;
  boost::intrusive_ptr<ui::UI_SubView> mAlertText;
  boost::intrusive_ptr<controls::UI_StaticImage> mAlertImage;
  boost::intrusive_ptr<ui::UI_SubView> mVisualKeyboard;
  boost::intrusive_ptr<controls::UI_SearchBox> mSearchBox;
  boost::intrusive_ptr<controls::UI_StaticText> mSelectedKey;
  boost::intrusive_ptr<controls::UI_Popup> mLayoutPopup;
  boost::intrusive_ptr<controls::UI_StaticText> mLayoutPopupLabel;
  boost::intrusive_ptr<controls::UI_Swatch> mSwatchPurple;
  boost::intrusive_ptr<controls::UI_Swatch> mSwatchGreen;
  boost::intrusive_ptr<controls::UI_Swatch> mSwatchBlue;
  boost::intrusive_ptr<controls::UI_HotTextButton> mLearnMoreHotTextBtn;
  boost::intrusive_ptr<controls::UI_HotTextButton> mStartTourHotTextBtn;

 private:
  void ConnectButtons();
  void ConnectFilters();
  void FillSetPopup();
  void FillPanelPopup();
  void ShowSet(std::size_t index);
  void ShowAlert(const qelcore::UTF16String& text);
  void Refresh();
  void KeyPressed(const qelcore::UTF16String& key);
  void ClearKey();
  void UndoEdit();
  void SaveSetAsCopy();
  void DeleteSet();
  void CopyToClipboard();
  void Finish(bool confirmed);

  const paint::SupplierInterface* mSupplier;
  ui::UI_Node* mParent;
  std::shared_ptr<IDelegateInterface> mDelegate;
  Options mOptions;
  std::vector<ShortcutTable> mTables;
  std::size_t mShown = 0;
  bool mFinished = false;
  std::unique_ptr<ShortcutTrees> mTrees;
  boost::intrusive_ptr<KeyboardView> mKeyboard;
  std::unique_ptr<ui::ShortcutKeyCapture> mKeyCapture;
  std::vector<ui::ScopedConnection> mConnections;
};

}  // namespace qelui::ksv
