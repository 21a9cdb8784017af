/*
 * Draws a button's panel, hold mark and focus ring, and picks the text colour that goes with them.
 * GetTint decides first: a tinted button gets a flat panel in shades of its colour, an ordinary
 * one is left to the Qt style if SuitsStyle agrees, and the rest get a flat panel in palette
 * colours. The panel and GetButtonTextColor both rely on GetTint, IsFilled and GetEmphasis, so a
 * change to one of these affects fill and text together.
 */
#include <qelui/controls/DrawButtonParameters.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/qt/Conversions.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>
#include <optional>

namespace qelui::controls {
namespace {

using paint::ColorRGBA;
using paint::kBlack;
using paint::kTransparent;
using paint::kWhite;
using qt::ToQt;
using Chrome = ButtonComponents::ButtonChromeTypes;
using StaticColor = ButtonComponents::StaticColor;
using Variant = ButtonComponents::Variant;

constexpr float kCornerRadius = 2.5F;

struct FlatColors {
  ColorRGBA fill;
  ColorRGBA outline;
};

ColorRGBA PaletteColor(const DrawButtonParameters& button, QPalette::ColorRole role) {
  // An enabled button takes the active group even in an inactive window, so its colours do not
  // change with the window's activation.
  const auto group = button.state.Test(kStateDisabled) ? QPalette::Disabled : QPalette::Active;
  return qt::FromQt(button.control.UI_GetPlatformView()->palette().color(group, role));
}

bool IsOverBackground(const ButtonComponents& look) {
  return look.chromeType == Chrome::kOverBackground ||
         look.chromeType == Chrome::kOverBackgroundQuiet;
}

// The colour that sets a button apart from ordinary ones. A disabled button has none.
std::optional<ColorRGBA> GetTint(const DrawButtonParameters& button) {
  const ButtonComponents& look = button.components;
  // The order of these tests is the precedence: disabled drops every tint, a static colour beats
  // the variant, and red beats the highlight. A negative button that is also the default stays
  // red.
  if (button.state.Test(kStateDisabled)) return std::nullopt;
  if (look.staticColor == StaticColor::kBlack) return kBlack;
  if (look.staticColor == StaticColor::kWhite || IsOverBackground(look)) return kWhite;
  if (look.variant == Variant::kNegative || look.chromeType == Chrome::kNegative ||
      look.chromeType == Chrome::kNegativeQuiet) {
    return kNegativeColor;
  }
  if (look.variant == Variant::kAccent || look.chromeType == Chrome::kCallToAction ||
      button.defaultAppearance || (look.isEmphasized && look.isSelected)) {
    return PaletteColor(button, QPalette::Highlight);
  }
  return std::nullopt;
}

// Whether a tint covers the panel, and does not just colour its outline and its text.
bool IsFilled(const DrawButtonParameters& button) {
  const ButtonComponents& look = button.components;
  // A quiet button is filled only while selected, and one over a background is not filled at all.
  return button.drawContainer && look.style == ButtonComponents::Style::kFill &&
         !IsOverBackground(look) && (!look.isQuiet || look.isSelected);
}

ColorRGBA Contrasting(const ColorRGBA& color) { return Luminance(color) > 0.6F ? kBlack : kWhite; }

// How far the panel departs from its colour at rest.
float GetEmphasis(const DrawButtonParameters& button) {
  // Tested first, since a pressed button may be under the pointer as well; with both flags the
  // result is 0.2.
  if (button.state.Test(kStateDown)) return 0.2F;
  return button.state.Test(kStateRollover) ? 0.1F : 0;
}

// A filled panel darkens under the pointer and more when pressed, and a black one lightens, so that
// white text stands out more and never less.
FlatColors GetTintedColors(const DrawButtonParameters& button, const ColorRGBA& tint) {
  // Unfilled, the panel is the tint with the emphasis as its alpha: invisible at rest, 0.1 under
  // the pointer and 0.2 when pressed.
  if (!IsFilled(button)) return {{tint.red, tint.green, tint.blue, GetEmphasis(button)}, tint};
  const ColorRGBA away = tint == kBlack ? kWhite : kBlack;
  return {Mix(tint, away, GetEmphasis(button)), Mix(tint, kBlack, 0.25F)};
}

// `hue` for text on `background`, leaning toward the colour of plain text as far as it must to be
// read easily: further in a dark palette, where saturated colours look dim.
ColorRGBA LegibleHue(const ColorRGBA& hue, const ColorRGBA& plain, const ColorRGBA& background) {
  constexpr float kLegibleContrast = 0.45F;
  constexpr int kSteps = 10;
  // The first try already mixes in 0.3 of the plain colour and the seventh and last 0.9. On a
  // background of luminance 0.2, a mix passes from about 0.65 upward.
  for (int step = 3; step < kSteps; ++step) {
    const ColorRGBA color = Mix(hue, plain, static_cast<float>(step) / kSteps);
    if (std::abs(Luminance(color) - Luminance(background)) >= kLegibleContrast) return color;
  }
  return plain;
}

FlatColors GetPlainColors(const DrawButtonParameters& button) {
  const ColorRGBA face = PaletteColor(button, QPalette::Button);
  const ColorRGBA text = PaletteColor(button, QPalette::ButtonText);
  if (button.components.isSelected) {
    // Greyed, it recedes: its text has less contrast to spare.
    if (button.state.Test(kStateDisabled)) return {Mix(face, text, 0.15F), Mix(face, text, 0.5F)};
    const ColorRGBA mark = PaletteColor(button, QPalette::Highlight);
    return {Mix(face, mark, 0.3F), Mix(face, mark, 0.8F)};
  }
  return {Mix(face, text, GetEmphasis(button)), Mix(face, text, 0.3F)};
}

// A style knows only its own shape, shows selection faintly in dark palettes, and may draw through
// a pixmap as large as the panel.
bool SuitsStyle(const DrawButtonParameters& button) {
  constexpr float kLargestSide = 2048;
  const ButtonShape& shape = button.shape;
  return shape.innerBevel && shape.outerBevel && !button.components.isSelected &&
         button.rect.width <= kLargestSide && button.rect.height <= kLargestSide;
}

void DrawFlatPanel(paint::SurfaceInterface& surface, const RectF32& rect, const ButtonShape& shape,
                   const FlatColors& colors) {
  QPainter& painter = surface.GetQPainter();
  painter.setPen(ToQt(shape.outerBevel ? colors.outline : kTransparent));
  painter.setBrush(ToQt(colors.fill));
  painter.drawRoundedRect(ToQt(rect.Inset(0.5F)), kCornerRadius, kCornerRadius);
}

void DrawStyledPanel(paint::SurfaceInterface& surface, const RectF32& rect,
                     const DrawButtonParameters& button) {
  const QWidget* widget = button.control.UI_GetPlatformView();
  QStyleOptionButton option;
  option.initFrom(widget);
  option.rect = ToQt(RoundOutward(rect));
  // Of what initFrom read from the widget, only the active flag stays. The rest comes from
  // `button.state`, to agree with the text colour, and focus is left out because DrawButtonPanel
  // draws its own ring.
  option.state &= QStyle::State_Active;
  option.state |= button.state.Test(kStateDown) ? QStyle::State_Sunken : QStyle::State_Raised;
  option.state.setFlag(QStyle::State_Enabled, !button.state.Test(kStateDisabled));
  option.state.setFlag(QStyle::State_MouseOver, button.state.Test(kStateRollover));

  QPainter& painter = surface.GetQPainter();
  painter.save();
  // Off for the style alone; the restore below brings the hint back for what is drawn next.
  painter.setRenderHint(QPainter::Antialiasing, false);
  widget->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget);
  painter.restore();
}

void DrawContainer(paint::SurfaceInterface& surface, const DrawButtonParameters& button) {
  const ButtonShape& shape = button.shape;
  RectF32 rect = button.rect.Inset(shape.inset ? 1 : 0);

  const paint::SurfaceStateScope scope(surface);
  if (shape.semiRounded) {
    constexpr float kHiddenWidth = 8;
    surface.ClipTo(rect);
    // The clip is set before the panel grows, so the rounded left corners fall outside it and the
    // left edge looks straight. A panel from 10 to 50 is drawn from 2 to 50 and shows from 10.
    rect.x -= kHiddenWidth;
    rect.width += kHiddenWidth;
  }

  if (const auto tint = GetTint(button)) {
    DrawFlatPanel(surface, rect, shape, GetTintedColors(button, *tint));
  } else if (SuitsStyle(button)) {
    DrawStyledPanel(surface, rect, button);
  } else {
    DrawFlatPanel(surface, rect, shape, GetPlainColors(button));
  }
}

void DrawHoldIcon(paint::SurfaceInterface& surface, const DrawButtonParameters& button) {
  constexpr float kSide = 4;
  // The mark's right angle lies 2 units in from both sides. For a button that ends at (100, 24),
  // the points are (98, 22), (94, 22) and (98, 18).
  const PointF32 corner{button.rect.Right() - 2, button.rect.Bottom() - 2};
  paint::PathP mark;
  mark.MoveTo(corner).LineTo(corner - PointF32{kSide, 0}).LineTo(corner - PointF32{0, kSide});
  surface.Fill(mark.Close(), {GetButtonTextColor(button)});
}

}  // namespace

