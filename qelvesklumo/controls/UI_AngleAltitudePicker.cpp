#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>

#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/paint/Surface.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/UI_NodeManager.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace qelvesklumo::controls {
namespace {

using namespace qelui;

constexpr double kMaxAltitude = 90;
constexpr float kMinMarkerArm = 4;

// The largest side that the dial is drawn for; a larger one is drawn at this size.
constexpr float kMaxSide = 1 << 20;

// The side of a pixel-centred drawing: an even length loses a pixel. A length below 1, or none at
// all, counts as 1.
float OddSide(float length) {
  const auto pixels = static_cast<unsigned>(std::clamp(length, 1.0F, kMaxSide));
  return static_cast<float>(pixels - 1 + pixels % 2);
}

bool IsShiftAlone(utility::ModKeys modKeys) {
  return modKeys == utility::ModKeys(utility::kShiftKey);
}

}  // namespace

class UI_AngleAltitudePicker::AngleAltitudePickerCapture final
    : public ui::InputCaptureOf<UI_AngleAltitudePicker> {
 public:
  using InputCaptureOf::InputCaptureOf;

 private:
  void OnBegin() override { GetControl().BeginInteractiveChange(); }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    UI_AngleAltitudePicker& picker = GetControl();
    if (event.IsAction(ui::PointerAction::kMove)) {
      picker.UpdateFromPoint(event.position, event.modKeys);
      picker.ContinueInteractiveChange(event.modKeys);
      return true;
    }
    if (event.IsAction(ui::PointerAction::kWheel) && event.wheelDelta != 0) {
      picker.StepAngle(event.modKeys, event.wheelDelta);
      return true;
    }
    return false;
  }

  // A cancelled drag leaves the needle where it was last put.
  void OnEnd() override {
    if (!IsCancelled()) GetControl().FinishEdit();
  }
};

UI_AngleAltitudePicker::UI_AngleAltitudePicker() {
  UI_SetAccessibleRole(ui::AccessibleRole::kDial);
  SetWantsKeyboardFocus(true);
}

void UI_AngleAltitudePicker::SetAngle(double angle) { Restyle(mAngle, angle); }
void UI_AngleAltitudePicker::SetAltitude(double altitude) { Restyle(mAltitude, altitude); }
void UI_AngleAltitudePicker::SetRangeMedian(int median) { Restyle(mRangeMedian, median); }
void UI_AngleAltitudePicker::SetRangeMedianLocation(int location) {
  Restyle(mRangeMedianLocation, location);
}
void UI_AngleAltitudePicker::SetRotationDirection(int direction) {
  Restyle(mRotationDirection, direction);
}
void UI_AngleAltitudePicker::SetSymmetric(bool symmetric) { Restyle(mSymmetric, symmetric); }
void UI_AngleAltitudePicker::SetAltitudeEnabled(bool enabled) {
  Restyle(mAltitudeEnabled, enabled);
}

// Only the width sets the radius; the height only places the centre, on the middle of a pixel.
UI_AngleAltitudePicker::DialGeometry UI_AngleAltitudePicker::GetDialGeometry() const {
  const auto [width, height] = UI_GetLocalRectF(/*inParent=*/false).Size();
  const float side = OddSide(width);
  return {{side / 2, OddSide(height) / 2}, side * 7 / 16};
}

double UI_AngleAltitudePicker::GetHalfRange() const {
  return mSymmetric && !mAltitudeEnabled ? 90 : 180;
}

double UI_AngleAltitudePicker::Wrap(double angle) const {
  if (!std::isfinite(angle)) return mRangeMedian;
  const double period = 2 * GetHalfRange();
  const double start = mRangeMedian - GetHalfRange();
  double offset = std::fmod(angle - start, period);
  if (offset < 0) offset += period;
  if (offset >= period) offset = 0;
  return start + offset;
}

