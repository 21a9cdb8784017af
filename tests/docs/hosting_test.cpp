// Runs the C++ of the hosting page beside the scripts that it shows; its two programs run as tests
// of their own (docs/hosting/Snippets.cmake).

#include <tests/docs/hosting/Snippets.h>

#include <qelui/utility/PainterImageResourceCache.h>
#include <tests/support/ui/SampleIcons.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/MemoryResources.h>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <gtest/gtest.h>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

#include <sstream>

namespace {

using namespace tamrel::literals;
using tamrel::any_regular_t;
using tamrel::name_t;

// Works in the folder of the page's scripts.
class HostingPage : public testing::Test {
 protected:
  // mFolder is initialized before this body runs, so it already holds the earlier folder that the
  // destructor goes back to.
  HostingPage() { QDir::setCurrent(HOSTING_SNIPPETS); }
  ~HostingPage() override { QDir::setCurrent(mFolder); }

 private:
  QString mFolder = QDir::currentPath();
};

TEST_F(HostingPage, ThePanelShowsTheSizeInItsWindowsTitle) {
  QWidget window;
  QWidget* panel = hosting::MakeStylePanel(&window);
  (new QVBoxLayout(&window))->addWidget(panel);
  window.show();
  EXPECT_EQ(window.windowTitle(), "14");
  hosting::SetStylePanelSize(*panel, 20);
  EXPECT_EQ(window.windowTitle(), "20");
  // The size was 20 until now, so a title of 14 can only come from the click.
  test_support::Click(*window.findChild<QWidget*>("clear"));
  EXPECT_EQ(window.windowTitle(), "14") << "the action handler's";
}

TEST_F(HostingPage, TheToolStackTakesItsLetterAndPaints) {
  const test_support::MemoryResources pictures{{u"marker_yellow.png", test_support::BluePng(16)},
                                               {u"marker_green.png", test_support::BluePng(16)}};
  qelui::utility::PainterImageResourceCache pictureCache;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // Lies outside the callback so that the calls can still be checked once WithToolStack has
  // returned.
  std::vector<std::pair<name_t, any_regular_t>> painted;
  const auto paint = [&](name_t action, const any_regular_t& value) {
    painted.emplace_back(action, value);
  };

  hosting::WithToolStack(pictures, pictureCache, layout, paint, [&](auto& markers) {
    window.show();
    // A failed ASSERT here leaves only the lambda, not the test. The test then stops at the size
    // check below, since nothing was painted.
    ASSERT_FALSE(markers.GetPlatformView()->size().isEmpty());
    test_support::PressKey(Qt::Key_M, qelui::utility::kShiftKey);
    EXPECT_EQ(markers.GetSelectedToolName(), "Green marker");
    EXPECT_TRUE(markers.IsOn()) << "the shown tool is the application's";
    test_support::DoubleClick(*markers.GetPlatformView());
  });
  // Exactly one call: neither showing the stack nor choosing a tool by key may paint, only the
  // double click. The ASSERT also guards the indexing below.
  ASSERT_EQ(painted.size(), 1U);
  EXPECT_EQ(painted[0].first, "paper"_name);
  EXPECT_EQ(painted[0].second, any_regular_t(tamrel::string_t("#d5f5c8")));
}

TEST_F(HostingPage, ThePacksFunctionsReachTheScripts) {
  tamrel::sheet_t sheet;
  // Lets expressions read cells by name. Without it the script's `area` could not be resolved when
  // `side` is calculated, so it is set before the update.
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
  // Must come before the update, which calls the script's `sqrt`.
  AddFunctions(sheet);
  std::istringstream script("sheet roots { output: side <== sqrt(area); interface: area: 49; }");
  tamrel::parse_vesk(script, tamrel::line_position_t("roots"),
                     tamrel::make_sheet_callback_suite(sheet));
  sheet.update();
  // The interface cell starts at 49, and sqrt(49) is 7.
  EXPECT_EQ(sheet.get("side"_name), any_regular_t(7.0));
}

}  // namespace
