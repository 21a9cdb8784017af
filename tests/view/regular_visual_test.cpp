/*
 * Checks that regular colours and images hand their value to the installed colour management and
 * that a colour reads back what it writes. Recorder stands in for the colour management of a host:
 * it copies the profile and value of each call and answers a colour with four fixed bytes. The
 * later tests use the standard colour management instead and restart the toolkit modules to see
 * when it installs itself. A Recorder has to outlive the use of its callback, which points back to
 * it.
 */
#include <qelcore/config/InitializerRegistrar.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/StandardColorManagement.h>
#include <tests/support/ui/ScopedColorManagement.h>

#include <gtest/gtest.h>
#include <QImage>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::paint;
using test_support::ScopedColorManagement;

// Holds copies, since the callback gets references. Of an ImageDestinationProfile only the
// ColorDestinationProfile part is kept, which still includes the pixel layout.
struct Call {
  ColorDestinationProfile profile;
  any_regular_t value;
};

// Records what it is asked, and writes `pixel` for a colour.
class Recorder {
 public:
  explicit Recorder(std::array<std::uint8_t, 4> pixel = {}) : mPixel(pixel) {}

  ColorManagementCallback Callback() {
    return [this](const ColorDestinationProfile& profile, const OpaqueApplicationData& data,
                  void* output) {
      const any_regular_t* value = FindRegularValue(data);
      ASSERT_TRUE(value);
      mCalls.push_back({profile, *value});
      // For an image `output` points to a QImage and not to four bytes, so nothing is written
      // there.
      if (!dynamic_cast<const ImageDestinationProfile*>(&profile)) {
        std::copy(mPixel.begin(), mPixel.end(), static_cast<std::uint8_t*>(output));
      }
    };
  }

  std::vector<Call> mCalls;

 private:
  std::array<std::uint8_t, 4> mPixel;
};

const any_regular_t kOrange(dictionary_t{{"r"_name, 1.0}, {"g"_name, 0.5}, {"b"_name, 0.0}});

TEST(RegularColor, ReadsTheAlphaRedGreenBluePixelOfTheColourManagement) {
  // In the order alpha, red, green, blue, the bytes 255, 255, 0, 0 are opaque red, which Convert
  // returns as {1, 0, 0, 1}.
  Recorder recorder({255, 255, 0, 0});
  const ScopedColorManagement management(recorder.Callback());
  const auto color = qelcore::utility::MakeRef<RegularColor>(kOrange);
  EXPECT_TRUE(color->NeedsColorManagement());
  EXPECT_EQ(color->Convert({}), (ColorRGBA{1, 0, 0, 1}));

  ColorDestinationProfile wide;
  wide.mDisplayID = 7;
  wide.mBitDepth = 16;
  color->Convert(wide);
  ASSERT_EQ(recorder.mCalls.size(), 2U);
  for (const Call& call : recorder.mCalls) {
    EXPECT_EQ(call.value, kOrange);
    EXPECT_EQ(call.profile.mPixelLayout, PixelLayout::kARGB);
  }
  EXPECT_EQ(recorder.mCalls[1].profile.mDisplayID, 7);
  EXPECT_EQ(recorder.mCalls[1].profile.mBitDepth, 16);
}

TEST(RegularColor, IsTransparentWhenNothingIsWritten) {
  const ScopedColorManagement none(nullptr);
  EXPECT_EQ(RegularColor(kOrange).Convert({}), kTransparent);
}

TEST(RegularColor, PassesOnWhatTheColourManagementThrows) {
  const ScopedColorManagement failing([](auto&&...) { throw std::runtime_error("no display"); });
  EXPECT_THROW(RegularColor(kOrange).Convert({}), std::runtime_error);
}