void UI_AngleAltitudePicker::UpdateFromPoint(PointF32 point, utility::ModKeys modKeys) {
  const auto [centre, radius] = GetDialGeometry();
  // A pointer position counts as the middle of its pixel.
  const float dx = (point.x - centre.x) + 0.5F;
  const float dy = (point.y - centre.y) + 0.5F;

  // Degrees counter-clockwise from the right, turned so that the median points to its location.
  double angle = static_cast<double>(std::atan2(-dy, dx) * 180.0F) / std::numbers::pi;
  angle -= 90.0 * mRangeMedianLocation;
  if (mRotationDirection == 0) angle = 360 - angle;
  angle -= 180.0 - mRangeMedian;
  if (IsShiftAlone(modKeys)) {
    angle = std::floor((angle + mSnapStep / 2.0) / mSnapStep) * mSnapStep;
  }
  SetAngle(Wrap(angle));

  // From 90 at the centre down to 0 at the rim, and beyond it.
  const double rim = radius - 1;
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  SetAltitude(rim > 0 ? (1 - std::min(distance / rim, 1.0)) * kMaxAltitude : 0);
}

// A unit is a degree; with Shift alone, the first goes to the next multiple of the snap step and
// each further one a whole step.
void UI_AngleAltitudePicker::StepAngle(utility::ModKeys modKeys, float delta) {
  if (std::abs(delta) <= FLT_EPSILON) return;
  double angle = mAngle + delta;
  if (IsShiftAlone(modKeys)) {
    const double step = mSnapStep;
    const double steps = mAngle / step;
    angle = delta > 0 ? (std::floor(steps) + 1) * step + (delta - 1) * static_cast<float>(step)
                      : (std::ceil(steps) - 1) * step + (delta + 1) * static_cast<float>(step);
  }
  SetAngle(Wrap(angle));
}

void UI_AngleAltitudePicker::StepAltitude(double delta) {
  const double altitude = std::isfinite(mAltitude) ? mAltitude : 0;
  SetAltitude(std::clamp(altitude + delta, 0.0, kMaxAltitude));
}

UI_AngleAltitudePicker::Reading UI_AngleAltitudePicker::GetAccessibleReading() const {
  return {mAngle, mRangeMedian - GetHalfRange(), mRangeMedian + GetHalfRange(), 1};
}

void UI_AngleAltitudePicker::SetAccessibleValue(double value) {
  EditAtOnce({}, [&] { SetAngle(Wrap(value)); });
}

bool UI_AngleAltitudePicker::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);

  if (event.IsPrimaryPress()) {
    UI_GainKeyboardFocus(ui::FocusReason::kClick);
    UpdateFromPoint(event.position, event.modKeys);
    ui::UI_NodeManager::Get().BeginInputCapture(
        qelcore::utility::MakeRef<AngleAltitudePickerCapture>(*this, event));
    return true;
  }
  if (event.IsAction(ui::PointerAction::kWheel) && event.wheelDelta != 0) {
    StepAngle(event.modKeys, event.wheelDelta);
    ContinueInteractiveChange(event.modKeys);
    return true;
  }
  return UI_InteractiveControlView::UI_DoMouseEvent(target, event);
}

