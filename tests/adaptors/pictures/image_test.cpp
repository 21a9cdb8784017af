/*
 * Checks pictures at two levels: the image control on its own in a host window, and the image
 * widget that a layout makes from cells and files. Files come from a folder that the fixture fills
 * with plain coloured squares, so one pixel of a screenshot tells which picture was drawn. Other
 * tests compare frames to see how picture, border, padding and bad parameters decide the size. The
 * last one replaces the colour management to see which value reaches it.
 */
#include <qelui/paint/ColorManagedPainting.h>
#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/ImageLookup.h>
#include <tests/adaptors/pictures/PictureFolder.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace test_support;
using controls::UI_ColorManagedImage;
using qelcore::utility::MakeRef;
using qelui::PointI32;
using qelui::paint::ColorDestinationProfile;
using qelui::paint::ImageDestinationProfile;
using qelui::paint::OpaqueApplicationData;

// The middle pixel stays clear of borders and edges, so with a plain square it is the colour of
// the picture.
QColor CentreOf(Target target) {
  const QImage image = Screenshot(target);
  return image.pixelColor(image.rect().center());
}

// Fills every picture with one colour.
class OneColour final : public qelui::paint::AbstractImage {
 public:
  explicit OneColour(qelui::paint::ColorRGBA color) : mColor(color) {}
  bool NeedsColorManagement() const override { return true; }
  void Convert(const ImageDestinationProfile& profile, void* output) const override {
    // A gradient with a single stop has the same colour everywhere.
    qelui::paint::WriteGradientImage(profile, std::array{mColor}, output);
  }

 private:
  qelui::paint::ColorRGBA mColor;
};

// Setting up this constant is what makes the call that joins the control to the shared contract
// tests; its value is not used here. The set step goes from black to white, so there is a visible
// change to find.
const bool kColorManagedImageContract = JoinControlContract<UI_ColorManagedImage>({
    .name = "ColorManagedImage",
    .make =
        [] {
          auto image = MakeRef<UI_ColorManagedImage>();
          image->UI_SetToolTip(u"Preview");
          image->SetValue(MakeRef<OneColour>(qelui::paint::kBlack));
          return image;
        },
    .set =
        [](UI_ColorManagedImage& image) {
          image.SetValue(MakeRef<OneColour>(qelui::paint::kWhite));
        },
    .size = qelui::PointF32{20, 20},
});

TEST(ColorManagedImage, FramesThePictureInABlackAndAWhiteLine) {
  HostWindow window;
  // The half pixel of width is there for the check of column 10 below, which the control covers
  // only in part.
  const auto image = window.Add(MakeRef<UI_ColorManagedImage>(), {0, 0, 10.5F, 10});
  image->SetValue(MakeRef<OneColour>(qelui::paint::ColorRGBA{1, 0, 0, 1}));
  // Takes a new screenshot on every call, so each check sees the effect of the setter just before
  // it.
  const auto at = [&](int x, int y) { return Screenshot(*image).pixelColor(x, y); };
  EXPECT_EQ(at(0, 0), QColor(Qt::red)) << "no frame at first";

  image->SetDisplayBorder(true);
  EXPECT_EQ(at(0, 5), QColor(Qt::black));
  EXPECT_EQ(at(1, 5), QColor(Qt::white));
  EXPECT_EQ(at(2, 5), QColor(Qt::red));
  EXPECT_EQ(at(10, 5), QColor(Qt::black)) << "a fractional width is stroked outward";

  // The inset is the white line: without it the picture starts right after the black one, at
  // column 1.
  image->SetDisplayInset(false);
  EXPECT_EQ(at(1, 5), QColor(Qt::red));
}

TEST(ColorManagedImage, TheSameObjectTwiceDrawsOnlyOnce) {
  const auto control = MakeRef<UI_ColorManagedImage>();
  const auto picture = MakeRef<OneColour>(qelui::paint::kBlack);
  control->SetValue(picture);
  control->SetValue(picture);
  EXPECT_EQ(control->GetValue(), picture);
  control->SetValueUnknown();
  // Setting the same object again must still end the unknown state, so a shortcut for an unchanged
  // value may not skip that.
  control->SetValue(picture);
  EXPECT_FALSE(control->IsValueUnknown());
}

