// The browser's bar of view modes, as a person meets it. With QELUI_SCREENSHOTS set, also its
// pictures.

#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>

namespace test_support {
namespace {

using qelvesklumo::controls::UI_ModeSwitcher;
using tamrel::any_regular_t;
using tamrel::name_t;

class ViewModes : public testing::Test {
 protected:
  UI_ModeSwitcher& Bar() const { return mView.Control<UI_ModeSwitcher>("modes"); }

  TestView mView{ReadExample("view_modes.vsk"), ReadExample("view_modes.lumo")};
};

TEST_F(ViewModes, AClickOrAnArrowKeyChoosesTheMode) {
  // Item 1 can be clicked only if the bar has room for it.
  ASSERT_GE(Bar().GetLastVisibleIndex(), 1);
  Click(Bar(), {.at = Bar().GetItemRect(1).Center()});
  EXPECT_EQ(mView.Cell("mode"), any_regular_t(name_t("list")));
  // One step to the left of item 1, which the click chose, is item 0.
  PressKey(Qt::Key_Left);
  EXPECT_EQ(mView.Cell("mode"), any_regular_t(name_t("grid")));
}

TEST_F(ViewModes, TheCheckboxCollapsesTheBarAndTheBarTellsWhatItLacks) {
  const float wide = Bar().GetBarWidth();
  mView.Click("collapse");
  EXPECT_TRUE(Bar().IsCollapsed());
  EXPECT_EQ(Bar().GetLastVisibleIndex(), 0);
  EXPECT_LT(Bar().GetBarWidth(), wide);
  mView.Click("collapse");
  EXPECT_FALSE(Bar().IsCollapsed());
  // The width comes back exactly, so collapsing does not overwrite what the bar had before.
  EXPECT_EQ(Bar().GetBarWidth(), wide);
  // The dialog is narrower than the width that the user prefers, which would show every mode.
  EXPECT_GT(mView.Cell("bar_shortage").cast<double>(), 0);
  // There are four modes, with indexes 0 to 3, so a last visible index below 3 means that at least
  // one is hidden.
  EXPECT_LT(Bar().GetLastVisibleIndex(), 3);
}

TEST_F(ViewModes, DraggingAModeReordersTheModesCell) {
  const qelui::RectF32 list = Bar().GetItemRect(1);
  // The drop lies three quarters across the second item, past its middle, so that the first lands
  // behind it and not back in its own place.
  Drag(Bar(), Bar().GetItemRect(0).Center(), {list.x + list.width * 0.75F, list.y + 5});
  // A named copy of the cell, because `modes` refers into it.
  const any_regular_t cell = mView.Cell("modes");
  const auto& modes = cell.cast<tamrel::array_t>();
  ASSERT_EQ(modes.size(), 4U);
  EXPECT_EQ(tamrel::dictionary_get(modes[0].cast<tamrel::dictionary_t>(), name_t("value")),
            any_regular_t(name_t("list")));
  EXPECT_EQ(tamrel::dictionary_get(modes[1].cast<tamrel::dictionary_t>(), name_t("value")),
            any_regular_t(name_t("grid")));
  // The chosen mode goes by its value and not by its position, so moving it leaves the choice
  // alone.
  EXPECT_EQ(mView.Cell("mode"), any_regular_t(name_t("grid")));
}

TEST_F(ViewModes, TheGripperNarrowsTheBarIntoItsMenuAndWidensItAgain) {
  mView.Resize({600, mView.Size().y});
  // The bar sits at the right end of its frame, and the gripper at the bar's left edge. With a
  // frame of 500 and a bar of 300, this gives x = 202. It is worked out anew at each call, since
  // every drag moves that edge.
  const auto gripper = [&] {
    const qelui::RectF32 frame = Bar().UI_GetLocalRectF(/*inParent=*/false);
    return qelui::PointF32{frame.width - Bar().GetBarWidth() + 2, frame.height / 2};
  };
  const std::int32_t shown = Bar().GetLastVisibleIndex();
  // The width of the last visible item and a little more: enough to push out that one item and no
  // other.
  const float step = Bar().GetItemWidths()[shown] + 5;
  // Dragging to the right narrows the bar, because its right end stays put.
  Drag(Bar(), gripper(), {gripper().x + step, gripper().y});
  EXPECT_EQ(Bar().GetLastVisibleIndex(), shown - 1);
  EXPECT_EQ(mView.Cell("bar_width").cast<double>(), Bar().GetUserPreferredWidth());
  // The same distance back makes room for the item again.
  Drag(Bar(), gripper(), {gripper().x - step, gripper().y});
  EXPECT_EQ(Bar().GetLastVisibleIndex(), shown);
  EXPECT_EQ(mView.Cell("bar_width").cast<double>(), Bar().GetUserPreferredWidth());
}

TEST_F(ViewModes, TheMenuOfTheGlyphListsEveryModeAndTheHostsAction) {
  std::vector<std::string> rows;
  {
    // The menu holds up the click until it is closed, so the answer is set beforehand and runs
    // while the menu is open. It reads the rows first, because choosing an entry closes the menu.
    const WhenModal answer([&] {
      const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      for (const QAction* action : menu->actions())
        rows.push_back(action->text().toStdString());
      ClickMenuEntry("Gallery");
    });
    const qelui::RectF32 frame = Bar().UI_GetLocalRectF(/*inParent=*/false);
    Click(Bar(), {.at = qelui::PointF32{frame.width - 10, frame.height / 2}});
  }
  // QMenu counts separators among its actions, so any of them are in this number too.
  EXPECT_EQ(rows.size(), 7U);
  EXPECT_EQ(rows.back(), "Customize Views...");
  EXPECT_EQ(mView.Cell("mode"), any_regular_t(name_t("gallery")));

  // Declared before the click and alive until the test ends, so that it is there when the menu
  // opens a second time.
  const WhenModal answer([] { ClickMenuEntry("Customize Views..."); });
  const qelui::RectF32 frame = Bar().UI_GetLocalRectF(/*inParent=*/false);
  Click(Bar(), {.at = qelui::PointF32{frame.width - 10, frame.height / 2}});
  // Only the host's entry sends an action; choosing Gallery above changed the cell and sent none.
  EXPECT_EQ(mView.ActionNames(), std::vector<std::string>{"customize"});
}

TEST_F(ViewModes, DrawsInLightAndDark) {
  Click(Bar(), {.at = Bar().GetItemRect(2).Center()});
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "view_modes_dark" : "view_modes");
  });
}

}  // namespace
}  // namespace test_support
