/*
 * Frames the plot area with two grey ramps and stands in for it towards the outside. The
 * constructor makes the plot area as a child and listens to it; its changes are sent again with
 * the frame as their source, and keys aimed at the frame are offered to it first. UI_SizeChanged
 * and UI_Draw each work out a square from the same area, so their sums must stay in step.
 */
#include <qelvesklumo/controls/UI_CurvePlot.h>

#include <qelcore/utility/RefCountedObject.h>
#include <qelui/paint/Painter.h>
#include <qelui/ui/KeyboardEvent.h>

#include <algorithm>

namespace qelvesklumo::controls {
namespace {

using qelui::paint::ColorRGBA;

constexpr ColorRGBA kRampBorder{0.5F, 0.5F, 0.5F, 1};

// A strip from black to white between `dark` and `light`, with a grey border.
void DrawRamp(qelui::paint::SurfaceInterface& surface, const qelui::RectF32& strip,
              qelui::PointF32 dark, qelui::PointF32 light) {
  qelui::paint::PathP path;
  path.AddRect(strip);
  surface.Fill(path, {qelui::paint::kBlack, {{dark, light, qelui::paint::kWhite}}});
  surface.StrokeRect(strip, kRampBorder);
}

}  // namespace

UI_CurvePlot::UI_CurvePlot() {
  const auto core = qelcore::utility::MakeRef<UI_CurvePlotCore>();
  mCore = core.get();
  core->UI_Show(true);
  ChildPushBack(core);
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kChart);
  SetWantsKeyboardFocus(true);
  // The function holds `this`, so the connection must end no later than the frame does.
  mPassingOn = core->NotifyWhenChangedInteractively(
      [this](const qelui::controls::UI_InteractiveControlChangedMessage& message) {
        PassOn(message);
      });
}

void UI_CurvePlot::PassOn(const qelui::controls::UI_InteractiveControlChangedMessage& message) {
  SendInteractiveChange({*this, message.GetChangeMessage(), message.GetModKeys()});
}

UI_CurvePlot::~UI_CurvePlot() = default;

void UI_CurvePlot::SetFrame(const qelui::RectF32& frame) {
  // A negative corner moves the frame rather than cropping it: an x of -5 with a width of 100
  // gives 0 and 100.
  UI_SetLocalRectF({std::max(frame.x, 0.0F), std::max(frame.y, 0.0F), frame.width, frame.height});
}

qelui::PointF32 UI_CurvePlot::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  // Less the ramp of 5 and 1 more, 261 leaves a plot area 255 wide, at which one level is one
  // unit.
  return {261, 261};
}

void UI_CurvePlot::UI_SizeChanged(const qelui::RectF32& area) {
  const float side = std::max(std::min(area.width, area.height) - kRampWidth - 1, 0.0F);
  mCore->UI_SetLocalRectF({kRampWidth, 0, side, side});
}

void UI_CurvePlot::UI_Draw(qelui::paint::Painter* painter) const {
  UI_InteractiveControlView::UI_Draw(painter);
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  // One more than the plot area's side: at 200 by 150 it is 145, so the bottom ramp runs from y
  // 145 to 150, below a plot area of 144.
  const float side = std::min(area.width, area.height) - kRampWidth;
  if (side <= 0) return;
  qelui::paint::SurfaceInterface& surface = painter->GetSurface();
  const qelui::paint::SurfaceStateScope saved(surface);
  DrawRamp(surface, {0, 0, kRampWidth, side}, {0, side}, {0, 0});
  DrawRamp(surface, {kRampWidth, side, side, kRampWidth}, {kRampWidth, 0}, {kRampWidth + side, 0});
}

// A press anywhere on the plot brings the focus here, and goes on to the plot area.
bool UI_CurvePlot::UI_DoMouseEvent(qelui::ui::UI_Node*, const qelui::ui::MouseEvent& event) {
  if (event.IsPrimaryPress() && !IsDisabled()) UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
  return false;
}

bool UI_CurvePlot::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                      const qelui::ui::KeyboardEvent& event) {
  // Keys that the plot area does not use go on to the base class.
  if (target == this && event.IsKeyDown() && mCore->DoKey(event)) return true;
  return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
}

}  // namespace qelvesklumo::controls
