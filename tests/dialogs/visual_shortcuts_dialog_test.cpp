/*
 * Drives the shortcut editor through its controls and checks what reaches the host. Editor opens
 * up the dialog's protected members, and HostDelegate supplies the shortcut sets and records
 * whether they were applied or cancelled. Show blocks until the dialog closes, so each test that
 * opens it first makes a WhenModal whose action plays the user and ends with OK or Escape. What
 * the delegate recorded is read after Show returns. Keys go to the focused control, so the order
 * of clicks, focus changes and key presses matters.
 */
#include <qelvesklumo/dialogs/VisualShortcutsDialog.h>

#include <qelcore/utility/RefCountedObject.h>
#include <qelui/controls/UI_Button.h>
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelvesklumo/dialogs/BundleResources.h>
#include <qelvesklumo/dialogs/hosts/KeyboardView.h>
#include <qelvesklumo/view/UI_LumoDialogBase.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::controls::ItemPath;
using qelui::controls::UI_MultiColumnTree;
using qelui::ksv::ShortcutSet;

// The tests rely on this order, as they address groups and rows by index: {1} is Edit and {0}[2]
// is Save. F2 stands for keys without a modifier, and Hide Guides for commands without a key.
ShortcutSet StandardSet() {
  return {.name = u"Standard",
          .shortcuts = {{u"new", u"New", u"File", u"Ctrl+N"},
                        {u"open", u"Open", u"File", u"Ctrl+O"},
                        {u"save", u"Save", u"File", u"Ctrl+S"},
                        {u"undo", u"Undo", u"Edit", u"Ctrl+Z"},
                        {u"find", u"Find", u"Edit", u"Ctrl+F"},
                        {u"rename", u"Rename", u"Edit", u"F2"},
                        {u"hide", u"Hide Guides", u"View", u""}}};
}

// What the host's side hears.
class HostDelegate final : public qelui::ksv::IDelegateInterface {
 public:
  std::vector<ShortcutSet> GetShortcutSets() override {
    return {StandardSet(), {.name = u"Sparse", .shortcuts = {{u"new", u"New", u"File", u"F9"}}}};
  }
  void ApplyShortcuts(const ShortcutSet& chosen, const std::vector<ShortcutSet>& all) override {
    mApplied = chosen;
    mAll = all;
  }
  void Cancelled() override { mCancelled = true; }

  // Stays empty unless ApplyShortcuts is called, which lets a test tell a cancelled dialog from
  // one that applied an unchanged set.
  std::optional<ShortcutSet> mApplied;
  std::vector<ShortcutSet> mAll;
  bool mCancelled = false;
};

// The editor as the host holds it, with its members in view.
class Editor final : public qelvesklumo::VisualShortcutsDialog {
 public:
  explicit Editor(std::shared_ptr<HostDelegate> delegate, std::uint32_t flags = 0)
      : VisualShortcutsDialog(u"shortcuts", nullptr, nullptr, std::move(delegate), {flags}) {}

  void Show(const std::string& layout) {
    std::stringstream stream(layout);
    // Returns only when the dialog has closed, or throws if the layout does not suit the editor.
    ParseStreamAndShow(stream);
  }
  void Show() {
    // One loader is kept in a variable so that both ends of the range belong to the same bytes.
    const auto loader = GetLumoScriptLoader();
    Show(std::string(loader.GetBytes().begin(), loader.GetBytes().end()));
  }

  // The trees and buttons come from the layout, so these accessors are meant for the time when the
  // dialog is shown. The buttons are returned as pointers because a layout may lack them.
  UI_MultiColumnTree& Commands() const { return *mShortcutsTree; }
  UI_MultiColumnTree& Keys() const { return *mModifiersTree; }
  qelui::controls::UI_Button* SaveAs() const { return mSaveAsButton.get(); }
  qelui::controls::UI_Button* Clipboard() const { return mClipboardButton.get(); }
  qelui::controls::UI_Button* Delete() const { return mDeleteButton.get(); }
  QWidget& Window() const { return *mDialog->UI_GetPlatformView(); }

