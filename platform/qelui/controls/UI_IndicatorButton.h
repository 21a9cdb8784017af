#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_TitledButton.h>

class QStyleOptionButton;

namespace qelui::controls {

// The base of check boxes and radio buttons: an indicator of the value, with the text to its right.
// A frame that is too low for the text does not cut it off.
class QELVESKLUMO_API UI_IndicatorButton : public UI_TitledButton {
 public:
  // The room for the focus ring on each side of the text.
  static constexpr float kTextMargin = 2;

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  explicit UI_IndicatorButton(qt::PeerFactory makePeer);

  // The side of the square room for a box or a circle.
  static float GetIndicatorSide(SizeVariation size);

  // The room for the indicator, which is drawn slightly smaller.
  virtual PointF32 GetIndicatorRoom() const;
  // `option` has the indicator's rectangle and the button's state.
  virtual void DrawIndicator(const QStyleOptionButton& option, paint::Painter& painter) const = 0;

  // See NeedsOwnOutline.
  bool NeedsIndicatorOutline() const;
  paint::ColorRGBA GetIndicatorOutlineColor() const;

  void PlacePeer(const RectI32& geometry) override;
};

}  // namespace qelui::controls