void DrawButtonPanel(const DrawButtonParameters& parameters, paint::Painter& painter) {
  if (parameters.rect.IsEmpty()) return;
  auto& surface = painter.GetSurface();
  if (parameters.drawContainer) DrawContainer(surface, parameters);
  if (parameters.components.hasHoldIcon) DrawHoldIcon(surface, parameters);
  if (!parameters.drawFocus) return;

  // A highlight-coloured ring could vanish against a tinted panel, so there it moves inward and
  // takes the text's colour.
  if (parameters.drawContainer && GetTint(parameters)) {
    DrawFocusRing(surface, parameters.rect.Inset(2), GetButtonTextColor(parameters));
  } else {
    DrawFocusRing(surface, parameters.rect, PaletteColor(parameters, QPalette::Highlight));
  }
}

ColorRGBA GetButtonTextColor(const DrawButtonParameters& parameters) {
  // Without a container, the text stands directly on the window and takes the window's text
  // colour.
  const ColorRGBA plain = PaletteColor(
      parameters, parameters.drawContainer ? QPalette::ButtonText : QPalette::WindowText);
  const auto tint = GetTint(parameters);
  if (!tint) return plain;
  if (IsFilled(parameters)) return Contrasting(*tint);
  // Black and white skip the mixing below, so a static colour stays exact whatever the palette.
  if (*tint == kBlack || *tint == kWhite) return *tint;
  const ColorRGBA window = PaletteColor(parameters, QPalette::Window);
  // The background is taken as the window with the tint over it at the emphasis, like the
  // translucent fill from GetTintedColors.
  return LegibleHue(*tint, plain, Mix(window, *tint, GetEmphasis(parameters)));
}

}  // namespace qelui::controls
