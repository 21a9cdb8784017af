#include <qelvesklumo/controls/UI_ColorManagedImage.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/ColorManagedPainting.h>

#include <cmath>

namespace qelvesklumo::controls {
namespace {

using namespace qelui;

// The whole pixels that `rect` touches.
RectF32 Outward(const RectF32& rect) {
  const float left = std::floor(rect.x);
  const float top = std::floor(rect.y);
  return {left, top, std::ceil(rect.x + rect.width) - left, std::ceil(rect.y + rect.height) - top};
}

RectF32 Shrunk(const RectF32& rect) {
  return {rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2};
}

}  // namespace

void UI_ColorManagedImage::SetDisplayBorder(bool border) { Restyle(mDisplayBorder, border); }

void UI_ColorManagedImage::SetDisplayInset(bool inset) { Restyle(mDisplayInset, inset); }

void UI_ColorManagedImage::SetValue(paint::AbstractImagePtr image) {
  if (IsValueUnknown()) {
    SetValueKnown();
  } else if (image == mValue) {
    return;
  }
  mValue = std::move(image);
  UI_Invalidate();
}

void UI_ColorManagedImage::UI_Draw(paint::Painter* painter) const {
  paint::SurfaceInterface& surface = painter->GetSurface();
  const paint::SurfaceStateScope state(surface);
  RectF32 rect = UI_GetLocalRectF(/*inParent=*/false);
  if (mDisplayBorder) {
    // Black would vanish on a dark palette, which gives its outline instead.
    const bool light = !paint::IsDark(GetColor(ui::ColorID::kContentBackground));
    surface.StrokeRect(Outward(rect),
                       light ? paint::kBlack : qelui::controls::GetOutlineColor(*this));
    rect = Shrunk(rect);
    if (mDisplayInset) {
      surface.StrokeRect(Outward(rect), paint::kWhite);
      rect = Shrunk(rect);
    }
  }
  if (!mValue) {
    UI_StaticImage::UI_Draw(painter);
    return;
  }
  const RectF32 pixels = Outward(rect);
  paint::PaintColorManagedImage(painter, rect, UI_LocalToGlobalF(PointF32{pixels.x, pixels.y}),
                                *mValue);
}

bool UI_ColorManagedImage::UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) {
  if (event.button == ui::MouseButton::kPrimary) {
    if (event.action == ui::PointerAction::kPress) SetDownState(true);
    if (event.action == ui::PointerAction::kRelease) SetDownState(false);
  }
  return UI_StaticImage::UI_DoMouseEvent(target, event);
}

}  // namespace qelvesklumo::controls