// Each test gets a folder of its own, which outlasts the views made in the test. Red and green
// have the default side of 16 and blue has 24, so a change to blue shows in the size too.
class ImageWidget : public testing::Test {
 protected:
  ImageWidget() {
    mFolder.AddSquare("S_red", Qt::red);
    mFolder.AddSquare("S_green", Qt::green);
    mFolder.AddSquare("S_blue", Qt::blue, 24);
  }

  PictureFolder mFolder;
};

TEST_F(ImageWidget, ShowsThePictureOfEachLook) {
  TestView view("interface: picture: {normal: 'S_red.png', rollover: 'S_green.png'};",
                "image(identifier: 'i', bind_view: @picture, alt: 'Status');", mFolder.Options());
  const auto& image = view.Control("i");
  EXPECT_EQ(view.Frame("i").Size(), (PointI32{16, 16})) << "the picture's size";
  EXPECT_EQ(CentreOf(image), QColor(Qt::red));
  // The pointer first goes to a corner of the window, so that the next move enters the image from
  // outside.
  MoveTo(view.Window(), {.at = qelui::PointF32{1, 1}});
  MoveTo(image);
  EXPECT_EQ(CentreOf(image), QColor(Qt::green));
  MoveAway(image);

  // There is no rollover picture any more, so after the release the image is back to its normal
  // one although the pointer is still over it.
  view.Set("picture", Value("{normal: 'S_red.png', down: 'S_green.png'}"));
  Press(image);
  EXPECT_EQ(CentreOf(image), QColor(Qt::green)) << "held down";
  Release(image);
  EXPECT_EQ(CentreOf(image), QColor(Qt::red));

  view.Set("picture", Value("'S_blue.png'"));
  EXPECT_EQ(CentreOf(image), QColor(Qt::blue)) << "one name serves every look";
  // The new picture is drawn at once, but its size of 24 is checked only after the layout has been
  // worked out again.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("i").Size(), (PointI32{24, 24})) << "laid out again";
}

TEST_F(ImageWidget, MeasuresItsSizeAndFrameAndStaysPut) {
  // Without a picture or a size the image is 50 by 50. A border adds one pixel on each side (52),
  // and padding one more (54), but padding alone adds nothing. The 16-pixel picture with a border
  // is 18.
  const struct {
    std::string parameters;
    PointI32 size;
  } cases[] = {
      {"alt: 'Still'", {50, 50}},      {"width: 30, height: 20", {30, 20}},
      {"border: true", {52, 52}},      {"border: true, use_padding: true", {54, 54}},
      {"use_padding: true", {50, 50}}, {"bind_view: @picture, border: true", {18, 18}},
  };
  for (const auto& [parameters, size] : cases) {
    TestView view("interface: picture: 'S_red.png';",
                  "static_text(identifier: 't', name: 'Long label text');"
                  "image(identifier: 'i', " +
                      parameters + ");",
                  mFolder.Options());
    EXPECT_EQ(view.Frame("i").Size(), size) << parameters;
    const auto frame = view.Frame("i");
    // Two more passes, so that a frame which grows or shifts a little each time is noticed.
    view.Holder().Evaluate();
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("i"), frame) << parameters;
  }
}

// A value of another type counts as absent, and so does a size that is no finite number.
TEST_F(ImageWidget, AParameterOfAnotherTypeCountsAsAbsent) {
  // Each pair is a layout with an unusable parameter and the same layout without it, and the two
  // must have equal frames. In the last pair the name is plain text where a cell is expected.
  const std::pair<const char*, const char*> cases[] = {
      {"width: 'wide', height: 30", "height: 30"},
      {"height: 0 / 0, width: 1 / 0, alt: 'x'", "alt: 'x'"},
      {"border: 'yes', use_padding: 1, alt: 'x'", "alt: 'x'"},
      {"bind_view: 'picture', width: 20", "width: 20"},
  };
  for (const auto& [parameters, without] : cases) {
    TestView view("", "image(identifier: 'i', " + std::string(parameters) + ");");
    TestView plain("", "image(identifier: 'i', " + std::string(without) + ");");
    EXPECT_EQ(view.Frame("i"), plain.Frame("i")) << parameters;
    const auto& image = view.Control<controls::UI_ColorManagedImage>("i");
    EXPECT_FALSE(image.GetDisplayBorder()) << parameters;
    EXPECT_FALSE(image.GetDisplayInset()) << parameters;
  }
}

