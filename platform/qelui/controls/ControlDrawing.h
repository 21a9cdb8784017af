#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/paint/Surface.h>

#include <string_view>

// What controls that draw themselves have in common.
namespace qelui::controls {

// One line of a control's text.
struct TextLine {
  std::u16string_view text;
  paint::ColorRGBA color;
  ControlAlignment alignment = ControlAlignment::kLeft;
  paint::TextTruncation truncation = paint::TextTruncation::kEndEllipsis;
  // The index of the character to underline, on desktops that show mnemonics.
  int mnemonic = kNoMnemonic;
};

// Draws `line` between the sides of `rect`, on the y coordinate `baseline`.
void DrawTextLine(paint::SurfaceInterface& surface, const paint::FontP& font, const TextLine& line,
                  const RectF32& rect, float baseline);

// Draws `image`, if there is one, in the middle of `rect`; smaller, if it does not fit.
void DrawImageInside(paint::SurfaceInterface& surface, const paint::ImageInterface* image,
                     const RectF32& rect, float opacity);

// Draws the ring that shows the keyboard focus, just inside `rect`.
void DrawFocusRing(paint::SurfaceInterface& surface, const RectF32& rect,
                   const paint::ColorRGBA& color);

// A peer's geometry, grown downward if one line of `font` would not fit. Layouts give labels and
// check boxes fixed heights, which some fonts exceed by a pixel or two.
RectI32 WithRoomForLine(RectI32 geometry, const paint::FontP& font);

// The opacity of a picture in a control that is in `state`.
float GetImageOpacity(ControlState state);

// The colour of text that stands directly on the window, from the palette of `control`.
paint::ColorRGBA GetLabelColor(const UI_ControlView& control);

// The colour of a line that only structures the window, and should not catch the eye.
paint::ColorRGBA GetOutlineColor(const UI_ControlView& control);

}  // namespace qelui::controls
