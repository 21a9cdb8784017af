#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/ui/Connection.h>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstdint>
#include <string>

namespace qelui::controls {
class UI_StaticText;
class UI_TextButton;
}  // namespace qelui::controls

namespace qelui::ui {
struct LayoutExtents;
}

namespace qelvesklumo::controls {

class UI_PreviewPreview;

// How the user looks at a preview: what a host needs to render it.
struct PreviewState {
  // The preview's frame, truncated; a negative side counts as 0.
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool dragging = false;
  // From 1/256 to 256.
  double zoom = 1;
  // How far the pointer moved in the last step of a pan, in whole pixels; 0 outside a pan.
  qelui::PointI32 delta;
  // The keys held at that step; none outside a pan.
  qelui::utility::ModKeys modifiers;
  // The drawing area's node identifier, under which async_blit finds it.
  std::string identifier;
};

// A picture that the host renders: a drawing area whose pixels the host delivers through
// async_blit, and under it a row with "-", the zoom and "+". The preview renders nothing itself
// and keeps no coordinates of the picture; it reports each change of its state as an interactive
// change, for the host to render anew: a new frame (also when set by the program), each step of a
// pan, and each zoom.
//
// The user pans by dragging the picture with the primary button, or with the arrow keys while the
// area has the focus (Shift for longer steps); a drag and a key report the pointer's movement, so
// that the host adds the steps up. The wheel, the buttons and the keys + and - zoom by powers of
// two.
class UI_Preview : public qelui::controls::UI_InteractiveControlView {
 public:
  static constexpr float kButtonRowHeight = 25;
  static constexpr float kMinimumWidth = 250;
  static constexpr float kMinimumHeight = 275;
  // The pan step of an arrow key, in pixels, and with Shift.
  static constexpr int kKeyPanStep = 10;
  static constexpr int kLongKeyPanStep = 100;

  UI_Preview();
  ~UI_Preview() override;

  const PreviewState& GetPreviewState() const { return mState; }
  UI_PreviewPreview& GetDrawingArea() const { return *mPreview; }
  const qelui::controls::UI_StaticText& GetZoomText() const { return *mZoomText; }
  qelui::controls::UI_TextButton& GetZoomInButton() const { return *mZoomIn; }
  qelui::controls::UI_TextButton& GetZoomOutButton() const { return *mZoomOut; }

  // The present frame, rounded up, but at least 250 x 275. Changes nothing else of `extents`.
  void Measure(qelui::ui::LayoutExtents& extents) const;

  // Hands `value` to the colour management, with the drawing area's place on the screen, as a
  // request for pixels; it is sent again whenever the area is drawn for another reason than a
  // delivery. The preview keeps a copy.
  void SetBlitCallback(const tamrel::any_regular_t& value);

  // Multiplies the zoom by 2 to the power of `steps`, within 1/256 and 256, and reports that with
  // `modKeys`. A step that is not a number changes nothing but is still reported.
  void ZoomBy(double steps, qelui::utility::ModKeys modKeys);

  // Lays out the children, and reports the new size.
  void UI_SetLocalRectF(const qelui::RectF32& frame) override;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;
  // The drawing area and the two buttons take the focus, or none of them does; the preview gives
  // it to the area.
  void SetWantsKeyboardFocus(bool wantsFocus) override;
  bool UI_WantsKeyboardFocus() const override;
  bool UI_GainKeyboardFocus(qelui::ui::FocusReason reason) override;

 private:
  class PreviewPanCapture;
  friend class UI_PreviewPreview;

  // A press on the drawing area begins a pan.
  void BeginPan(const qelui::ui::MouseEvent& press);
  // One whole pan by keys.
  void PanBy(qelui::PointI32 delta, qelui::utility::ModKeys modKeys);
  // Ends a pan by pointer or keys: the state has no more movement, and the edit is reported.
  void EndPan(bool cancelled);
  void OnZoomIn(const qelui::controls::UI_ControlMessage& message);
  void OnZoomOut(const qelui::controls::UI_ControlMessage& message);
  void ShowZoom();
  void ReportChange(qelui::utility::ModKeys modKeys);

  PreviewState mState;
  boost::intrusive_ptr<UI_PreviewPreview> mPreview;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mZoomText;
  boost::intrusive_ptr<qelui::controls::UI_TextButton> mZoomIn;
  boost::intrusive_ptr<qelui::controls::UI_TextButton> mZoomOut;
  qelui::ui::ScopedConnection mZoomInConnection;
  qelui::ui::ScopedConnection mZoomOutConnection;
};

using UI_PreviewSharedPtr = boost::intrusive_ptr<UI_Preview>;

}  // namespace qelvesklumo::controls
