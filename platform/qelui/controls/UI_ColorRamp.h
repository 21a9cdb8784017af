#pragma once

#include <qelui/controls/UI_Slider.h>
#include <qelui/paint/Visual.h>

#include <cstdint>
#include <optional>

namespace qelui::controls {

// A slider whose track is a strip of colours, made by the colour management from a picture, with
// a pointed thumb beside it that points at the strip: below a horizontal ramp, which points up,
// and left of a vertical one, which points right. It is operated as any slider.
class UI_ColorRamp : public UI_Slider {
 public:
  explicit UI_ColorRamp(SliderDirection direction = SliderDirection::kPointsUp);

  // The picture of the strip, stretched along the thumb's travel. Without one the strip is empty.
  void UpdateGradient(paint::AbstractImagePtr gradient);
  paint::AbstractImagePtr GetGradient() const { return mGradient; }

  // The strip's thickness, 5 at first. The ramp is 8 thicker for the thumb.
  void SetThickness(float thickness);
  float GetThickness() const { return mThickness; }

  // The thumb's fill as 0xRRGGBB, which is opaque; by default that of a button.
  void SetThumbColor(std::uint32_t rgb);

  // A ramp has no label of its own: its tooltip also names it to screen readers.
  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = ui::kDefaultToolTipWidth) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  float GetThumbLength() const override;

 private:
  // The strip, between the centres of the thumb at either end, and the thumb's band beside it.
  RectF32 GetStripRect() const;
  void DrawThumb(paint::Painter& painter) const;

  paint::AbstractImagePtr mGradient;
  float mThickness = 5;
  std::optional<std::uint32_t> mThumbColor;
};

using UI_ColorRampSharedPtr = boost::intrusive_ptr<UI_ColorRamp>;

}  // namespace qelui::controls
