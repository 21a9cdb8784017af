/*
 * Checks colour-managed painting, in which an image passes its data to an installed callback that
 * writes the pixels into a QImage given as a void pointer. GradientImage is such an image, and
 * GradientManagement does the callback's work by turning its colours into a gradient. The callback
 * is global, so tests install it through a scope object. Other tests call the pixel writers
 * directly and need no callback.
 */
#include <qelui/paint/ColorManagedPainting.h>
#include <tests/support/ui/ScopedColorManagement.h>

#include <gtest/gtest.h>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace qelui::paint {
namespace {

using test_support::ScopedColorManagement;

// Carries the colours through the callback's opaque data parameter; GradientManagement gets them
// back by their type.
class GradientData final : public OpaqueApplicationData {
 public:
  explicit GradientData(std::vector<ColorRGBA> colors) : mColors(std::move(colors)) {}
  std::vector<ColorRGBA> mColors;
};

// A picture that the colour management makes from the colours it holds.
class GradientImage final : public AbstractImage {
 public:
  explicit GradientImage(std::vector<ColorRGBA> colors) : mData(std::move(colors)) {}
  bool NeedsColorManagement() const override { return true; }
  // Only forwards: without a callback nothing is called, as the first test shows with its count of
  // 0.
  void Convert(const ImageDestinationProfile& profile, void* output) const override {
    Manage(profile, mData, output);
  }

 private:
  GradientData mData;
};

void GradientManagement(const ColorDestinationProfile& profile, const OpaqueApplicationData& data,
                        void* output) {
  // Casting references makes a wrong type throw std::bad_cast instead of being read as something
  // else.
  const auto& image = dynamic_cast<const ImageDestinationProfile&>(profile);
  WriteGradientImage(image, dynamic_cast<const GradientData&>(data).mColors, output);
}

TEST(ColorManagement, ReplacingTheCallbackGivesBackTheOneBefore) {
  int calls = 0;
  const ScopedColorManagement first([&](auto&&...) { ++calls; });
  // Passing null removes the callback and hands back the old one, which still works when it is
  // installed again below.
  const ColorManagementCallback previous = SetColorManagementCallback(nullptr);
  ASSERT_TRUE(previous);
  QImage output;
  GradientImage({kBlack}).Convert({}, &output);
  EXPECT_EQ(calls, 0) << "removed";
  SetColorManagementCallback(previous);
  GradientImage({kBlack}).Convert({}, &output);
  EXPECT_EQ(calls, 1);
}

TEST(ColorManagement, UnmanagedColoursAreTheirOwnPixels) {
  const UnManagedRGBA color(0.2F, 0.4F, 0.6F, 0.8F);
  EXPECT_FALSE(color.NeedsColorManagement());
  EXPECT_EQ(ToDisplayColor(&color), (ColorRGBA{0.2F, 0.4F, 0.6F, 0.8F}));
  EXPECT_EQ(ToDisplayColor(nullptr), kTransparent);
}

TEST(ColorManagement, ColourPixelsAreAlphaRedGreenBlue) {
  std::array<std::uint8_t, 4> pixel{};
  // Alpha comes first, and components scale to 255: 0.4 gives 102 and 0.2 gives 51. Red stays at
  // 255, so colours are not multiplied by alpha.
  WriteColorPixel({1, 0, 0.2F, 0.4F}, pixel.data());
  EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{102, 255, 0, 51}));
  // Scaled, these would be 510 and -255, which do not fit a byte.
  WriteColorPixel({2, -1, 0, 1}, pixel.data());
  EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{255, 255, 0, 0})) << "clamped";
}

TEST(ColorManagement, GradientsRunAlongTheLongerSide) {
  QImage image;
  ImageDestinationProfile profile;
  profile.mRegion = {0, 0, 11, 3};
  WriteGradientImage(profile, std::vector{kBlack, kWhite}, &image);
  ASSERT_EQ(image.size(), QSize(11, 3));
  EXPECT_EQ(image.pixelColor(0, 1), Qt::black);
  EXPECT_GT(image.pixelColor(10, 1).value(), 240);

  // Now taller than wide, so the gradient turns and its first colour stands at the bottom.
  profile.mRegion = {0, 0, 3, 11};
  WriteGradientImage(profile, std::vector{kBlack, kWhite}, &image);
  EXPECT_EQ(image.pixelColor(1, 10), Qt::black) << "from the bottom";
  EXPECT_GT(image.pixelColor(1, 0).value(), 240);

  // Without colours the output is cleared, although it still held the last picture.
  WriteGradientImage(profile, {}, &image);
  EXPECT_TRUE(image.isNull());
  // At four bytes a pixel this region would need 20 GiB.
  profile.mRegion = {0, 0, 1 << 30, 5};
  WriteGradientImage(profile, std::vector{kWhite}, &image);
  EXPECT_EQ(image.width(), 10000) << "a huge region is cut down, not allocated";
}

// More colours than pixels: each pixel shows the even gradient at its centre, as with few colours.
TEST(ColorManagement, AGradientOfManyColoursShowsTheSamePixels) {
  ImageDestinationProfile profile;
  profile.mRegion = {0, 0, 21, 2};
  QImage few;
  WriteGradientImage(profile, std::vector{kBlack, kWhite}, &few);
  std::vector<ColorRGBA> ramp;
  // Spells out the same black to white gradient in steps of 1 / 100000, nearly 5000 colours to a
  // pixel, so the result may differ from the two-colour one only by rounding.
  for (int step = 0; step <= 100'000; ++step) {
    const float part = static_cast<float>(step) / 100'000;
    ramp.push_back({part, part, part, 1});
  }
  QImage many;
  WriteGradientImage(profile, ramp, &many);
  for (int x = 0; x < 21; ++x) {
    EXPECT_NEAR(many.pixelColor(x, 1).red(), few.pixelColor(x, 1).red(), 1) << x;
  }
  EXPECT_EQ(many.pixelColor(0, 0), Qt::black);
  EXPECT_EQ(many.pixelColor(20, 0), Qt::white);
}

TEST(ColorManagement, ManagedPicturesAreMadeInDevicePixels) {
  std::vector<ImageDestinationProfile> asked;
  const ScopedColorManagement management([&](const auto& profile, const auto& data, void* out) {
    // Kept as a copy, since the reference need not outlive the call.
    asked.push_back(dynamic_cast<const ImageDestinationProfile&>(profile));
    GradientManagement(profile, data, out);
  });
  const GradientImage red({{1, 0, 0, 1}});
  QImage drawn(QSize(100, 40) * 2, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(2);
  drawn.fill(Qt::white);
  {
    Painter painter(drawn);
    // Places are given in logical pixels, but the callback sees device pixels: at density 2, (110,
    // 50) becomes the origin (220, 100) of the bounds, and 20 by 5 becomes 40 by 10. The region
    // starts at 0, as the whole picture is wanted.
    PaintColorManagedImage(&painter, {10, 10, 20, 5}, {110, 50}, red);
  }
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].mBounds, (RectI32{220, 100, 40, 10}));
  EXPECT_EQ(asked[0].mRegion, (RectI32{0, 0, 40, 10}));
  // Logical (20, 12) lies inside the painted area, which spans 10 to 30 by 10 to 15; (5, 12) lies
  // to its left.
  EXPECT_EQ(drawn.pixelColor(20 * 2, 12 * 2), Qt::red);
  EXPECT_EQ(drawn.pixelColor(5 * 2, 12 * 2), Qt::white);
}

}  // namespace
}  // namespace qelui::paint
