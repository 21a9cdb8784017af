/*
 * Draws a titled button as a line of link-coloured text without a button container. Both size
 * methods go through GetSize, so a size worked out ahead from a theme and one asked of a living
 * button follow the same rule. GetDrawParameters switches the container off, and DrawButtonFace
 * then paints the title and, at times, an underline.
 */
#include <qelui/controls/UI_HotTextButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// Room for the focus ring.
constexpr float kPadding = 2;

// The width is rounded up so that a fraction does not cut the last letter: a text 30.2 wide with a
// line height of 15 gives 35 by 19.
PointF32 GetSize(const paint::FontP& font, std::u16string_view text) {
  return {std::ceil(font.GetWidth(text)) + 2 * kPadding, font.GetLineHeight() + 2 * kPadding};
}

}  // namespace

UI_HotTextButton::UI_HotTextButton() { UI_GetPlatformView()->setCursor(Qt::PointingHandCursor); }

PointF32 UI_HotTextButton::UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                                 const ui::Theme& theme, std::u16string_view text,
                                                 float fontSize) {
  const auto name = theme.GetFontName(ui::kTextSizeDefault);
  return GetSize(paint::FontP::New(supplier, name, {}, fontSize), text);
}

PointF32 UI_HotTextButton::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return GetSize(GetFont(), GetText());
}

DrawButtonParameters UI_HotTextButton::GetDrawParameters() const {
  DrawButtonParameters parameters = UI_TitledButton::GetDrawParameters();
  parameters.drawContainer = false;
  return parameters;
}

void UI_HotTextButton::DrawButtonFace(const DrawButtonParameters& parameters,
                                      paint::Painter& painter) const {
  const auto link = qt::FromQt(UI_GetPlatformView()->palette().color(QPalette::Link));
  const float fade = IsDisabled() ? 1 : parameters.state.Test(kStateDown) ? 0.5F : 0;
  const auto color = Mix(link, GetLabelColor(*this), fade);
  const RectF32 rect = parameters.rect.Inset(kPadding, 0);
  DrawTitle(painter, GetText(), rect, color, ControlAlignment::kLeft);

  // The underline lies one unit below the baseline and is as long as the text, but ends with the
  // rectangle when the button is too narrow.
  if (parameters.defaultAppearance || parameters.state.Test(kStateRollover)) {
    const float width = std::min(rect.width, std::round(GetFont().GetWidth(GetText())));
    painter.GetSurface().FillRect({rect.x, *UI_GetBaseline(rect.height) + 1, width, 1}, color);
  }
}

}  // namespace qelui::controls
