#pragma once

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/paint/Surface.h>

#include <string_view>

// What controls that draw themselves have in common.
namespace qelui::controls {

// Of what destroys something, or is wrong.
inline constexpr paint::ColorRGBA kNegativeColor{0.78F, 0.2F, 0.18F, 1};

// The height of a push button or a popup whose font asks for no more.
float GetStandardControlHeight(SizeVariation size);

// How much taller a control is in that size than in the small one.
constexpr float GetSizeGrowth(SizeVariation size) { return size == SizeVariation::kMedium ? 4 : 0; }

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

// Where `image` goes in the middle of `rect`: at its own size, or smaller if it does not fit.
RectF32 FitInside(const paint::ImageInterface& image, const RectF32& rect);

// Draws `image` there, if there is one.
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

// Whether `control` needs an outline of its own to stand out: Fusion outlines fields and indicators
// in a darker shade of the window, which a dark window swallows.
bool NeedsOwnOutline(const UI_ControlView& control);

// The outline of a field at rest, about as far from a dark window as Fusion's is from a light one.
paint::ColorRGBA GetFieldOutlineColor(const UI_ControlView& control);

}  // namespace qelui::controls
