/*
 * Carries cell values through the colour management by wrapping them in application data, and gets
 * them back with a checked cast that yields null for foreign types.
 */
#include <qelvesklumo/view/RegularVisual.h>

#include <array>
#include <cstdint>

namespace qelvesklumo {

using namespace qelui::paint;

const any_regular_t* FindRegularValue(const OpaqueApplicationData& data) {
  const auto* regular = dynamic_cast<const RegularApplicationData*>(&data);
  return regular ? &regular->GetValue() : nullptr;
}

const any_regular_t* FindRegularValue(const AbstractColor* color) {
  const auto* regular = dynamic_cast<const RegularColor*>(color);
  return regular ? &regular->GetValue() : nullptr;
}

ColorRGBA RegularColor::Convert(const ColorDestinationProfile& profile) const {
  ColorDestinationProfile onePixel = profile;
  onePixel.mPixelLayout = PixelLayout::kARGB;
  const RegularApplicationData data(mValue);
  std::array<std::uint8_t, 4> argb{};
  Manage(onePixel, data, argb.data());

  const auto unit = [](std::uint8_t byte) { return static_cast<float>(byte) / 255.0F; };
  // Alpha comes first in the bytes but last in the result: 255, 51, 0, 0 becomes red 0.2, green 0,
  // blue 0, alpha 1.
  return {unit(argb[1]), unit(argb[2]), unit(argb[3]), unit(argb[0])};
}

void RegularImage::Convert(const ImageDestinationProfile& profile, void* output) const {
  const RegularApplicationData data(mValue);
  Manage(profile, data, output);
}

}  // namespace qelvesklumo
