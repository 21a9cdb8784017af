#pragma once

// How the tone-curve example renders its picture into the preview, as any host would: each request
// for pixels brings the preview's state, the picture is drawn at its zoom and moved by the pan
// steps that it reports, and the pixels go back a band of rows at a time through async_blit.

#include "TonePicture.h"

#include <qelui/paint/Visual.h>
#include <qelvesklumo/controls/PreviewBlit.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/StandardColorManagement.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tone_curve {

using tamrel::operator""_name;

class PreviewHost {
 public:
  explicit PreviewHost(Picture picture) : mPicture(std::move(picture)) {}

  // What the host gives to qelui::paint::SetColorManagementCallback. Anything but a preview's
  // request goes to the standard colour management.
  void operator()(const qelui::paint::ColorDestinationProfile& profile,
                  const qelui::paint::OpaqueApplicationData& data, void* output) {
    const auto* image = dynamic_cast<const qelui::paint::ImageDestinationProfile*>(&profile);
    const auto* value = qelvesklumo::FindRegularValue(data);
    const auto* state = value ? value->get_if<tamrel::dictionary_t>() : nullptr;
    if (!image || output || !state || !state->contains("identifier"_name)) {
      qelvesklumo::StandardColorManagement(profile, data, output);
      return;
    }
    Follow(*state);
    Render(*state, image->mBounds.width, image->mBounds.height);
  }

  // How far the picture has been moved, in the preview's pixels.
  double GetPanX() const { return mPanX; }
  double GetPanY() const { return mPanY; }

 private:
  static constexpr int kBandHeight = 64;
  static constexpr int kLargestSide = 4096;

  static double Number(const tamrel::dictionary_t& state, tamrel::name_t key) {
    const auto* number = tamrel::get_if<double>(state, key);
    return number && std::isfinite(*number) ? *number : 0;
  }

  // Each state counts once, however often the preview asks with it: its toggle tells them apart.
  void Follow(const tamrel::dictionary_t& state) {
    const auto* toggle = tamrel::get_if<bool>(state, "__toggle__"_name);
    if (!toggle || (mSeen && *toggle == mLastToggle)) return;
    mSeen = true;
    mLastToggle = *toggle;
    mPanX += Number(state, "delta_x"_name);
    mPanY += Number(state, "delta_y"_name);
  }

  // The picture at the state's zoom, its centre moved by the pan from the middle of the preview;
  // grey around it.
  void Render(const tamrel::dictionary_t& state, int width, int height) {
    width = std::clamp(width, 0, kLargestSide);
    height = std::clamp(height, 0, kLargestSide);
    const double zoom = std::clamp(Number(state, "zoom"_name), 1.0 / 256, 256.0);
    const auto identifier =
        tamrel::dictionary_get(state, "identifier"_name).cast<tamrel::string_t>();
    std::vector<std::uint8_t> band;
    for (int top = 0; top < height; top += kBandHeight) {
      const int rows = std::min(kBandHeight, height - top);
      band.assign(std::size_t(width) * rows * 4, 0);
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x)
          WritePixel(&band[(std::size_t(y) * width + x) * 4], x, top + y, width, height, zoom);
      }
      const tamrel::dictionary_t tile{
          {"buffer"_name, tamrel::any_regular_t(static_cast<void*>(band.data()))},
          {"left"_name, tamrel::any_regular_t(0.0)},
          {"top"_name, tamrel::any_regular_t(double(top))},
          {"width"_name, tamrel::any_regular_t(double(width))},
          {"height"_name, tamrel::any_regular_t(double(rows))}};
      qelvesklumo::controls::async_blit(&identifier, &tile);
    }
  }

  // One pixel of the preview, as alpha, red, green and blue.
  void WritePixel(std::uint8_t* argb, int x, int y, int width, int height, double zoom) const {
    const double u = std::floor((x + 0.5 - width / 2.0 - mPanX) / zoom + mPicture.width / 2.0);
    const double v = std::floor((y + 0.5 - height / 2.0 - mPanY) / zoom + mPicture.height / 2.0);
    argb[0] = 255;
    if (u < 0 || v < 0 || u >= mPicture.width || v >= mPicture.height) {
      argb[1] = argb[2] = argb[3] = 128;
      return;
    }
    const std::uint8_t* rgba =
        &mPicture.rgba[(std::size_t(v) * std::size_t(mPicture.width) + std::size_t(u)) * 4];
    argb[1] = rgba[0];
    argb[2] = rgba[1];
    argb[3] = rgba[2];
  }

  Picture mPicture;
  double mPanX = 0;
  double mPanY = 0;
  bool mSeen = false;
  bool mLastToggle = false;
};

}  // namespace tone_curve
