/*
 * Holds the process's one colour management callback and passes conversions on to it.
 */
#include <qelui/paint/Visual.h>

#include <utility>

namespace qelui::paint {
namespace {

// A static inside a function is made on first use, so the callback can be set even while other
// statics are being initialised.
ColorManagementCallback& Callback() {
  static ColorManagementCallback callback;
  return callback;
}

}  // namespace

ColorManagementCallback SetColorManagementCallback(ColorManagementCallback callback) {
  return std::exchange(Callback(), std::move(callback));
}

bool HasColorManagementCallback() { return static_cast<bool>(Callback()); }

void AbstractVisual::Manage(const ColorDestinationProfile& profile,
                            const OpaqueApplicationData& data, void* output) const {
  // A copy, so that the callback may replace itself.
  if (const ColorManagementCallback callback = Callback()) callback(profile, data, output);
}

ColorRGBA ToDisplayColor(const AbstractColor* color) {
  return color ? color->Convert(ColorDestinationProfile{}) : kTransparent;
}

}  // namespace qelui::paint
