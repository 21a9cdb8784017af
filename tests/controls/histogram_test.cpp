/*
 * Tests a histogram control from its input to its pixels: counts enter as a dictionary of
 * channels, become a bar height per level, and are drawn, shaded and selected by pointer or keys.
 * Small helpers build the input and read bars back from screenshots, so expected heights can be
 * worked out from the counts. The usual input is a ramp, because there the height of a bar tells
 * its level. Other tests follow the messages of an edit, feed extreme counts, and repeat the
 * drawing in the light and the dark palette.
 */
#include <qelvesklumo/controls/UI_Histogram.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::RectF32;
using tamrel::operator""_name;

// The numbers stay doubles here, which lets a test pass NaN, infinities and values beyond any
// integer count.
tamrel::array_t Counts(const std::vector<double>& counts) {
  tamrel::array_t array;
  for (const double count : counts)
    array.push_back(tamrel::any_regular_t(count));
  return array;
}

// Level i counted i times, so that every column shows which level it is.
tamrel::array_t Ramp() {
  std::vector<double> counts;
  for (int level = 0; level < 256; ++level)
    counts.push_back(level);
  return Counts(counts);
}

UI_HistogramSharedPtr MakeHistogram(const tamrel::dictionary_t& histogram = {
                                        {"black"_name, tamrel::any_regular_t(Ramp())}}) {
  auto control = MakeRef<UI_Histogram>();
  control->SetHistogram(histogram);
  control->UI_SetAccessibleName(u"Levels");
  return control;
}

const bool kHistogramContract = JoinControlContract<UI_Histogram>({
    .name = "Histogram",
    .make = [] { return MakeHistogram(); },
    .set = [](UI_Histogram& histogram) { histogram.SetSelectedRange(10, 60); },
    // The pointer passing over it marks a level; a drag also tells of its release. Each edit
    // moves the pointer to another place than the last, where it may still be from a test before.
    .edit =
        [](UI_Histogram& histogram) {
          static float x = 120;
          // The first edit goes to 121, the next to 120 and so on, since the static outlives the
          // call.
          x = x == 120 ? 121 : 120;
          MoveTo(histogram, {.at = qelui::PointF32{x, 40}});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right, qelui::utility::kShiftKey); },
    .size = qelui::PointF32{256, 84},
});

// The height of the black bar in column `x`.
int BarHeight(const QImage& image, int x) {
  int height = 0;
  // Counts upward from the bottom row and stops at the first pixel that is not pure black, so it
  // suits the black channel and reads 0 for a coloured bar.
  while (height < image.height() && image.pixel(x, image.height() - 1 - height) == qRgb(0, 0, 0)) {
    ++height;
  }
  return height;
}

TEST(Histogram, ScalesBarsToFourTimesTheMeanOfTheLevelsThatOccur) {
  auto histogram = MakeHistogram();
  // At a height of 100 the results read as percentages of full scale.
  histogram->UI_SetLocalRectF({0, 0, 256, 100});
  const struct {
    const char* name;
    std::vector<std::int32_t> counts;
    std::vector<std::pair<int, int>> heights;  // level, height
  } cases[] = {
      {"clipped peak", {10, 10, 10, 1000}, {}},
      {"all zero", std::vector<std::int32_t>(256, 0), {{0, 0}, {255, 0}}},
      {"tiny among many",
       [] {
         // The counts add up to 254 * 1000 + 1 + 1'000'000 = 1'254'001 over 256 levels, a mean of
         // about 4898, so full scale is about 19594. A count of 1000 then gets 5, the million is
         // clipped to 100, and the single count is raised from nearly 0 to 1.
         std::vector<std::int32_t> counts(256, 1000);
         counts[7] = 1;
         counts[9] = 1'000'000;
         return counts;
       }(),
       {{7, 1}, {9, 100}, {10, 5}}},
      {"negative counts",
       [] {
         // Negative counts get no bar and do not enter the mean. Level 3 alone occurs, so the mean
         // is 10; four times that exceeds the peak of 10, and the peak sets the full height.
         std::vector<std::int32_t> counts(256, -5);
         counts[3] = 10;
         return counts;
       }(),
       {{0, 0}, {3, 100}}},
  };
  for (const auto& [name, counts, expected] : cases) {
    SCOPED_TRACE(name);
    const auto heights = histogram->ComputeBarHeights(counts, 0, nullptr);
    ASSERT_EQ(heights.size(), 256u);
    for (const auto& [level, height] : expected)
      EXPECT_EQ(heights[level], height) << level;
  }
  // Four counts fill four blocks of 64 levels.
  const auto blocks = histogram->ComputeBarHeights({10, 10, 10, 1000}, 0, nullptr);
  // Four times the mean of 257.5 is 1030, above the peak, so 1000 is full scale and 10 comes to 1.
  EXPECT_EQ(blocks[0], 1);
  EXPECT_EQ(blocks[63], blocks[0]);
  EXPECT_EQ(blocks[192], 100);
}

