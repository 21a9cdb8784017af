#pragma once

#include <qelui/controls/UI_Popup.h>

namespace qelui::controls {

// A popup that is nothing but its arrow, for beside a control that shows the value.
class UI_PopupButton : public UI_Popup {
 public:
  static constexpr int kWidth = 11;

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* = nullptr) const override {
    return {kWidth, GetStandardHeight()};
  }

 protected:
  float GetArrowWidth() const override { return UI_GetLocalRectF(/*inParent=*/false).width; }
  void DrawContent(paint::Painter&, const paint::ColorRGBA&) const override {}
};

}  // namespace qelui::controls