  // The pointer is a temporary, and the reference stays valid because the view holds the node. The
  // identifier must therefore exist in the current layout.
  qelui::ui::UI_Node& Node(const char* identifier) const { return *GetUINodePtr(identifier, true); }
  std::u16string Text(const char* identifier) const {
    // Throws std::bad_cast if the identifier names a control other than a static text.
    return dynamic_cast<qelui::controls::UI_StaticText&>(Node(identifier)).GetValue();
  }

  std::vector<qelui::PointF32> mResizes;

 private:
  void OnResize(qelui::PointF32* delta) override {
    // Recorded before the base class sees it, since the base gets a pointer and could change the
    // value.
    mResizes.push_back(*delta);
    VisualShortcutsDialog::OnResize(delta);
  }
};

// Returns the direct children of parent, and the groups at the top for an empty path. A tab
// separates the columns, as in "Undo\tCtrl+Z"; a command without a key is its bare name.
std::vector<std::u16string> Rows(const UI_MultiColumnTree& tree, const ItemPath& parent = {}) {
  std::vector<std::u16string> texts;
  for (const auto& row : tree.GetItems().GetRows(parent))
    texts.push_back(row.text);
  return texts;
}

// Moves the tree's current row down `steps` times from the top, as the arrow keys do.
void ChooseRow(const UI_MultiColumnTree& tree, int steps) {
  // The keys go to whatever has the focus, so the tree needs it first. Steps count the group
  // headings too: 0 is File, 1 is New and 2 is Open.
  Focus(tree);
  PressKey(Qt::Key_Home);
  for (int step = 0; step < steps; ++step)
    PressKey(Qt::Key_Down);
}

// The editor writes this modifier as Ctrl, so N pressed with it and Shift is listed as
// "Ctrl+Shift+N".
constexpr qelui::utility::ModKeys kControl = qelui::utility::kCommandKey;

TEST(VisualShortcutsDialog, ListsCommandsAndKeysAndHandsTheEditToTheHost) {
  const auto host = std::make_shared<HostDelegate>();
  const auto editor = MakeRef<Editor>(host);
  const WhenModal user([&] {
    EXPECT_EQ(Rows(editor->Commands()), (std::vector<std::u16string>{u"File", u"Edit", u"View"}));
    EXPECT_EQ(Rows(editor->Commands(), {1}),
              (std::vector<std::u16string>{u"Undo\tCtrl+Z", u"Find\tCtrl+F", u"Rename\tF2"}));
    EXPECT_EQ(Rows(editor->Commands(), {2}), std::vector<std::u16string>{u"Hide Guides"});
    // The second tree turns the list round: it groups by modifiers and sorts by key, so Find comes
    // first under Ctrl. Hide Guides has no key and does not appear in it.
    EXPECT_EQ(Rows(editor->Keys()), (std::vector<std::u16string>{u"No modifier", u"Ctrl"}));
    EXPECT_EQ(Rows(editor->Keys(), {0}), std::vector<std::u16string>{u"F2\tRename"});
    EXPECT_EQ(
        Rows(editor->Keys(), {1}),
        (std::vector<std::u16string>{u"F\tFind", u"N\tNew", u"O\tOpen", u"S\tSave", u"Z\tUndo"}));

    ChooseRow(editor->Commands(), 1);  // New
    EXPECT_EQ(editor->Text("selectedKey"), u"Ctrl+N");
    PressKey(Qt::Key_N, kControl | qelui::utility::kShiftKey);
    EXPECT_EQ(Rows(editor->Commands(), {0})[0], u"New\tCtrl+Shift+N");
    EXPECT_EQ(editor->Text("selectedKey"), u"Ctrl+Shift+N");
    // Ctrl+Shift becomes a group of its own as soon as a command uses it. No command had the new
    // key, so no alert is shown.
    EXPECT_EQ(Rows(editor->Keys()),
              (std::vector<std::u16string>{u"No modifier", u"Ctrl", u"Ctrl+Shift"}));
    EXPECT_FALSE(editor->Node("alertText").UI_IsOnScreen());

    // A plain letter is the tree's own: it moves to the row of that letter.
    PressKey(Qt::Key_S);
    EXPECT_EQ(editor->Text("selectedKey"), u"Ctrl+S");
    Click(editor->Node("okButton"));
  });
  editor->Show();

  // Has to be an ASSERT, because the lines below read the optional's value.
  ASSERT_TRUE(host->mApplied);
  EXPECT_EQ(host->mApplied->name, u"Standard");
  EXPECT_EQ(host->mApplied->shortcuts[0].key, u"Ctrl+Shift+N");
  EXPECT_EQ(host->mApplied->shortcuts[1], StandardSet().shortcuts[1]);
  // The host gets back both sets it supplied, not just the chosen one.
  EXPECT_EQ(host->mAll.size(), 2U);
  EXPECT_FALSE(host->mCancelled);
}

