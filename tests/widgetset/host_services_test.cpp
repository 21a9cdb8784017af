#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/widgetset/CanvasHostServices.h>
#include <tests/support/ExpectedReports.h>
#include <tests/widgetset/CanvasFixture.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace test_support {
namespace {

using namespace qelvesklumo;
using qelcore::config::ReplacementValues;

std::string ErrorOf(std::string_view text, const ReplacementValues& values) {
  try {
    std::rethrow_exception(canvas::QELErrorManager().MakeError(text, values));
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "none";
}

TEST(CanvasErrors, AreTheEnglishTextWithEachPlaceholderFilledOnce) {
  const std::string key = "$$$/qelvesklumo/Test/Sizes=Cannot fit ^1 into ^2.";
  EXPECT_EQ(ErrorOf(key, {std::string("the page"), std::int64_t{3}}),
            "Cannot fit the page into 3.");
  EXPECT_EQ(ErrorOf(key, {}), "Cannot fit ^1 into ^2.");
  EXPECT_EQ(
      ErrorOf("$$$/a=^1 and ^1, ^4", {1.5, std::monostate(), std::monostate(), std::uint64_t{7}}),
      "1.5 and ^1, 7");
  EXPECT_EQ(ErrorOf("plain ^2", {std::monostate(), std::string("text")}), "plain text");
}

// What the host's colour management was last told.
struct Told {
  dictionary_t mProfile;
  any_regular_t mValue;
  void* mOutput = nullptr;
  int mCalls = 0;
};
Told gTold;

void RememberColorManagement(const dictionary_t& profile, const any_regular_t& value,
                             void* output) {
  gTold = {profile, value, output, gTold.mCalls + 1};
}

using ColorManagement = CanvasHost;

TEST_F(ColorManagement, IsTheHostsAndIsToldTheProfileAndTheCellValue) {
  qelui::paint::ColorDestinationProfile plain;
  const RegularApplicationData data(dictionary_t{{"r"_name, 1}});
  int pixel = 0;
  canvas::QELColorManager(plain, data, &pixel);
  EXPECT_EQ(gTold.mCalls, 0);

  mSet->Initialize({{"color_management_proc"_name,
                     any_regular_t(wyx::color_management_proc{&RememberColorManagement})}});
  plain.mBitDepth = 16;
  canvas::QELColorManager(plain, data, &pixel);
  ASSERT_EQ(gTold.mCalls, 1);
  EXPECT_EQ(gTold.mValue, data.GetValue());
  EXPECT_EQ(gTold.mOutput, &pixel);
  EXPECT_EQ(value_or<double>(gTold.mProfile, "bit_depth_key"_name), 16);
  EXPECT_TRUE(tamrel::find_value(gTold.mProfile, "display_id_key"_name));
  EXPECT_FALSE(tamrel::find_value(gTold.mProfile, "bounds_key"_name));

  qelui::paint::ImageDestinationProfile picture;
  picture.mBounds = {0, 0, 40, 30};
  picture.mRegion = {5, 6, 10, 12};
  const qelui::paint::OpaqueApplicationData foreign;
  {
    const ExpectedReports expected{"NULL != regular_data"};
    canvas::QELColorManager(picture, foreign, &pixel);
  }
  EXPECT_EQ(gTold.mValue, any_regular_t());
  const dictionary_t region = value_or<dictionary_t>(gTold.mProfile, "sub_region_key"_name);
  EXPECT_EQ(
      region,
      (dictionary_t{{"left"_name, 5}, {"top"_name, 6}, {"width"_name, 10}, {"height"_name, 12}}));
  EXPECT_EQ(value_or<dictionary_t>(gTold.mProfile, "bounds_key"_name).size(), 4U);
}

}  // namespace
}  // namespace test_support
