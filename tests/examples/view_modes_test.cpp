// The browser's bar of view modes, as a person meets it. With QELUI_SCREENSHOTS set, also its
// pictures.

#include <qelui/ui/Palettes.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>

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
  ASSERT_GE(Bar().GetLastVisibleIndex(), 1);
  Click(Bar(), {.at = Bar().GetItemRect(1).Center()});
  EXPECT_EQ(mView.Cell("mode"), any_regular_t(name_t("list")));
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
  EXPECT_EQ(Bar().GetBarWidth(), wide);
  // The dialog is narrower than the width that the user prefers, which would show every mode.
  EXPECT_GT(mView.Cell("bar_shortage").cast<double>(), 0);
  EXPECT_LT(Bar().GetLastVisibleIndex(), 3);
}

TEST_F(ViewModes, DrawsInLightAndDark) {
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  Click(Bar(), {.at = Bar().GetItemRect(2).Center()});
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? qelui::ui::MakeDarkPalette() : qelui::ui::MakeLightPalette());
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "view_modes_dark" : "view_modes");
  }
}

}  // namespace
}  // namespace test_support