TEST(RegularImage, PassesTheCallersProfileUnchanged) {
  Recorder recorder;
  const ScopedColorManagement management(recorder.Callback());
  ImageDestinationProfile profile;
  profile.mPixelLayout = PixelLayout::kRGBA;
  profile.mBounds = {3, 4, 30, 40};
  profile.mRegion = {0, 0, 30, 20};
  QImage output;
  RegularImage(any_regular_t(array_t{kOrange})).Convert(profile, &output);
  ASSERT_EQ(recorder.mCalls.size(), 1U);
  EXPECT_EQ(recorder.mCalls[0].profile.mPixelLayout, PixelLayout::kRGBA);
  EXPECT_EQ(recorder.mCalls[0].value, any_regular_t(array_t{kOrange}));
}

TEST(RegularColor, FindsTheValueOnlyInRegularColours) {
  const RegularColor regular(kOrange);
  const UnManagedRGBA plain(kWhite);
  ASSERT_TRUE(FindRegularValue(&regular));
  EXPECT_EQ(*FindRegularValue(&regular), kOrange);
  EXPECT_FALSE(FindRegularValue(&plain));
  EXPECT_FALSE(FindRegularValue(static_cast<const AbstractColor*>(nullptr)));
}

TEST(StandardColorManagement, ReadsColoursAndGradientsOfDictionaries) {
  const ScopedColorManagement management(StandardColorManagement);
  // Green passes through a byte: 0.5 * 255 = 127.5 becomes 128, hence 128 / 255 and not 0.5.
  EXPECT_EQ(RegularColor(kOrange).Convert({}), (ColorRGBA{1, 128 / 255.0F, 0, 1}));
  const any_regular_t halfClear(
      dictionary_t{{"r"_name, 0.0}, {"g"_name, 0.0}, {"b"_name, 1.0}, {"a"_name, 0.0}});
  EXPECT_EQ(RegularColor(halfClear).Convert({}), (ColorRGBA{0, 0, 1, 0}));
  // A dictionary without `g` and `b` counts as unknown, just like a name.
  for (const any_regular_t& unknown :
       {any_regular_t("orange"_name), any_regular_t(dictionary_t{{"r"_name, 1.0}})}) {
    EXPECT_EQ(RegularColor(unknown).Convert({}), kTransparent);
  }

  ImageDestinationProfile profile;
  profile.mRegion = {0, 0, 8, 2};
  QImage output;
  // The entry in the middle is no colour and is left out, so the gradient runs from orange to the
  // clear blue and its first pixel is plain orange. An image of unknown value then sets the same
  // output back to null.
  RegularImage(any_regular_t(array_t{kOrange, any_regular_t("skipped"_name), halfClear}))
      .Convert(profile, &output);
  ASSERT_EQ(output.size(), QSize(8, 2));
  EXPECT_EQ(output.pixelColor(0, 0), QColor(255, 128, 0));
  RegularImage(any_regular_t("unknown"_name)).Convert(profile, &output);
  EXPECT_TRUE(output.isNull());
}

// As the toolkit stops and starts again.
void RestartModules() {
  qelcore::config::InitializerRegistrar::TerminateAll();
  qelcore::config::InitializerRegistrar::InitializeAll();
}

TEST(StandardColorManagement, IsInPlaceAsTheToolkitStartsUnlessTheHostHasItsOwn) {
  EXPECT_EQ(RegularColor(kOrange).Convert({}), (ColorRGBA{1, 128 / 255.0F, 0, 1}))
      << "the test program installs none";

  Recorder host({255, 0, 0, 255});
  const ScopedColorManagement own(host.Callback());
  RestartModules();
  // The recorder's bytes are opaque blue when read as alpha, red, green, blue. Getting them and
  // not orange shows that the restart left the host's callback in place.
  EXPECT_EQ(RegularColor(kOrange).Convert({}), (ColorRGBA{0, 0, 1, 1}));
  EXPECT_EQ(host.mCalls.size(), 1U);

  // With no callback installed the restart puts the standard one in, so the recorder's count stays
  // at 1.
  SetColorManagementCallback(nullptr);
  RestartModules();
  EXPECT_TRUE(HasColorManagementCallback());
  EXPECT_EQ(RegularColor(kOrange).Convert({}), (ColorRGBA{1, 128 / 255.0F, 0, 1}));
  EXPECT_EQ(host.mCalls.size(), 1U);
}

}  // namespace
}  // namespace qelvesklumo