TEST(Histogram, DrawsOneColumnPerLevelAndTheLastLevelAtTheEnd) {
  HostWindow window({600, 200});
  // One level per column, then two levels per column, then two columns per level.
  for (const int width : {256, 128, 512}) {
    auto histogram = window.Add(MakeHistogram(), RectF32{0, 0, float(width), 84});
    const QImage image = Screenshot(*histogram);
    ASSERT_EQ(image.width(), width);
    // The ramp's mean is 128 and its peak stays below four times that, so level L is L/255 high.
    const auto heightOf = [](int level) {
      // With 84 rows, level 100 gives 32.9 and so 33 rows, while level 1 gives 0.33 and is raised
      // to 1. Only level 0 has no bar.
      return level == 0 ? 0 : std::max(1, int(std::lround(level / 255.0 * 84)));
    };
    EXPECT_EQ(BarHeight(image, width - 1), heightOf(255)) << width;
    if (width == 256) {
      for (const int x : {0, 1, 100, 200})
        EXPECT_EQ(BarHeight(image, x), heightOf(x)) << x;
    }
    if (width == 128) {
      // At a width of 128, column 50 starts at level 50 * 256 / 128 = 100.
      EXPECT_EQ(BarHeight(image, 50), heightOf(100));
    }

    histogram->SetReverseDisplay(true);
    const QImage reversed = Screenshot(*histogram);
    EXPECT_EQ(BarHeight(reversed, 0), heightOf(255)) << width;
    EXPECT_EQ(BarHeight(reversed, width - 1), 0) << width;
    // Reversing turns the picture round, but position 0 still maps to bin 0.
    EXPECT_EQ(histogram->GetBinAt(0), 0);
  }
}

TEST(Histogram, OrdersAndLimitsTheRangeAndShadesIt) {
  auto histogram = MakeHistogram();
  const struct {
    int first, last, start, end;
  } cases[] = {{300, -5, 0, 255}, {10, 10, 10, 10}, {20, 10, 10, 20}};
  for (const auto& [first, last, start, end] : cases) {
    histogram->SetSelectedRange(first, last);
    EXPECT_EQ(histogram->GetSelectedRange(), std::pair(start, end));
  }

  HostWindow window;
  window.Add(histogram, RectF32{0, 0, 256, 84});
  // Equal ends shade nothing, which makes this picture the reference for the shaded one.
  histogram->SetSelectedRange(10, 10);
  const QImage none = Screenshot(*histogram);
  histogram->SetSelectedRange(20, 10);
  const QImage shaded = Screenshot(*histogram);
  for (const int x : {9, 10, 19, 20}) {
    // The end is exclusive: column 19 changes and column 20 does not. Row 40 lies above these
    // bars, since level 20 is only 7 of the 84 rows high.
    const bool inside = x >= 10 && x < 20;
    EXPECT_EQ(shaded.pixel(x, 40) != none.pixel(x, 40), inside) << x;
  }
}

TEST(Histogram, TakesChannelSetsAndNamesThem) {
  const tamrel::any_regular_t ramp(Ramp());
  auto histogram = MakeHistogram({{"red"_name, ramp}});
  EXPECT_EQ(histogram->GetChannelName(), "red"_name);
  histogram->SetHistogram({{"red"_name, ramp}, {"green"_name, ramp}, {"blue"_name, ramp}});
  EXPECT_EQ(histogram->GetChannels().size(), 3u);
  EXPECT_EQ(histogram->GetChannelName(), "black"_name);

  histogram->SetHistogram(
      {{"cyan"_name, ramp}, {"magenta"_name, ramp}, {"yellow"_name, ramp}, {"black"_name, ramp}});
  EXPECT_EQ(histogram->GetChannels().size(), 4u);
  {
    // Red, green, blue and alpha are not a set that the control takes as a whole: it reports this
    // and keeps a single channel instead of four.
    ExpectedReports expected{"histogramSet.size() == 1"};
    histogram->SetHistogram(
        {{"red"_name, ramp}, {"green"_name, ramp}, {"blue"_name, ramp}, {"alpha"_name, ramp}});
    EXPECT_EQ(histogram->GetChannels().size(), 1u);
  }
  // An entry must be an array and its elements numbers; a bare 3.0 and an array with a string in
  // it both throw.
  EXPECT_THROW(histogram->SetHistogram({{"red"_name, tamrel::any_regular_t(3.0)}}),
               tamrel::bad_cast);
  EXPECT_THROW(
      histogram->SetHistogram({{"red"_name, tamrel::any_regular_t(tamrel::array_t{
                                                tamrel::any_regular_t(tamrel::string_t("x"))})}}),
      tamrel::bad_cast);

  // The colours of mixed bands, and a faded channel.
  EXPECT_EQ(GetMixedDisplayColor(3, 7), (qelui::paint::ColorRGBA{0.371F, 0.443F, 0.37F, 1}));
  EXPECT_EQ(GetMixedDisplayColor(4, 15), (qelui::paint::ColorRGBA{0.716F, 0.179F, 0.37F, 1}));
}

