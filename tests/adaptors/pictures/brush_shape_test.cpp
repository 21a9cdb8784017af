/*
 * Covers two widgets for the tip of a brush: one that the user edits, with an angle and a
 * roundness in separate cells, and a preview that only shows what its parameters say. Key presses
 * and cell changes check which cell is read, which is written and which key wins when several name
 * one. The rest covers required and wrongly typed parameters, when the tip is disabled, and how a
 * given size becomes whole pixels.
 */
#include <qelui/controls/UI_BrushShape.h>
#include <qelui/controls/UI_BrushShapePreview.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <limits>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;
using qelui::PointF32;

const std::string kModel = "interface: angle: 0; roundness: 100; other: 5;";

std::string BrushShape(std::string_view parameters) {
  return "brush_shape(identifier: 'tip', " + std::string(parameters) + ");";
}

// The angle is shown from one cell and sent to another, so that what is sent shows.
TEST(BrushShapeWidget, SendsOnlyTheValueThatTheUserChanged) {
  // `sent` starts at -1, a value that the first key press would not send, so any unwanted send of
  // the angle shows.
  TestView view(
      kModel + "sent: -1;",
      BrushShape("bind_view: @angle, bind_controller: @sent, bind_roundness: @roundness"));
  auto& tip = view.Control<UI_BrushShape>("tip");
  Focus(tip);
  // Down lowers the roundness from 100 to 99, and only that cell changes. Right then turns the
  // angle from 0 to 1, and the roundness keeps its 99.
  PressKey(Qt::Key_Down);
  EXPECT_EQ(view.Cell("roundness"), 99.0);
  EXPECT_EQ(view.Cell("sent"), -1.0);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(view.Cell("sent"), 1.0);
  EXPECT_EQ(view.Cell("roundness"), 99.0);

  view.Set("angle", 45.0);
  view.Set("roundness", 20.0);
  EXPECT_EQ(tip.GetAngle(), 45);
  EXPECT_EQ(tip.GetRoundness(), 20);
}

TEST(BrushShapeWidget, BindAngleOutranksTheViewAndControllerKeys) {
  // `other` is named by both lower ranking keys and holds 5. The tip starts from the 0 in `angle`,
  // so Left gives -1 there, and `other` stays as it was.
  TestView view(kModel,
                BrushShape("bind_angle: @angle, bind_view: @other, bind_controller: @other, "
                           "bind_roundness: @roundness"));
  auto& tip = view.Control<UI_BrushShape>("tip");
  Focus(tip);
  PressKey(Qt::Key_Left);
  EXPECT_EQ(view.Cell("angle"), -1.0);
  EXPECT_EQ(view.Cell("other"), 5.0);

  // Only shown, the angle is never sent.
  TestView shown(kModel, BrushShape("bind_view: @angle, bind_roundness: @roundness"));
  Focus(shown.Control("tip"));
  PressKey(Qt::Key_Left);
  EXPECT_EQ(shown.Cell("angle"), 0.0);
  // The control itself still turns to -1, so from here on it differs from the cell, which has kept
  // its 0.
  EXPECT_EQ(shown.Control<UI_BrushShape>("tip").GetAngle(), -1);

  // "bind" is not one of its keys.
  TestView unbound(kModel, BrushShape("bind: @angle, bind_roundness: @roundness"));
  unbound.Set("angle", 45.0);
  EXPECT_EQ(unbound.Control<UI_BrushShape>("tip").GetAngle(), 0);
}

TEST(BrushShapeWidget, NeedsItsRoundnessCell) {
  // The roundness must be given, and as a cell: the second view names it in a string and not with
  // an @, and does not open either.
  EXPECT_THROW(TestView(kModel, BrushShape("bind_angle: @angle")), std::exception);
  EXPECT_THROW(TestView(kModel, BrushShape("bind_roundness: 'roundness'")), std::exception);
}

TEST(BrushShapeWidget, IsDisabledOnlyWhileNeitherCellMatters) {
  TestView view(
      "interface: a: 0; r: 100; on: true; off: false;"
      "output: result <== (on ? a : 0) + (off ? r : 0);",
      BrushShape("bind_angle: @a, bind_roundness: @r"));
  EXPECT_TRUE(view.IsEnabled("tip"));
  view.Set("on", false);
  EXPECT_FALSE(view.IsEnabled("tip"));
  view.Set("off", true);
  EXPECT_TRUE(view.IsEnabled("tip"));
}

TEST(BrushShapeWidget, IsAsWideAsItsDiameterOrItsWidth) {
  TestView view(kModel, "column() { " + BrushShape("bind_roundness: @roundness") +
                            "brush_shape(identifier: 'wide', bind_roundness: @roundness, "
                            "width: 80.7, show_border: false); }");
  const qelui::RectI32 tip = view.Frame("tip");
  EXPECT_EQ(tip.width, tip.height);
  EXPECT_GT(tip.width, 40);
  // A width replaces the diameter in one direction only: 80.7 is cut to 80, while the height stays
  // that of the tip without a width.
  EXPECT_EQ(view.Frame("wide").Size(), (qelui::PointI32{80, tip.height}));
  EXPECT_FALSE(view.Control<UI_BrushShape>("wide").GetShowBorder());
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("tip"), tip);
}