TEST(VisualShortcutsDialog, ATakenKeyMovesWithAnAlertAndUndoAndClearWork) {
  const auto host = std::make_shared<HostDelegate>();
  const auto editor = MakeRef<Editor>(host);
  const WhenModal user([&] {
    auto& undo = dynamic_cast<qelui::controls::UI_Button&>(editor->Node("undoButton"));
    EXPECT_TRUE(undo.IsDisabled());
    ChooseRow(editor->Commands(), 2);  // Open
    PressKey(Qt::Key_S, kControl);
    // Ctrl+S belonged to Save. Giving it to Open leaves Save without a key, and the alert names
    // the command that lost it.
    EXPECT_EQ(Rows(editor->Commands(), {0}),
              (std::vector<std::u16string>{u"New\tCtrl+N", u"Open\tCtrl+S", u"Save"}));
    EXPECT_TRUE(editor->Node("alertText").UI_IsOnScreen());
    EXPECT_EQ(editor->Text("alertText"), u"Ctrl+S no longer runs Save.");

    // One click takes back the whole move, so both Open and Save have their old keys again. It was
    // the only edit, hence the disabled button afterwards.
    Click(undo);
    EXPECT_EQ(Rows(editor->Commands(), {0})[1], u"Open\tCtrl+O");
    EXPECT_EQ(Rows(editor->Commands(), {0})[2], u"Save\tCtrl+S");
    EXPECT_FALSE(editor->Node("alertText").UI_IsOnScreen());
    EXPECT_TRUE(undo.IsDisabled());

    // Open is still the chosen row after the undo, so it is the one that loses its key.
    Click(editor->Node("clearButton"));
    EXPECT_EQ(Rows(editor->Commands(), {0})[1], u"Open");
    EXPECT_EQ(editor->Text("selectedKey"), u"None");
    // Escape counts as cancelling: the host hears Cancelled and gets no set, in spite of the edits
    // made before.
    PressKey(Qt::Key_Escape);
  });
  editor->Show();
  EXPECT_TRUE(host->mCancelled);
  EXPECT_FALSE(host->mApplied);
}

TEST(VisualShortcutsDialog, FiltersBySearchAndPanelAndKeepsSetsApart) {
  const auto host = std::make_shared<HostDelegate>();
  const auto editor = MakeRef<Editor>(host);
  const WhenModal user([&] {
    Click(editor->Node("searchBox"));
    // "en" occurs in Open and Rename but not in New, Find or Hide Guides. A group without a match,
    // such as View, disappears altogether.
    Type("eN");  // In any case.
    EXPECT_EQ(Rows(editor->Commands()), (std::vector<std::u16string>{u"File", u"Edit"}));
    EXPECT_EQ(Rows(editor->Commands(), {0}), std::vector<std::u16string>{u"Open\tCtrl+O"});
    EXPECT_EQ(Rows(editor->Commands(), {1}), std::vector<std::u16string>{u"Rename\tF2"});

    auto& panels = dynamic_cast<qelui::controls::UI_Popup&>(editor->Node("panelPopup"));
    Focus(panels);
    // The popup starts on an entry that lets every panel through. One step down is File, the
    // second is Edit.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(panels.GetValueString(), u"Edit");
    EXPECT_EQ(Rows(editor->Commands()), std::vector<std::u16string>{u"Edit"});

    // Saving under a new name also selects the copy, and a set made this way can be deleted.
    Click(*editor->SaveAs());
    auto& sets = dynamic_cast<qelui::controls::UI_Popup&>(editor->Node("setPopup"));
    EXPECT_EQ(sets.GetValueString(), u"Standard copy");
    EXPECT_FALSE(editor->Delete()->IsDisabled());

    Click(*editor->Clipboard());
    // The text starts with New, which neither the search nor the chosen panel lets into the tree,
    // so copying takes the whole set and not the filtered rows.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("File\tNew\tCtrl+N\n"));
    Click(editor->Node("okButton"));
  });
  editor->Show();
  ASSERT_TRUE(host->mApplied);
  EXPECT_EQ(host->mApplied->name, u"Standard copy");
  // The host's two sets and the copy.
  EXPECT_EQ(host->mAll.size(), 3U);
}

