#pragma once

#include <qelui/paint/Painter.h>
#include <qelui/paint/Visual.h>

#include <span>

namespace qelui::paint {

// Has `image` made for `rect`, in the device pixels of the painter's surface, and draws it there.
// `windowOrigin` is where `rect` lies in its window, for a colour management that depends on it.
// Draws nothing if the colour management makes nothing.
void PaintColorManagedImage(Painter* painter, const RectF32& rect, PointF32 windowOrigin,
                            const AbstractImage& image);

// For a colour management: writes `color` as the four bytes of an ARGB pixel.
void WriteColorPixel(const ColorRGBA& color, void* output);

// For a colour management: fills the picture that `output` points at, sized to the profile's
// region, with an even gradient through `colors` along the region's longer side, from the left or
// the bottom. A single colour fills it; no colours leave it empty.
void WriteGradientImage(const ImageDestinationProfile& profile, std::span<const ColorRGBA> colors,
                        void* output);

}  // namespace qelui::paint
