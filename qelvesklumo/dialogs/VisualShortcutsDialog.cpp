/*
 * Runs the toolkit's keyboard-shortcut editor in a window parsed from a layout script.
 * ParseStreamAndShow builds the view, shows it and reports the end of the run through Closed.
 * Initialize connects the two base classes: it finds the layout's controls by identifier and
 * stores them in the editor's members, then lets the editor's own Initialize work with them. The
 * identifiers and control classes there must agree with the layout.
 */
#include <qelvesklumo/dialogs/VisualShortcutsDialog.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/utility/StrictCast.h>
#include <qelui/controls/UI_HotTextButton.h>
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_SearchBox.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/dialogs/BundleResources.h>
#include <qelvesklumo/view/UI_LumoDialog.h>

#include <utility>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::ui::UI_SubView;

constexpr char16_t kLayoutName[] = u"VisualShortcutsDialog.vesk";

}  // namespace

VisualShortcutsDialog::VisualShortcutsDialog(
    const qelcore::UTF16String& /*name*/, const qelui::paint::SupplierInterface* supplier,
    qelui::ui::UI_Node* parent, std::shared_ptr<qelui::ksv::IDelegateInterface> delegate,
    Options options)
    : UI_Lumo(supplier, parent),
      qelui::ksv::VisualShortcutsDialog(supplier, parent, std::move(delegate), options) {
  SetResourceManager(&GetHostThenBundleResources());
  SetUseVantorPolicy(true);
}

VisualShortcutsDialog::~VisualShortcutsDialog() {
  // The handler captures this object, and the window is counted separately and may live longer, so
  // the handler is removed before the view is released.
  if (mDialog) mDialog->SetSizeChangedNotify({});
  mLumoRoot = ScopedView();
}

qelui::lumocontracts::UI_LumoScriptLoader VisualShortcutsDialog::GetLumoScriptLoader() {
  // Static, so the resource is read on the first call and later calls copy the loader.
  static const qelui::lumocontracts::UI_LumoScriptLoader loader(&GetBundleResources(), kLayoutName);
  return loader;
}

void VisualShortcutsDialog::ParseStreamAndShow(std::stringstream& stream) {
  if (mLumoRoot->GetRoot()) {
    qelcore::debug::DoSimpleAssert("!mLumoRoot",
                                   "This dialog is meant to be instantiated and used once.");
  }
  // The first view goes before the second is parsed, so that nothing refers to it if that fails.
  mLumoRoot = ScopedView();
  UI_QELLumoRoot* root = ParseLumoScript(stream, nullptr, nullptr);
  mLumoRoot = ScopedView(ViewHandle(root));
  // Without a root nothing was shown, so Closed is not called.
  if (!root) return;
  root->Show();
  Closed();
}

// A missing control gives null, but one of another class throws: without an "okButton" mOkButton
// is null, while an "okButton" that is a static text ends the call with an error.
template <typename Control>
boost::intrusive_ptr<Control> VisualShortcutsDialog::Find(const char* identifier) const {
  const qelui::ui::UI_NodeSharedPtr node = GetUINodePtr(identifier, true);
  if (!node) return nullptr;
  return &qelcore::utility::StrictCast<Control>(node.get());
}

void VisualShortcutsDialog::HideIfFound(const char* identifier) const {
  if (const qelui::ui::UI_NodeSharedPtr node = GetUINodePtr(identifier, true)) {
    node->UI_Show(false);
  }
}

void VisualShortcutsDialog::Initialize() {
  mDialog = GetView();
  // Checked before any control is looked up, so a layout that is not a dialog fails with no member
  // but mDialog changed.
  if (!mDialog || !dynamic_cast<UI_LumoDialog*>(mDialog.get())) {
    qelcore::utility::ThrowInvalidTypeConversion();
  }

  // The layout holds two sets of preset buttons. With pictures, the editor gets
  // "saveAsPictureButton", "deletePictureButton" and "clipboardButtonAlt", and
  // "presetTextButtonGroup" is hidden; otherwise it gets the text buttons and the picture group is
  // hidden. The four choices must agree, or the editor would drive buttons that nobody sees.
  const bool pictures = UsesPicturePresetButtons();
  mOkButton = Find<UI_Button>("okButton");
  mCancelButton = Find<UI_Button>("cancelButton");
  mUndoButton = Find<UI_TextButton>("undoButton");
  mClearButton = Find<UI_Button>("clearButton");
  mSaveAsButton = Find<UI_Button>(pictures ? "saveAsPictureButton" : "saveAsButton");
  mDeleteButton = Find<UI_Button>(pictures ? "deletePictureButton" : "deleteButton");
  mClipboardButton = Find<UI_Button>(pictures ? "clipboardButtonAlt" : "clipboardButton");
  HideIfFound(pictures ? "presetTextButtonGroup" : "presetPictureButtonGroup");
  mSetPopup = Find<UI_Popup>("setPopup");
  mSetPopupLabel = Find<UI_StaticText>("setPopup_label");
  mPanelPopup = Find<UI_Popup>("panelPopup");
  mPanelPopupLabel = Find<UI_StaticText>("panelPopup_label");
  mShortcutsTree = Find<UI_MultiColumnTree>("shortcutsTree");
  mModifiersTree = Find<UI_MultiColumnTree>("modifiersTree");
  mAlertText = Find<UI_SubView>("alertText");
  mAlertImage = Find<UI_StaticImage>("alertImage");
  mVisualKeyboard = Find<UI_SubView>("visualKeyboard");
  mSearchBox = Find<UI_SearchBox>("searchBox");
  mSelectedKey = Find<UI_StaticText>("selectedKey");
  mLayoutPopup = Find<UI_Popup>("layoutPopup");
  mLayoutPopupLabel = Find<UI_StaticText>("layoutPopup_label");
  mSwatchPurple = Find<UI_Swatch>("swatchPurple");
  mSwatchGreen = Find<UI_Swatch>("swatchGreen");
  mSwatchBlue = Find<UI_Swatch>("swatchBlue");
  mLearnMoreHotTextBtn = Find<UI_HotTextButton>("learnMoreHotTextBtn");
  if (mLearnMoreHotTextBtn) mLearnMoreHotTextBtn->UI_Show(false);
  mStartTourHotTextBtn = Find<UI_HotTextButton>("startTourHotTextBtn");
  if (mStartTourHotTextBtn) mStartTourHotTextBtn->UI_Show(false);

  // The pointer refers to the handler's own parameter, so OnResize must not keep it.
  mDialog->SetSizeChangedNotify([this](qelui::PointF32 delta) { OnResize(&delta); });
  // Comes last, so that the control members are filled when the editor's code runs.
  qelui::ksv::VisualShortcutsDialog::Initialize();
}

}  // namespace qelvesklumo