TEST(Histogram, StaysUsableWithAbsurdCounts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  HostWindow window;
  auto histogram = window.Add(
      MakeHistogram({{"black"_name, tamrel::any_regular_t(
                                        Counts({nan, infinity, -infinity, 1e308, -1e308, 5}))}}),
      RectF32{0, 0, 256, 84});
  QImage image = Screenshot(*histogram);
  EXPECT_EQ(BarHeight(image, 1), 84);  // a saturated count is clipped

  // A count of 2e9 fits a signed 32-bit integer, but the sum of 2e15 does not, and there are far
  // more counts than levels.
  std::vector<double> many(1'000'000, 2e9);
  histogram->SetHistogram({{"red"_name, tamrel::any_regular_t(Counts(many))},
                           {"green"_name, tamrel::any_regular_t(Counts({}))},
                           {"blue"_name, tamrel::any_regular_t(Counts({-1, 1e308}))}});
  image = Screenshot(*histogram);
  // Green is empty, and the first of blue's two counts, which covers levels 0 to 127, is negative,
  // so nothing mixes with red at column 100.
  const QRgb bar = image.pixel(100, 83);
  EXPECT_EQ(image.pixel(100, 0), bar);  // red alone, at full height
  EXPECT_TRUE(qRed(bar) > 200 && qGreen(bar) < 80) << std::hex << bar;

  histogram->SetPreviewActive(true);
  histogram->SetHistogram({{"black"_name, tamrel::any_regular_t(Counts({}))}});
  window.Add(histogram, RectF32{0, 0, 0, 0});
  Screenshot(window.Widget());
  window.Add(histogram, RectF32{0, 0, 256, 84});
  // The drag ends 50 units left of the control; the release is limited to bin 0 and leaves the
  // range there.
  Drag(*histogram, {200, 40}, {-50, 40});
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(0, 0));
}

TEST(Histogram, SelectsARangeByDraggingAndByKeys) {
  HostWindow window;
  auto histogram = window.Add(MakeHistogram(), RectF32{0, 0, 256, 84});
  std::vector<std::pair<int, int>> seen;
  const auto connection = histogram->NotifyWhenChangedInteractively(
      [&](const qelui::controls::UI_InteractiveControlChangedMessage&) {
        // Reads the range while the message is being delivered, so a message sent before the range
        // was updated would show up in the checks.
        seen.push_back(histogram->GetSelectedRange());
      });

  Press(*histogram, {.at = qelui::PointF32{200, 40}});
  MoveTo(*histogram, {.at = qelui::PointF32{50, 40}});
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(50, 200));
  EXPECT_EQ(seen.back(), std::pair(50, 200));
  Release(*histogram, {.at = qelui::PointF32{50, 40}});
  // Letting go collapses the range to the bin of the release and does not keep the bins that the
  // drag covered.
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(50, 50));

  // The keys: Shift stretches from where the range began.
  PressKey(Qt::Key_Right, qelui::utility::kShiftKey);
  PressKey(Qt::Key_Right, qelui::utility::kShiftKey);
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(50, 52));
  // Without Shift the step starts from the range's beginning: 50 - 1 = 49, not 52 - 1 = 51.
  PressKey(Qt::Key_Left);
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(49, 49));
  PressKey(Qt::Key_End, qelui::utility::kShiftKey);
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(49, 255));
  PressKey(Qt::Key_Home);
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(0, 0));
  EXPECT_EQ(seen.back(), std::pair(0, 0));
}