std::string Preview(std::string_view parameters) {
  return "brush_shape_preview(identifier: 'preview', " + std::string(parameters) + ");";
}

TEST(BrushShapePreviewWidget, FollowsItsCellsAndKeepsItsConstants) {
  // The parameters mix cells, written with an @, and constants. The model also has a cell named
  // roundness, but the script gives the number 50, so setting that cell to 7 below must change
  // nothing.
  TestView view(kModel + "size: 20; varied: false;",
                Preview("angle: @angle, roundness: 50, diameter: @size, angle_variation: 10, "
                        "show_variation: @varied"));
  auto& preview = view.Control<UI_BrushShapePreview>("preview");
  EXPECT_EQ(preview.GetRoundness(), 50);
  EXPECT_EQ(preview.GetDiameter(), 20);
  EXPECT_EQ(preview.GetAngleVariation(), 10);
  EXPECT_FALSE(preview.GetShowVariation());

  view.Set("angle", 30.0);
  view.Set("size", 12.0);
  view.Set("varied", true);
  view.Set("roundness", 7.0);
  EXPECT_EQ(preview.GetAngle(), 30);
  EXPECT_EQ(preview.GetDiameter(), 12);
  EXPECT_TRUE(preview.GetShowVariation());
  EXPECT_EQ(preview.GetRoundness(), 50);
}

// A tip's property of another type than its own or a cell's name fails the view with a bad cast;
// the other parameters of another type count as absent.
TEST(BrushShapePreviewWidget, RefusesAPropertyOfTheWrongTypeAndIgnoresTheRest) {
  // These three are properties of the tip, and the error names the type found and the type wanted.
  // The number 1 does not pass for true, nor true for a number.
  const std::pair<const char*, const char*> cases[] = {
      {"show_variation: 1", "bad_cast: double -> bool"},
      {"roundness: 'round'", "bad_cast: string_t:version_1:tamrel -> double"},
      {"angle_variation: true", "bad_cast: bool -> double"},
  };
  for (const auto& [parameters, error] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorOfOpening(kModel, Preview(parameters)))
        << parameters;
  }
  for (const char* parameters : {"show_border: 3", "angle: 'angle'", "width: 'wide'"}) {
    EXPECT_EQ(ErrorOfOpening(kModel, Preview(parameters)), "") << parameters;
  }
  {
    TestView view(kModel, Preview("show_border: 3, width: 'wide'"));
    auto& preview = view.Control<UI_BrushShapePreview>("preview");
    // The border stays on, and the width is the preview's smallest, 150, as if neither parameter
    // had been given.
    EXPECT_TRUE(preview.GetShowBorder());
    EXPECT_EQ(view.Frame("preview").width, 150);
  }
  {
    // 0 / 0 is still a number by its type, so it is no bad cast: the NaN reaches the preview
    // unchanged.
    TestView view(kModel, Preview("diameter: 0 / 0"));
    EXPECT_TRUE(std::isnan(view.Control<UI_BrushShapePreview>("preview").GetDiameter()));
  }
  EXPECT_THROW(TestView(kModel, Preview("diameter: @nowhere")), std::exception);
  // Only the angle is optional.
  const TestView view("", Preview("show_border: false"));
  EXPECT_FALSE(view.Control<UI_BrushShapePreview>("preview").GetShowBorder());
}

TEST(BrushShapePreviewWidget, IsAtLeastItsSmallestSize) {
  // The smallest size is 150 × 50, and each side is raised to it separately: 100 × 80 becomes 150
  // × 80.
  const struct {
    std::string parameters;
    qelui::PointI32 size;
  } cases[] = {
      {"show_border: true", {150, 50}},
      {"width: 100, height: 80", {150, 80}},
      {"width: 200", {200, 50}},
  };
  for (const auto& [parameters, size] : cases) {
    TestView view(kModel, Preview(parameters));
    EXPECT_EQ(view.Frame("preview").Size(), size) << parameters;
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("preview").Size(), size) << parameters;
  }
}

// A width with a fraction is measured by the whole pixels that it reaches, not cut to fewer.
TEST(BrushShapePreviewWidget, MeasuresTheWholePixelsThatItsSizeReaches) {
  TestView view(kModel, Preview("width: 200.5, height: 60.25"));
  // Both sides are rounded up, 200.5 to 201 and 60.25 to 61. A second layout starts from these
  // sizes and must not add another pixel.
  EXPECT_EQ(view.Frame("preview").Size(), (qelui::PointI32{201, 61}));
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("preview").Size(), (qelui::PointI32{201, 61}));
}

}  // namespace
}  // namespace qelvesklumo
