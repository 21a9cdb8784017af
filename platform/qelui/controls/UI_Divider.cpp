#include <qelui/controls/UI_Divider.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

#include <cmath>

namespace qelui::controls {

UI_Divider::UI_Divider() { UI_SetAccessibleRole(ui::AccessibleRole::kSeparator); }

void UI_Divider::SetVertical(bool vertical) { Restyle(mVertical, vertical); }

void UI_Divider::SetDialogMode(bool dialogMode) { Restyle(mDialogMode, dialogMode); }

void UI_Divider::UI_Draw(paint::Painter* painter) const {
  const float thickness = GetDesiredSizeVariation() == SizeVariation::kMedium ? 2 : 1;
  const auto [width, height] = UI_GetLocalRectF(/*inParent=*/false).Size();
  const RectF32 line = mVertical
                           ? RectF32{std::floor((width - thickness) / 2), 0, thickness, height}
                           : RectF32{0, std::floor((height - thickness) / 2), width, thickness};
  painter->GetSurface().FillRect(
      line, mDialogMode ? GetOutlineColor(*this) : GetColor(ui::ColorID::kBorder));
}

}  // namespace qelui::controls
