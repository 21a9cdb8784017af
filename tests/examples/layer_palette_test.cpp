// The layer palette, as a person meets it, by mouse and by keyboard alone. With QELUI_SCREENSHOTS
// set, also the pictures of its open popups.

#include <qelvesklumo/controls/UI_FlyoutMenu.h>
#include <qelvesklumo/controls/UI_PicturePopupListBox.h>
#include <qelvesklumo/controls/UI_PopupWindow.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/PicturePopups.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QMenu>

namespace test_support {
namespace {

using qelvesklumo::controls::UI_FlyoutMenu;
using qelvesklumo::controls::UI_PicturePopupListBox;
using qelvesklumo::controls::UI_PopupWindow;

class LayerPalette : public testing::Test {
 protected:
  // Static, since it runs in the initialiser of mView, while the fixture is still being built.
  static ViewOptions Served() {
    return {.resources = {{"layer_options.lumo", ReadExample("layer_options.lumo")}},
            .configure = [](qelvesklumo::UI_Lumo& host) {
              host.SetResourceDirectory(qelcore::string::UTF8to16(EXAMPLES_DIR));
            }};
  }

  UI_FlyoutMenu& Menu() const { return mView.First<UI_FlyoutMenu>(); }
  UI_PopupWindow& Options() const { return mView.Control<UI_PopupWindow>("options"); }
  UI_PicturePopupListBox& Pattern() const {
    return mView.Control<UI_PicturePopupListBox>("pattern");
  }
  void ChooseFromMenu(const std::string& entry) {
    // The user has to be in place before the click: the menu is modal, so Click returns only after
    // the entry has been chosen.
    const WhenModal user([&] { ClickMenuEntry(entry); });
    Click(Menu());
  }

  TestView mView{ReadExample("layer_palette.vsk"), ReadExample("layer_palette.lumo"), Served()};
};

TEST_F(LayerPalette, WorksByMouse) {
  ChooseFromMenu("Multiply");
  ChooseFromMenu("Visible");
  ChooseFromMenu("Duplicate layer");
  EXPECT_EQ(mView.Cell("blend"), Value("@multiply"));
  EXPECT_EQ(mView.Cell("visible"), false);
  // Of the three entries only the last is an action; the other two just write the cells `blend`
  // and `visible`.
  EXPECT_EQ(mView.ActionNames(), (std::vector<std::string>{"duplicate"}));

  Click(Options());
  ASSERT_TRUE(Options().IsPopupOpen());
  // The check box lies in the popup's own window, so it is looked up there and not through mView.
  // One click both sets the cell and closes the popup.
  Click(InActiveWindow("locked"), {.at = qelui::PointF32{6, 8}});
  EXPECT_FALSE(Options().IsPopupOpen());
  EXPECT_EQ(mView.Cell("locked"), true);

  // A click outside only closes the options.
  Click(Options());
  // The click lands on another control that has a popup of its own, yet it is used up by closing
  // the options: no list may open.
  mView.Click("pattern");
  EXPECT_FALSE(Options().IsPopupOpen());
  EXPECT_EQ(OpenList(Pattern()), nullptr);

  EXPECT_TRUE(ChooseRow(Pattern(), "Dots"));
  EXPECT_EQ(mView.Cell("pattern"), Value("@dots"));
  EXPECT_NE(Pattern().GetSelectedImage(), nullptr);
}

TEST_F(LayerPalette, WorksByKeyboardAlone) {
  ChooseByKeyboard(Menu(), 2);
  EXPECT_EQ(mView.Cell("blend"), Value("@multiply"));

  mView.Press(Qt::Key_O, qelui::utility::kOptionKey);
  PressKey(Qt::Key_Space);
  ASSERT_TRUE(Options().IsPopupOpen());
  // Escape must also hand the focus back to the button that opened the popup, or a keyboard user
  // would lose their place.
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(Options().IsPopupOpen());
  EXPECT_TRUE(Options().UI_HasKeyboardFocus());

  mView.Press(Qt::Key_P, qelui::utility::kOptionKey);
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mView.Cell("pattern"), Value("@dots"));
  // This time Escape follows Down, so the row reached is dropped: the cell keeps @dots and the
  // list keeps value 1.
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(mView.Cell("pattern"), Value("@dots"));
  EXPECT_EQ(Pattern().GetValue(), 1);
}

TEST_F(LayerPalette, AnActionMayReleaseTheDialogWhileItsMenuIsOpen) {
  // The view is released from inside its own action, while the menu's click is still being
  // handled, so the code that returns from the menu runs with the dialog gone.
  mView.OnAction([&](tamrel::name_t, const tamrel::any_regular_t&) { mView.Release(); });
  ChooseFromMenu("Merge down");
  EXPECT_TRUE(mView.IsReleased());
  EXPECT_EQ(qelvesklumo::UI_LumoManager::Instance()->GetViewCount(), 0U);
}

TEST_F(LayerPalette, ItsPopupsDrawInLightAndDark) {
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    const std::string suffix = dark ? "_dark" : "";
    SaveScreenshot(mView.Window(), "layer_palette" + suffix);

    {
      const WhenModal user([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        SaveScreenshot(*menu, "layer_palette_menu" + suffix);
        // Closes the menu once its picture is taken; Click(Menu()) below can't return while it is
        // open.
        PressKey(Qt::Key_Escape);
      });
      Click(Menu());
    }
    Click(Options());
    // The popup is a window of its own, reached here through a control inside it.
    SaveScreenshot(*InActiveWindow("locked").window(), "layer_palette_options" + suffix);
    PressKey(Qt::Key_Escape);

    ClickArrow(Pattern());
    ASSERT_NE(OpenList(Pattern()), nullptr);
    SaveScreenshot(*OpenList(Pattern()), "layer_palette_patterns" + suffix);
    PressKey(Qt::Key_Escape);
  });
}

}  // namespace
}  // namespace test_support
