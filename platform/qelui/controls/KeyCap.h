#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Surface.h>

#include <optional>
#include <string_view>

namespace qelui::controls {

// Draws a key of a keyboard filling `rect` of `control`, a rounded square or bar with `label` in
// its middle: in the colours of a button of the control's palette, or filled with `fill` and
// labelled in white, as a key that stands out. For the control's UI_Draw.
void DrawKeyCap(paint::SurfaceInterface& surface, const UI_ControlView& control,
                const RectF32& rect, std::u16string_view label,
                const std::optional<paint::ColorRGBA>& fill = {});

}  // namespace qelui::controls
