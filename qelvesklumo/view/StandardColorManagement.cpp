/*
 * Turns cell values into pixels for colours and pictures. The callback unwraps the value, lets the
 * type of the profile decide between a picture and a single pixel, and reads the value with
 * helpers that report failure as an empty optional. A registered initializer installs it only if
 * no other callback is in place by then.
 */
#include <qelvesklumo/view/StandardColorManagement.h>

#include <qelcore/config/InitializerRegistrar.h>
#include <qelui/paint/ColorManagedPainting.h>
#include <qelvesklumo/view/RegularVisual.h>

#include <optional>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::paint;

// A missing key and a value that is not a double look the same to the caller.
std::optional<float> ReadComponent(const dictionary_t& color, name_t key) {
  const auto* number = tamrel::get_if<double>(color, key);
  if (!number) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<ColorRGBA> ReadColor(const any_regular_t& value) {
  const auto* color = value.get_if<dictionary_t>();
  if (!color) return std::nullopt;
  const auto red = ReadComponent(*color, "r"_name);
  const auto green = ReadComponent(*color, "g"_name);
  const auto blue = ReadComponent(*color, "b"_name);
  // Red, green and blue are required, while a missing or unreadable alpha counts as 1, fully
  // opaque.
  if (!red || !green || !blue) return std::nullopt;
  return ColorRGBA{*red, *green, *blue, ReadComponent(*color, "a"_name).value_or(1)};
}

std::vector<ColorRGBA> ReadColors(const any_regular_t& value) {
  std::vector<ColorRGBA> colors;
  if (const auto* stops = value.get_if<array_t>()) {
    for (const any_regular_t& stop : *stops) {
      // Unreadable stops are skipped, not replaced: three stops of which the second lacks "b" give
      // two colours.
      if (const auto color = ReadColor(stop)) colors.push_back(*color);
    }
  } else if (const auto color = ReadColor(value)) {
    colors.push_back(*color);
  }
  return colors;
}

// A host that has no colour management of its own gets this one, as the toolkit starts.
const qelcore::config::InitializerRegistrar kDefaultColorManagement(
    "qelvesklumo::StandardColorManagement", [] {
      if (!HasColorManagementCallback()) InstallStandardColorManagement();
    });

}  // namespace

void StandardColorManagement(const ColorDestinationProfile& profile,
                             const OpaqueApplicationData& data, void* output) {
  const any_regular_t* value = FindRegularValue(data);
  if (!value || !output) return;
  if (const auto* image = dynamic_cast<const ImageDestinationProfile*>(&profile)) {
    WriteGradientImage(*image, ReadColors(*value), output);
  } else if (const auto color = ReadColor(*value)) {
    // An array is not accepted here, since ReadColor wants a dictionary; the output then keeps
    // what it held.
    WriteColorPixel(*color, output);
  }
}

ColorManagementCallback InstallStandardColorManagement() {
  return SetColorManagementCallback(StandardColorManagement);
}

}  // namespace qelvesklumo
