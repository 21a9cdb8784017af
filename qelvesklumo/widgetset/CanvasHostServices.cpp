/*
 * Adapts the library's error and colour management to what a canvas host understands. Errors
 * become std::runtime_error objects with readable text. For colours, QELColorManager fetches the
 * host's procedure, has DescribeProfile turn the profile into a dictionary, and passes that on
 * with the drawing's own value and the output.
 */
#include <qelvesklumo/widgetset/CanvasHostServices.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qelvesklumo::canvas {
namespace {

dictionary_t DescribeRect(const qelui::RectI32& rect) {
  return {{"left"_name, rect.x},
          {"top"_name, rect.y},
          {"width"_name, rect.width},
          {"height"_name, rect.height}};
}

}  // namespace

std::exception_ptr QELErrorManager::MakeError(std::string_view text,
                                              const qelcore::config::ReplacementValues& values) {
  // Only the first '=' separates key from text: "$$$/Key=a=b" gives "a=b", and a text without '='
  // is used whole.
  const std::size_t equals = text.find('=');
  if (equals != text.npos) text.remove_prefix(equals + 1);
  return std::make_exception_ptr(
      std::runtime_error(qelcore::config::FillPlaceholders(std::string(text), values)));
}

dictionary_t DescribeProfile(const qelui::paint::ColorDestinationProfile& profile) {
  dictionary_t description;
  if (const auto* image = dynamic_cast<const qelui::paint::ImageDestinationProfile*>(&profile)) {
    description["bounds_key"_name] = DescribeRect(image->mBounds);
    description["sub_region_key"_name] = DescribeRect(image->mRegion);
  }
  // The identifier is widened to pointer size before it becomes a void*. It is a number in pointer
  // form and must not be dereferenced.
  const auto display = static_cast<std::intptr_t>(profile.mDisplayID);
  description["display_id_key"_name] = any_regular_t(reinterpret_cast<void*>(display));
  description["pixel_layout_key"_name] = static_cast<std::uint16_t>(profile.mPixelLayout);
  description["bit_depth_key"_name] = static_cast<std::uint32_t>(profile.mBitDepth);
  return description;
}

void QELColorManager(const qelui::paint::ColorDestinationProfile& profile,
                     const qelui::paint::OpaqueApplicationData& data, void* output) {
  const auto manage = GetHostColorManagement();
  if (!manage) return;
  const any_regular_t* value = FindRegularValue(data);
  QEL_ASSERT_MESSAGE(value, "NULL != regular_data");
  // Where the assertion lets execution go on, data without a cell value reaches the host as an
  // empty value.
  manage(DescribeProfile(profile), value ? *value : any_regular_t(), output);
}

}  // namespace qelvesklumo::canvas
