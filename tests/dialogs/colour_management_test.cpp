// A host that starts the library as a modal dialog's host does, and installs no colour management.

#include <qelvesklumo/dialogs/HandleDialog.h>

#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>

#include <sstream>

namespace {

using namespace qelvesklumo;
using namespace test_support;

// Each colour is at full strength, so its pixels can be found by exact value. Both ends of the
// strip are the same green, which leaves no blend between them.
constexpr std::string_view kModel = R"(
  sheet paint {
  interface:
    fore: {r: 1, g: 0, b: 0};
    back: {r: 0, g: 0, b: 1};
    hue: 0;
  output:
    strip <== [{r: 0, g: 1, b: 0}, {r: 0, g: 1, b: 0}];
    result <== {fore: fore, back: back, hue: hue};
  })";

constexpr std::string_view kLayout = R"(
  layout paint {
    view dialog(placement: place_column) {
      swatch_pair(bind_first: @fore, bind_second: @back);
      color_ramp(bind: @hue, ramp: @strip, minLength: 200, thickness: 9);
      ok_cancel_row(bind_ok: @result);
    }
  })";

// Counts exact matches only; pixels that smoothing has blended at an edge are left out.
int CountPixels(const QImage& image, QColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y) == color;
  }
  return count;
}

TEST(HostWithoutColourManagement, SeesTheColourDictionariesOfPairsAndRamps) {
  QImage drawn;
  const WhenModal user([&](QWidget& window) {
    // Drawn while the dialog is open, because handle_dialog returns only after it has closed.
    drawn = window.grab().toImage();
    CloseWindow(window);
  });
  std::istringstream layout{std::string(kLayout)};
  std::istringstream model{std::string(kModel)};
  handle_dialog({}, {}, {}, dialog_show_always, layout, model,
                [](name_t, const any_regular_t&) { return true; });

  ASSERT_FALSE(drawn.isNull());
  EXPECT_GT(CountPixels(drawn, Qt::red), 100) << "the pair's first colour";
  EXPECT_GT(CountPixels(drawn, Qt::blue), 50) << "its second, partly behind the first";
  // A ramp of 200 by 9 covers up to 1800 pixels, so 500 leaves room for whatever is drawn over it.
  EXPECT_GT(CountPixels(drawn, Qt::green), 500) << "the ramp's strip";
}

}  // namespace
