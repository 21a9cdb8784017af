#pragma once

#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// Shows a brush tip: its angle in degrees, its roundness in percent and its diameter in pixels.
// With the variation shown, a row of tips shows how much each of them varies, in percent: the angle
// by up to half a turn, the diameter and the roundness down to nothing. Values that cannot be drawn
// are drawn as the nearest that can; a tip never outgrows the control. It takes no input.
class UI_BrushShapePreview : public UI_ControlView {
 public:
  UI_BrushShapePreview(double angle, double roundness, double diameter, double diameterVariation,
                       double angleVariation, double roundnessVariation, bool showVariation);

  void SetAngle(double angle) { Restyle(mAngle, angle); }
  void SetRoundness(double roundness) { Restyle(mRoundness, roundness); }
  void SetDiameter(double diameter) { Restyle(mDiameter, diameter); }
  void SetDiameterVariation(double variation) { Restyle(mDiameterVariation, variation); }
  void SetAngleVariation(double variation) { Restyle(mAngleVariation, variation); }
  void SetRoundnessVariation(double variation) { Restyle(mRoundnessVariation, variation); }
  void SetShowVariation(bool show) { Restyle(mShowVariation, show); }
  void SetShowBorder(bool show) { Restyle(mShowBorder, show); }

  double GetAngle() const { return mAngle; }
  double GetRoundness() const { return mRoundness; }
  double GetDiameter() const { return mDiameter; }
  double GetDiameterVariation() const { return mDiameterVariation; }
  double GetAngleVariation() const { return mAngleVariation; }
  double GetRoundnessVariation() const { return mRoundnessVariation; }
  bool GetShowVariation() const { return mShowVariation; }
  bool GetShowBorder() const { return mShowBorder; }

  // One tip as it is drawn: its middle, its long and short diameters and its angle.
  struct Tip {
    PointF32 centre;
    float width;
    float height;
    float angle;
  };
  std::vector<Tip> GetTips() const;

  void UI_Draw(paint::Painter* painter) const override;

 private:
  double mAngle;
  double mRoundness;
  double mDiameter;
  double mDiameterVariation;
  double mAngleVariation;
  double mRoundnessVariation;
  bool mShowVariation;
  bool mShowBorder = true;
};

using UI_BrushShapePreviewSharedPtr = boost::intrusive_ptr<UI_BrushShapePreview>;

}  // namespace qelui::controls