// What a listener hears: "b", "c", "f" and "x" for the steps of an edit, "=" for the change
// message.
class HeardSteps {
 public:
  // The callbacks hold this object's address, so it must stay where it is while they are
  // connected; with a copy they would go on writing to the first one.
  explicit HeardSteps(UI_Histogram& histogram)
      : mSteps(histogram.NotifyWhenChangedInteractively(
            [this](const qelui::controls::UI_InteractiveControlChangedMessage& message) {
              using enum qelui::controls::InteractiveChange;
              const auto change = message.GetChangeMessage();
              mHeard += change == kBegin      ? 'b'
                        : change == kContinue ? 'c'
                        : change == kFinish   ? 'f'
                                              : 'x';
            })),
        mChanges(histogram.NotifyWhenChanged(
            [this](const qelui::controls::UI_ControlMessage&) { mHeard += '='; })) {}

  std::string Take() { return std::exchange(mHeard, {}); }

 private:
  std::string mHeard;
  qelui::ui::Connection mSteps;
  qelui::ui::Connection mChanges;
};

TEST(Histogram, TellsOfADragAndOfThePointerPassingOverIt) {
  HostWindow window;
  auto histogram = window.Add(MakeHistogram(), RectF32{0, 0, 256, 84});
  HeardSteps heard(*histogram);

  // The release leaves the range at its bin and tells, and so does the end of the drag. (The
  // pointer comes to the press by a move, which marks its bin.)
  Press(*histogram, {.at = qelui::PointF32{200, 40}});
  MoveTo(*histogram, {.at = qelui::PointF32{50, 40}});
  Release(*histogram, {.at = qelui::PointF32{50, 40}});
  // The first "f=" is the pointer arriving, "bc" the press and the move, "=" the release, and the
  // last "f=" the end of the drag.
  EXPECT_EQ(heard.Take(), "f=bc=f=");
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(50, 50));

  // A cancelled drag keeps what it had selected, and tells nothing more.
  Press(*histogram, {.at = qelui::PointF32{100, 40}});
  MoveTo(*histogram, {.at = qelui::PointF32{140, 40}});
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(heard.Take(), "f=bc");
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(100, 140));
  // This release after the Escape is silent too: the next Take hears just the two moves that
  // follow.
  Release(*histogram, {.at = qelui::PointF32{140, 40}});

  // Every move of the pointer over it marks the bin beneath, even the same bin again.
  MoveTo(*histogram, {.at = qelui::PointF32{30, 40}});
  MoveTo(*histogram, {.at = qelui::PointF32{30, 41}});
  EXPECT_EQ(histogram->GetSelectedRange(), std::pair(30, 30));
  EXPECT_EQ(heard.Take(), "f=f=");
}

TEST(Histogram, FadesTowardWhiteInTheLightPaletteAndTowardTheFaceInTheDark) {
  InLightAndDark([&](bool dark) {
    HostWindow window;
    auto histogram = window.Add(MakeHistogram({{"red"_name, tamrel::any_regular_t(Ramp())}}),
                                RectF32{0, 0, 256, 84});
    histogram->SetFaded(true);
    const QColor bar = Screenshot(*histogram).pixelColor(250, 83);
    if (!dark) {
      // 0.886, 0.18, 0.067 taken 80% of the way to white.
      EXPECT_NEAR(bar.red(), 249, 2);
      // Green, for example, is 0.18 + 0.8 * 0.82 = 0.836, or 213 of 255.
      EXPECT_NEAR(bar.green(), 213, 2);
      EXPECT_NEAR(bar.blue(), 207, 2);
    } else {
      EXPECT_LT(qGray(bar.rgb()), 128);
    }
  });
}

// The column above a selected bar is marked in a grey that stands out from the background.
TEST(Histogram, MarksTheRangeInEitherPalette) {
  InLightAndDark([&](bool dark) {
    HostWindow window;
    auto histogram = window.Add(MakeHistogram(), RectF32{0, 0, 256, 84});
    histogram->SetSelectedRange(40, 200);
    Focus(*histogram);
    SaveScreenshot(window.Widget(), dark ? "histogram-dark" : "histogram-light");
    const QImage image = Screenshot(*histogram);
    // Column 60 is inside the range and its bar fills only the lowest 20 of the 84 rows, so row 10
    // shows the mark and not the bar.
    const int mark = qGray(image.pixel(60, 10));
    const int background = qGray(QApplication::palette().color(QPalette::Base).rgb());
    EXPECT_GT(std::abs(mark - background), 100) << dark;
    EXPECT_EQ(mark > 128, dark);
  });
}

}  // namespace
}  // namespace qelvesklumo::controls