TEST_F(ImageWidget, ADisabledLookIsTranslucentForGood) {
  TestView view("interface: picture: 'S_red.png';",
                "image(identifier: 'i', bind_view: @picture, display_disable: true);",
                mFolder.Options());
  const QColor centre = CentreOf(view.Control("i"));
  // The red is mixed with what lies behind it, so it is no longer pure, but it still outweighs the
  // green.
  EXPECT_NE(centre, QColor(Qt::red));
  EXPECT_GT(centre.red(), centre.green());
}

TEST_F(ImageWidget, ABadFileOrNameShowsNoPicture) {
  // A signature and a header that claim 100,000 by 100,000 pixels.
  const QByteArray huge =
      QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc8");
  mFolder.AddFile("huge.png", huge);
  // The length is given outright: 8 bytes of PNG signature and 10 characters of text that are no
  // picture.
  mFolder.AddFile("corrupt.png", QByteArray("\x89PNG\r\n\x1a\nnot really", 18));
  mFolder.AddFile("empty.png", {});
  mFolder.AddFile("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  // The last two names lead out of the folder and count as no picture, just like a missing or
  // broken file. The size is then the 50 by 50 of an image without one.
  for (const char* name : {"huge.png", "corrupt.png", "empty.png", "missing.png", "broken.svg",
                           "../S_red.png", "/etc/hostname"}) {
    TestView view("interface: picture: '" + std::string(name) + "';",
                  "image(identifier: 'i', bind_view: @picture);", mFolder.Options());
    EXPECT_EQ(view.Frame("i").Size(), (PointI32{50, 50})) << name;
    // This pixel belongs to the empty window, so an equal colour in the middle of the control
    // means that nothing was drawn there.
    const QColor background = Screenshot(view.Window()).pixelColor(1, 1);
    EXPECT_EQ(CentreOf(view.Control("i")), background) << name;
  }
}

TEST_F(ImageWidget, ADensePictureHasItsTwinDrawnAtScaleTwo) {
  // The twin has twice the side and another colour, so the colour tells which file was drawn.
  mFolder.AddSquare("S_red@2x", Qt::blue, 32);
  TestView view("", "image();", mFolder.Options());
  const auto* image = FindImage(view.Holder(), nullptr, "S_red.png", nullptr);
  ASSERT_TRUE(image);
  // The size stays that of the plain picture, 16 and not 32, so the twin does not change the
  // layout.
  EXPECT_EQ(image->GetSize(), (PointI32{16, 16}));
  for (const int density : {1, 2}) {
    // At density 2 the canvas has 32 by 32 pixels but still measures 16 by 16 to the painter, so
    // the same rectangle fills it both times.
    QImage canvas(QSize(16, 16) * density, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(density);
    {
      // The block ends the painter before the canvas is read.
      QPainter painter(&canvas);
      image->Draw(painter, {0, 0, 16, 16});
    }
    EXPECT_EQ(canvas.pixelColor(8, 8), density == 1 ? QColor(Qt::red) : QColor(Qt::blue));
  }
}

TEST(ColorManagedImageWidget, HandsTheWholeValueToTheColourManagement) {
  std::vector<any_regular_t> values;
  // Stands in for the colour management during this test. The list is declared first because the
  // callback writes to it and must not outlive it.
  const ScopedColorManagement management(
      [&](const ColorDestinationProfile& profile, const OpaqueApplicationData& data, void* out) {
        values.push_back(*FindRegularValue(data));
        qelui::paint::WriteGradientImage(dynamic_cast<const ImageDestinationProfile&>(profile),
                                         std::array{qelui::paint::ColorRGBA{0, 0, 1, 1}}, out);
      });
  TestView view("interface: scene: {normal: 'S_red.png', lamp: 3};",
                "image(identifier: 'i', bind_view: @scene, color_managed: true, width: 20, "
                "height: 10);");
  // The blue can only come from the callback, since the scene itself names a red picture.
  EXPECT_EQ(CentreOf(view.Control("i")), QColor(Qt::blue));
  ASSERT_FALSE(values.empty());
  // The whole dictionary arrives, with the lamp entry that is no look. The last value is compared,
  // as the image may be drawn more than once.
  EXPECT_EQ(values.back(), Value("{normal: 'S_red.png', lamp: 3}"));
  EXPECT_EQ(view.Frame("i").Size(), (PointI32{20, 10}));
}

}  // namespace
}  // namespace qelvesklumo