bool UI_AngleAltitudePicker::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (target != this || !event.IsKeyDown() || IsDisabled()) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }

  const bool upDownForAltitude = mAltitudeEnabled && (event.code == kUp || event.code == kDown);
  const double altitudeStep = IsShiftAlone(event.modKeys) ? mSnapStep : 1;
  switch (event.code) {
    case kRight:
    case kUp:
      EditAtOnce(event.modKeys, [&] {
        upDownForAltitude ? StepAltitude(altitudeStep) : StepAngle(event.modKeys, 1);
      });
      return true;
    case kLeft:
    case kDown:
      EditAtOnce(event.modKeys, [&] {
        upDownForAltitude ? StepAltitude(-altitudeStep) : StepAngle(event.modKeys, -1);
      });
      return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

void UI_AngleAltitudePicker::UI_Draw(paint::Painter* painter) const {
  using paint::PathP;
  using paint::PenP;
  using ui::ColorID;
  using Skin = skins::core::SkinInterface<UI_AngleAltitudePicker>;
  const Skin* skin = UI_GetCurrentSkinSet().GetSkin<UI_AngleAltitudePicker>();
  const paint::ColorRGBA line =
      skin ? skin->GetColor(Skin::kLine, *this)
           : GetColor(IsDisabled() ? ColorID::kPlainLineDisabled : ColorID::kPlainLine);
  const paint::ColorRGBA face =
      skin ? skin->GetColor(Skin::kFace, *this) : GetColor(ColorID::kPlainFaceTop);
  const paint::ColorRGBA faceBottom =
      skin ? skin->GetColor(Skin::kFaceBottom, *this) : GetColor(ColorID::kPlainFaceBottom);

  paint::SurfaceInterface& surface = painter->GetSurface();
  const paint::SurfaceStateScope state(surface);

  const auto [centre, radius] = GetDialGeometry();
  const float needleLength = mAltitudeEnabled ? radius - 1 : radius;

  // An angle that cannot be drawn is shown as the median.
  double turn = (std::isfinite(mAngle) ? mAngle : mRangeMedian) + (180.0 - mRangeMedian);
  if (mRotationDirection == 0) turn = 360 - turn;
  turn += 90.0 * mRangeMedianLocation;
  const double theta = turn * std::numbers::pi / 180;
  const PointF32 needle{static_cast<float>(needleLength * std::cos(theta)),
                        static_cast<float>(-needleLength * std::sin(theta))};
  const auto along = [&](float share) {
    return PointF32{centre.x + share * needle.x, centre.y + share * needle.y};
  };

  surface.Stroke(PathP().AddCircle(centre, radius), PenP{line});
  surface.Fill(PathP().AddCircle(centre, radius), paint::BrushP{face});
  {
    const paint::SurfaceStateScope clip(surface);
    const PathP inner = PathP().AddCircle(centre, radius - 2);
    surface.ClipTo(inner);
    surface.Fill(inner, {face, paint::BrushP::Gradient{{centre.x, centre.y - radius},
                                                       {centre.x, centre.y + radius},
                                                       faceBottom}});
  }
  surface.FillRect({centre.x - 1.5F, centre.y - 1.5F, 3, 3}, line);

  if (mAltitudeEnabled) {
    const double altitude = std::isfinite(mAltitude) ? mAltitude : 0;
    // The marker sits on a pixel's centre, so that its one-pixel lines are sharp, and its arms
    // reach past the white square around it however small the dial is.
    const PointF32 exact =
        along(static_cast<float>(std::clamp(1 - altitude / kMaxAltitude, 0.0, 1.0)));
    const PointF32 marker{std::floor(exact.x) + 0.5F, std::floor(exact.y) + 0.5F};
    const float arm = std::max(std::floor(radius / 9 + 0.5F), kMinMarkerArm);
    surface.Stroke(PathP()
                       .MoveTo({marker.x - arm, marker.y})
                       .LineTo({marker.x + arm, marker.y})
                       .MoveTo({marker.x, marker.y - arm})
                       .LineTo({marker.x, marker.y + arm}),
                   PenP{line});
    surface.Stroke(PathP().AddRect({marker.x - 1, marker.y - 1, 2, 2}), PenP{paint::kWhite});
  } else {
    surface.Stroke(PathP().MoveTo(along(1)).LineTo(mSymmetric ? along(-1) : centre), PenP{line});
  }

  if (ShouldDrawFocus()) {
    surface.Stroke(PathP().AddCircle(centre, radius + 2), PenP{GetColor(ColorID::kSelection), 2});
  }
}

}  // namespace qelvesklumo::controls