TEST(VisualShortcutsDialog, TheOptionsChooseTheButtonsOfSetsAndTheLinksStayHidden) {
  struct Case {
    std::uint32_t flags;
    const char* saveAs;
    const char* clipboard;
    const char* hiddenGroup;
    const char* shownGroup;
  };
  // Both groups of buttons exist in the layout, and the flags decide which one is shown and which
  // buttons the editor's members point to. With 0 these are the text buttons, with 4 the picture
  // buttons.
  for (const Case& c : {Case{0, "saveAsButton", "clipboardButton", "presetPictureButtonGroup",
                             "presetTextButtonGroup"},
                        Case{4, "saveAsPictureButton", "clipboardButtonAlt",
                             "presetTextButtonGroup", "presetPictureButtonGroup"}}) {
    SCOPED_TRACE(c.flags);
    const auto editor = MakeRef<Editor>(std::make_shared<HostDelegate>(), c.flags);
    const WhenModal user([&] {
      EXPECT_EQ(editor->SaveAs(), &editor->Node(c.saveAs));
      EXPECT_EQ(editor->Clipboard(), &editor->Node(c.clipboard));
      EXPECT_FALSE(editor->Node(c.hiddenGroup).UI_IsOnScreen());
      EXPECT_TRUE(editor->Node(c.shownGroup).UI_IsOnScreen());
      EXPECT_FALSE(editor->Node("learnMoreHotTextBtn").UI_IsOnScreen());
      EXPECT_FALSE(editor->Node("startTourHotTextBtn").UI_IsOnScreen());
      // Each case has a file name of its own, so the second picture does not replace the first.
      SaveScreenshot(editor->Window(), c.flags ? "shortcuts_pictures" : "shortcuts");
      PressKey(Qt::Key_Escape);
    });
    editor->Show();
  }
}

TEST(VisualShortcutsDialog, ResizingTheDialogTellsTheEditorByHowMuch) {
  const auto editor = MakeRef<Editor>(std::make_shared<HostDelegate>());
  const WhenModal user([&] {
    // Drops the resizes that were recorded while the dialog was being shown.
    editor->mResizes.clear();
    const qelui::RectF32 tree = editor->Commands().UI_GetLocalRectF(true);
    const QSize size = editor->Window().size();
    editor->Window().resize(size + QSize(40, 30));
    // The resize must be delivered before the recorded deltas are read.
    ProcessEvents();
    ASSERT_FALSE(editor->mResizes.empty());
    EXPECT_EQ(editor->mResizes.back().x, 40);
    EXPECT_EQ(editor->mResizes.back().y, 30);
    // The layout is not run again: the tree of commands takes up the change.
    EXPECT_EQ(editor->Commands().UI_GetLocalRectF(true),
              (qelui::RectF32{tree.x, tree.y, tree.width + 40, tree.height + 30}));
    const auto& view = dynamic_cast<const QTreeView&>(*editor->Commands().UI_GetPlatformView());
    // The viewport is the tree's inner area, without frame and scroll bars, so the column fills
    // exactly what can be seen.
    EXPECT_EQ(editor->Commands().GetColumnWidth(0), view.viewport()->width());
    PressKey(Qt::Key_Escape);
  });
  editor->Show();
}

