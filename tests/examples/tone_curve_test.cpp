// The tone-curve panel, as a person meets it: by mouse and by keyboard. With QELUI_SCREENSHOTS
// set, also its pictures.

#include <examples/tone_curve/TonePicture.h>
#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/controls/UI_Histogram.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QPalette>

namespace test_support {
namespace {

using qelui::PointF32;
using qelvesklumo::controls::UI_CurvePlot;
using qelvesklumo::controls::UI_CurvePlotCore;
using qelvesklumo::controls::UI_Histogram;
using tamrel::array_t;
using tamrel::dictionary_t;
using tamrel::literals::operator""_name;

class ToneCurve : public testing::Test {
 protected:
  ToneCurve() : mView(ReadExample("tone_curve.vsk"), ReadExample("tone_curve.lumo")) {
    array_t counts;
    for (const int count : tone_curve::LevelCounts(tone_curve::MakePicture()))
      counts.push_back(tamrel::any_regular_t(double(count)));
    mView.Set("histogram", tamrel::any_regular_t(dictionary_t{
                               {"black"_name, tamrel::any_regular_t(std::move(counts))}}));
  }

  UI_CurvePlot& Plot() const { return mView.Control<UI_CurvePlot>("curve"); }
  UI_CurvePlotCore& Core() const { return Plot().GetCore(); }
  // Where a level lies in the plot area, which is 255 pixels wide.
  static PointF32 At(float x, float y) { return {x, 256 - y}; }

  array_t Curve() const {
    return tamrel::dictionary_get(mView.Cell("curve").cast<dictionary_t>(), "curve_data"_name)
        .cast<array_t>();
  }
  double Level(std::size_t point, std::size_t entry) const {
    return Curve()[point].cast<array_t>()[entry].cast<double>();
  }

  TestView mView;
};

TEST_F(ToneCurve, ShapesTheCurveByMouse) {
  ASSERT_EQ(Curve().size(), 4u);
  EXPECT_EQ(Core().GetHistogram()->GetChannels().front()[0], 0);

  // A click beside the curve adds a point there, a drag moves it, and Command deletes it.
  Click(Core(), {.at = At(128, Core().GetLUT()[128])});
  ASSERT_EQ(Curve().size(), 5u);
  EXPECT_EQ(mView.Cell("point"), 2.0);
  Drag(Core(), At(128, Core().GetLUT()[128]), At(140, 180));
  EXPECT_EQ(Level(2, 0), 140);
  EXPECT_EQ(Level(2, 1), 180);
  Click(Core(), {.at = At(140, 180), .keys = qelui::utility::kCommandKey});
  EXPECT_EQ(Curve().size(), 4u);
  EXPECT_EQ(mView.Cell("selected"), 0.0);

  // A corner breaks the curve at the selected point, and reaches the cell at the next edit.
  Click(Core(), {.at = At(64, 56)});
  mView.Click("corner");
  EXPECT_TRUE(Core().GetPoints()[1].corner);
  Click(Core(), {.at = At(64, 56)});
  EXPECT_EQ(Level(1, 2), 1);

  // Dragging a point onto its neighbour deletes it.
  Drag(Core(), At(64, 56), At(2, 56));
  EXPECT_EQ(Curve().size(), 3u);

  // Painted level by level, the curve becomes a table.
  ASSERT_TRUE(ChooseFrom(mView.Control("mode"), "Levels"));
  EXPECT_EQ(mView.Cell("mode"), "discrete"_name);
  Drag(Core(), At(20, 200), At(60, 40));
  ASSERT_EQ(Curve().size(), 256u);
  EXPECT_EQ(Curve()[20].cast<double>(), 200);
  EXPECT_NEAR(Curve()[40].cast<double>(), 120, 1);
  ASSERT_TRUE(ChooseFrom(mView.Control("mode"), "Points"));
  Click(Core(), {.at = At(32, Core().GetLUT()[32])});
  EXPECT_EQ(Curve().size(), 9u);  // the table sampled at nine levels
}

TEST_F(ToneCurve, ShapesTheCurveByKeyboard) {
  for (int tabs = 0; tabs < 10 && !mView.HasFocus("curve"); ++tabs)
    mView.Press(Qt::Key_Tab);
  ASSERT_TRUE(mView.HasFocus("curve"));
  mView.Press(Qt::Key_Right);
  mView.Press(Qt::Key_Right);
  EXPECT_EQ(mView.Cell("point"), 1.0);
  mView.Press(Qt::Key_Up, qelui::utility::kShiftKey);
  mView.Press(Qt::Key_Right, qelui::utility::kOptionKey);
  EXPECT_EQ(Level(1, 0), 65);
  EXPECT_EQ(Level(1, 1), 66);
  mView.Press(Qt::Key_Delete);
  EXPECT_EQ(Curve().size(), 3u);
}

TEST_F(ToneCurve, MarksTheLevelThatTheHistogramSelects) {
  auto& levels = mView.Control<UI_Histogram>("levels");
  const auto bin = [&](float x) { return levels.GetBinAt(x); };
  Drag(levels, {80, 40}, {150, 40});
  EXPECT_EQ(Core().GetInputTracker(), bin(150));  // the release leaves the level under it
  Press(levels, {.at = PointF32{90, 40}});
  MoveTo(levels, {.at = PointF32{120, 40}});
  EXPECT_EQ(levels.GetSelectedRange(), std::pair(bin(90), bin(120)));
  EXPECT_EQ(Core().GetInputTracker(), bin(90));
  Release(levels, {.at = PointF32{120, 40}});
  mView.Press(Qt::Key_Right, qelui::utility::kShiftKey);
  EXPECT_EQ(levels.GetSelectedRange(), std::pair(bin(120), bin(120) + 1));
  EXPECT_EQ(Core().GetInputTracker(), bin(120));
}

TEST_F(ToneCurve, DrawsInLightAndDark) {
  Click(Core(), {.at = At(64, 56)});
  // Round to it again by Tab, so that the plot shows where the keyboard is.
  for (int tabs = 0; tabs == 0 || (tabs < 10 && !mView.HasFocus("curve")); ++tabs)
    mView.Press(Qt::Key_Tab);
  ASSERT_TRUE(mView.HasFocus("curve"));
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "tone_curve_dark" : "tone_curve");
    const QImage image = Screenshot(Core());
    const int field = qGray(QApplication::palette().color(QPalette::Base).rgb());
    EXPECT_LT(std::abs(qGray(image.pixel(200, 20)) - field), 5) << dark;
  });
}

}  // namespace
}  // namespace test_support
