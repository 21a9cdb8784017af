/*
 * Gives controls that draw themselves shared ways to place text, pictures and focus rings, and to
 * choose heights, colours and opacities. Nothing is kept between calls: sizes come from the font
 * or picture passed in, and most colours from the control or its widget's palette. DrawTextLine
 * works out one origin and uses it for both the string and the mnemonic's underline.
 */
#include <qelui/controls/ControlDrawing.h>

#include <qelui/paint/Image.h>
#include <qelui/qt/Conversions.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelui/skins/SkinUtilities.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// An index outside the text counts as no mnemonic, which also keeps the substrings in
// UnderlineMnemonic within bounds.
bool ShowsMnemonic(const TextLine& line) {
  return line.mnemonic >= 0 && line.mnemonic < std::ssize(line.text) &&
         QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut);
}

void UnderlineMnemonic(paint::SurfaceInterface& surface, const paint::FontP& font,
                       const TextLine& line, PointF32 origin) {
  const auto index = static_cast<std::size_t>(line.mnemonic);
  const float width = font.GetWidth(line.text.substr(index, 1));
  // Measured to the character's end, since kerning may pull it under the one before.
  float start = font.GetWidth(line.text.substr(0, index + 1)) - width;
  if (QStringView(line.text).isRightToLeft()) start = font.GetWidth(line.text) - start - width;
  surface.FillRect({std::round(origin.x + start), origin.y + 1, std::round(width), 1}, line.color);
}

}  // namespace

float GetStandardControlHeight(SizeVariation size) {
  // The small size gives 24 or 21, and the medium one 28 or 25.
  return (skins::IsRunningV7OrBeyond() ? 24.0F : 21.0F) + GetSizeGrowth(size);
}

void DrawTextLine(paint::SurfaceInterface& surface, const paint::FontP& font, const TextLine& line,
                  const RectF32& rect, float baseline) {
  const float spare = rect.width - font.GetWidth(line.text);
  PointF32 origin{rect.x, baseline};
  // Only a line with room to spare is shifted; a longer one starts at the left edge whatever its
  // alignment. Text 51 wide in a rectangle of 80 leaves 29, so centring moves it by 15 and right
  // alignment by 29.
  if (spare > 0 && line.alignment == ControlAlignment::kCenter) origin.x += std::round(spare / 2);
  if (spare > 0 && line.alignment == ControlAlignment::kRight) origin.x += std::floor(spare);

  surface.DrawString(line.color, font, line.text, origin, paint::TextAlignment::kLeft, rect.width,
                     line.truncation);
  // A line that does not fit may be truncated, and the measured place could then miss its
  // character, so it gets no underline.
  if (spare >= 0 && ShowsMnemonic(line)) UnderlineMnemonic(surface, font, line, origin);
}

RectF32 FitInside(const paint::ImageInterface& image, const RectF32& rect) {
  const auto [width, height] = ToFloat(image.GetSize());
  // The 1 keeps a small picture from being enlarged. One of 32 by 16 in a square of 16 gets the
  // scale 0.5 and becomes 16 by 8, 4 units below the top.
  const float scale = std::min({1.0F, rect.width / width, rect.height / height});
  const PointF32 origin = rect.Center() - PointF32{width * scale / 2, height * scale / 2};
  return {origin.x, origin.y, width * scale, height * scale};
}

void DrawImageInside(paint::SurfaceInterface& surface, const paint::ImageInterface* image,
                     const RectF32& rect, float opacity) {
  if (!image || rect.IsEmpty()) return;
  const RectF32 fitted = FitInside(*image, rect);
  if (fitted.Size() == ToFloat(image->GetSize())) {
    surface.DrawImage(*image, fitted.Origin(), opacity);
  } else {
    surface.DrawImage(*image, fitted, opacity);
  }
}

void DrawFocusRing(paint::SurfaceInterface& surface, const RectF32& rect,
                   const paint::ColorRGBA& color) {
  constexpr qreal kRadius = 2;
  QPainter& painter = surface.GetQPainter();
  painter.setPen(qt::ToQt(color));
  painter.setBrush(Qt::NoBrush);
  // Half a unit inward, a line one unit wide lies wholly inside `rect`.
  painter.drawRoundedRect(qt::ToQt(rect.Inset(0.5F)), kRadius, kRadius);
}

RectI32 WithRoomForLine(RectI32 geometry, const paint::FontP& font) {
  // An empty geometry stays empty, so a control without room does not gain a height.
  if (!geometry.IsEmpty()) {
    geometry.height = std::max(geometry.height, qelcore::geom::ToPixels(font.GetLineHeight()));
  }
  return geometry;
}

float GetImageOpacity(ControlState state) {
  return state.Test(kStateDisabled) ? skins::utilities::GetDefaultDisabledImageAlphaColor().alpha
                                    : 1;
}

paint::ColorRGBA GetLabelColor(const UI_ControlView& control) {
  return qt::FromQt(control.UI_GetPlatformView()->palette().color(QPalette::WindowText));
}

paint::ColorRGBA GetOutlineColor(const UI_ControlView& control) {
  const paint::ColorRGBA background = control.GetColor(ui::ColorID::kContentBackground);
  // Moves away from the background's own brightness, so that the line shows on light and dark ones
  // alike.
  return Mix(background, IsDark(background) ? paint::kWhite : paint::kBlack, 0.15F);
}

bool NeedsOwnOutline(const UI_ControlView& control) {
  const QWidget& widget = *control.UI_GetPlatformView();
  return IsDark(qt::FromQt(widget.palette().color(QPalette::Window))) &&
         widget.style()->name() == u"fusion";
}

paint::ColorRGBA GetFieldOutlineColor(const UI_ControlView& control) {
  return control.GetColor(control.IsDisabled() ? ui::ColorID::kPlainLineDisabled
                                               : ui::ColorID::kPlainLine);
}

}  // namespace qelui::controls