TEST(VisualShortcutsDialog, ASecondShowIsReportedAndReplacesTheFirstView) {
  const auto editor = MakeRef<Editor>(std::make_shared<HostDelegate>());
  {
    const WhenModal user([] { PressKey(Qt::Key_Escape); });
    editor->Show();
  }
  // Closing the dialog does not release its view. The handle still locks here and fails only after
  // the second Show has put a new view in its place.
  const qelvesklumo::ViewHandle first = editor->GetViewHandle();
  ASSERT_TRUE(first.Lock());

  // Made after the first Show, so the report is tied to the second one.
  const ExpectedReports expected{"This dialog is meant to be instantiated and used once."};
  const WhenModal user([] { PressKey(Qt::Key_Escape); });
  editor->Show();
  EXPECT_FALSE(first.Lock());
  EXPECT_TRUE(editor->GetViewHandle().Lock());
}

TEST(VisualShortcutsDialog, AWrongLayoutFailsAndLeavesNoView) {
  // The undo button has an image in place of a name, which makes it a control of another type than
  // the editor asks for. The layout also lacks most of the other controls, and that is why a
  // report is expected along with the error.
  const char* kWrongUndo = R"(layout l { view dialog(name: 'Keys') {
      button(identifier: 'okButton', name: 'OK');
      button(identifier: 'undoButton', image: 'ksv_save.svg'); } })";
  // The root is a subview, so the editor fails over the root itself, and no reports about missing
  // controls are expected.
  const char* kNoDialog = "layout l { view subview() { button(identifier: 'okButton'); } }";
  {
    const ExpectedReports expected{"Unable to look-up control identifier"};
    const auto editor = MakeRef<Editor>(std::make_shared<HostDelegate>());
    EXPECT_EQ(ErrorText<std::exception>([&] { editor->Show(kWrongUndo); }),
              "Invalid type conversion.");
    EXPECT_FALSE(editor->GetViewHandle().Lock());
  }
  for (const char* layout : {kNoDialog}) {
    const auto editor = MakeRef<Editor>(std::make_shared<HostDelegate>());
    EXPECT_EQ(ErrorText<std::exception>([&] { editor->Show(layout); }), "Invalid type conversion.");
    EXPECT_FALSE(editor->GetViewHandle().Lock());
  }
}

TEST(VisualShortcutsDialog, AnEditorDoesWithoutTheControlsThatItsLayoutLacks) {
  // A missing control is only reported, while one of the wrong type makes Show throw. With nothing
  // but an OK button, the editor still opens and hands the set over unchanged.
  const ExpectedReports expected{"Unable to look-up control identifier"};
  const auto host = std::make_shared<HostDelegate>();
  const auto editor = MakeRef<Editor>(host);
  const WhenModal user([&] { Click(editor->Node("okButton")); });
  editor->Show(
      "layout l { view dialog(name: 'Keys') { button(identifier: 'okButton', name: 'OK'); } }");
  ASSERT_TRUE(host->mApplied);
  EXPECT_EQ(*host->mApplied, StandardSet());
}

TEST(VisualShortcutsDialog, TheLoaderGivesEqualCopiesOfTheLibrarysLayout) {
  const auto first = qelvesklumo::VisualShortcutsDialog::GetLumoScriptLoader();
  EXPECT_EQ(first, qelvesklumo::VisualShortcutsDialog::GetLumoScriptLoader());
  // Must hold before the next line steps seven bytes into the data.
  ASSERT_FALSE(first.IsEmpty());
  EXPECT_EQ(std::string(first.GetBytes().begin(), first.GetBytes().begin() + 7), "layout ");
}

TEST(LumoScriptLoader, AMissingModuleOrResourceIsReportedAndGivesNothing) {
  // Each text belongs to one of the two loaders below: the first has no module, the second names a
  // resource that the bundle lacks. Neither throws.
  const ExpectedReports expected{"thisModule != NULL", "foundResource"};
  EXPECT_TRUE(qelui::lumocontracts::UI_LumoScriptLoader(nullptr, u"any").IsEmpty());
  const auto& bundle = qelvesklumo::GetBundleResources();
  EXPECT_TRUE(qelui::lumocontracts::UI_LumoScriptLoader(&bundle, u"missing").IsEmpty());
}

}  // namespace
