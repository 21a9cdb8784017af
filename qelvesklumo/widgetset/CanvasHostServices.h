#pragma once

#include <qelcore/config/ErrorManager.h>
#include <qelui/paint/Visual.h>
#include <qelvesklumo/utility/Values.h>

#include <string_view>

// The services that a toolkit application would give the library, made for a canvas host that is
// none. Texts stay in their built-in English, errors go to the standard error stream, and the
// colour management is the host's.
namespace qelvesklumo::canvas {

// Raises errors as std::runtime_error of the English text of a "$$$/" key, its placeholders filled.
class QELErrorManager final : public qelcore::config::ErrorManager {
 public:
  std::exception_ptr MakeError(std::string_view text,
                               const qelcore::config::ReplacementValues& values) override;
};

// What the host's colour management is told of `profile`: "display_id_key" (a pointer-sized
// value), "pixel_layout_key" and "bit_depth_key", and for a picture "bounds_key" and
// "sub_region_key", each of "left", "top", "width" and "height".
dictionary_t DescribeProfile(const qelui::paint::ColorDestinationProfile& profile);

// The colour management while a canvas host is served: hands the profile, the cell value of `data`
// and `output` to the host's colour_management_proc, and does nothing without one.
void QELColorManager(const qelui::paint::ColorDestinationProfile& profile,
                     const qelui::paint::OpaqueApplicationData& data, void* output);

}  // namespace qelvesklumo::canvas
