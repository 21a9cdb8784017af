/*
 * Turns drags, arrow keys, wheel turns and button clicks into changes of one PreviewState, and
 * reports them as interactive changes that a host can answer by rendering anew. The state is
 * written before a step is reported, so that listeners read the new values. Zooming and resizing
 * go through ReportChange as one complete change; a pan begins, reports its steps and ends in
 * EndPan, whether a pointer capture or an arrow key drives it. ReportChange, PanBy and EndPan
 * retain the preview, since a listener may release it.
 */
#include <qelvesklumo/controls/UI_Preview.h>

#include <qelcore/string/Strings.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace qelvesklumo::controls {
namespace {

using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::PointI32;
using qelui::utility::ModKeys;

constexpr double kMaximumZoom = 256;
constexpr double kMinimumZoom = 1.0 / 256;
constexpr float kButtonSide = 20;
constexpr float kButtonInset = 70;
constexpr float kZoomTextWidth = 100;

// Drops the fraction and raises negative lengths to 0: 299.7 gives 299, and -12 gives 0.
std::int32_t ToSide(float length) { return std::max(tamrel::to_integer<std::int32_t>(length), 0); }

// "100%", "0.390625%", "25600%": six significant digits at most.
qelcore::UTF16String FormatZoom(double zoom) {
  std::ostringstream text;
  // The classic locale keeps the decimal point and adds no digit grouping, whatever the global
  // locale is.
  text.imbue(std::locale::classic());
  text << zoom * 100 << '%';
  return qelcore::string::UTF8to16(text.str());
}

boost::intrusive_ptr<qelui::controls::UI_TextButton> MakeZoomButton(std::u16string_view text) {
  auto button = MakeRef<qelui::controls::UI_TextButton>();
  button->SetText(qelcore::UTF16String(text));
  button->UI_Show(true);
  return button;
}

}  // namespace

// One drag of the picture. Each step reports how far the pointer has gone since the step before,
// and a change of the keys held is a step too.
class UI_Preview::PreviewPanCapture final : public qelui::ui::InputCaptureOf<UI_Preview> {
 public:
  PreviewPanCapture(UI_Preview& preview, const qelui::ui::MouseEvent& press)
      : InputCaptureOf(preview, press),
        mLastPosition(preview.UI_GlobalToLocalF(press.globalPosition)) {}

 private:
  void OnBegin() override {
    UI_Preview& preview = GetControl();
    preview.mState.dragging = true;
    preview.BeginInteractiveChange();
  }

  bool OnPointerEvent(const qelui::ui::PointerEvent& event) override {
    UI_Preview& preview = GetControl();
    PreviewState& state = preview.mState;
    // Pointer events other than moves count only when the held keys differ from those of the last
    // step. Pressing Shift with the pointer at rest thus reports a delta of (0, 0) with the new
    // keys, while a release with unchanged keys is not a step.
    if (!event.IsAction(qelui::ui::PointerAction::kMove) && event.modKeys == state.modifiers) {
      return false;
    }
    // A pointer that goes from (40, 30) to (47, 26) and on to (50, 26) reports (7, -4) and then
    // (3, 0).
    state.delta = {tamrel::to_integer<std::int32_t>(event.position.x - mLastPosition.x),
                   tamrel::to_integer<std::int32_t>(event.position.y - mLastPosition.y)};
    state.modifiers = event.modKeys;
    mLastPosition = event.position;
    preview.ContinueInteractiveChange(event.modKeys);
    return true;
  }

  void OnEnd() override { GetControl().EndPan(IsCancelled()); }

  PointF32 mLastPosition;
};

// The drawing area's constructor writes its identifier into mState, so mState must stay declared
// before mPreview.
UI_Preview::UI_Preview()
    : mPreview(MakeRef<UI_PreviewPreview>(*this)),
      mZoomText(MakeRef<qelui::controls::UI_StaticText>()),
      mZoomIn(MakeZoomButton(u"+")),
      mZoomOut(MakeZoomButton(u"-")) {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kGrouping);
  mPreview->UI_Show(true);
  mZoomText->SetAlignment(qelui::controls::ControlAlignment::kCenter);
  mZoomText->SetVerticallyCentered(true);
  mZoomText->UI_Show(true);
  ShowZoom();
  mZoomInConnection =
      mZoomIn->NotifyWhenChanged([this](const auto& message) { OnZoomIn(message); });
  mZoomOutConnection =
      mZoomOut->NotifyWhenChanged([this](const auto& message) { OnZoomOut(message); });
  ChildPushBack(mPreview);
  ChildPushBack(mZoomText);
  ChildPushBack(mZoomIn);
  ChildPushBack(mZoomOut);
}

// Another holder may keep the drawing area alive for longer; without its owner it ignores the
// mouse.
UI_Preview::~UI_Preview() { mPreview->DetachOwner(); }

// The size asked for follows the present one: a preview of 300.2 x 200 asks for 301 x 275, and
// none asks for less than it has.
qelui::PointF32 UI_Preview::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  const auto atLeast = [](float length, float least) {
    return std::max(static_cast<float>(qelcore::geom::ToPixels(std::ceil(length))), least);
  };
  return {atLeast(area.width, kMinimumWidth), atLeast(area.height, kMinimumHeight)};
}

void UI_Preview::Measure(qelui::ui::LayoutExtents& extents) const {
  const PointF32 size = UI_GetPreferredSize();
  extents.horizontal.length = static_cast<std::int32_t>(size.x);
  extents.vertical.length = static_cast<std::int32_t>(size.y);
}

void UI_Preview::SetBlitCallback(const tamrel::any_regular_t& value) {
  mPreview->SetBlitData(value);
}

void UI_Preview::UI_SetLocalRectF(const qelui::RectF32& frame) {
  UI_InteractiveControlView::UI_SetLocalRectF(frame);
  mState.width = ToSide(frame.width);
  mState.height = ToSide(frame.height);

  // In a frame of 300 x 275 the picture gets 300 x 250 and the buttons start at 255, so they end
  // at the frame's lower edge; "-" spans 70 to 90, the text 100 to 200 and "+" 210 to 230. A frame
  // lower than the button row leaves the picture a height of 0.
  const float width = std::max(frame.width, 0.0F);
  const float areaHeight = std::max(frame.height - kButtonRowHeight, 0.0F);
  const float row = areaHeight + 5;
  mPreview->UI_SetLocalRectF({0, 0, width, areaHeight});
  mZoomOut->UI_SetLocalRectF({kButtonInset, row, kButtonSide, kButtonSide});
  mZoomIn->UI_SetLocalRectF({width - kButtonInset - kButtonSide, row, kButtonSide, kButtonSide});
  mZoomText->UI_SetLocalRectF({(width - kZoomTextWidth) / 2, row, kZoomTextWidth, kButtonSide});
  ReportChange({});
}

void UI_Preview::ZoomBy(double steps, ModKeys modKeys) {
  const double zoom = mState.zoom * std::exp2(steps);
  // Ten steps up from 1 give 256 rather than 1024, and an infinite result is clamped in the same
  // way. NaN would pass through clamp and spoil every later zoom, so it is kept out.
  if (!std::isnan(zoom)) mState.zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
  ShowZoom();
  ReportChange(modKeys);
}

void UI_Preview::OnZoomIn(const qelui::controls::UI_ControlMessage& message) {
  ZoomBy(1, message.GetModKeys());
}

void UI_Preview::OnZoomOut(const qelui::controls::UI_ControlMessage& message) {
  ZoomBy(-1, message.GetModKeys());
}

void UI_Preview::ShowZoom() {
  const qelcore::UTF16String text = FormatZoom(mState.zoom);
  mZoomText->SetValue(text);
  mPreview->UI_SetAccessibleName(text);
}

void UI_Preview::ReportChange(ModKeys modKeys) {
  const auto self = UI_Retain();
  BeginInteractiveChange();
  ContinueInteractiveChange(modKeys);
  FinishInteractiveChange();
}

void UI_Preview::BeginPan(const qelui::ui::MouseEvent& press) {
  qelui::ui::UI_NodeManager::Get().BeginInputCapture(MakeRef<PreviewPanCapture>(*this, press));
}

void UI_Preview::EndPan(bool cancelled) {
  const auto self = UI_Retain();
  mState.dragging = false;
  // Cleared before the end is reported: a host that adds up the steps would otherwise count the
  // last one twice.
  mState.delta = {};
  mState.modifiers = {};
  if (cancelled) {
    // A cancelled pan sends one more step, with dragging off and no movement, before the change is
    // cancelled.
    ContinueInteractiveChange({});
    CancelInteractiveChange();
  } else {
    FinishEdit();
  }
}

void UI_Preview::PanBy(PointI32 delta, ModKeys modKeys) {
  const auto self = UI_Retain();
  mState.dragging = true;
  BeginInteractiveChange();
  mState.delta = delta;
  mState.modifiers = modKeys;
  ContinueInteractiveChange(modKeys);
  EndPan(/*cancelled=*/false);
}

void UI_Preview::SetWantsKeyboardFocus(bool wantsFocus) {
  mPreview->SetWantsKeyboardFocus(wantsFocus);
  mZoomIn->SetWantsKeyboardFocus(wantsFocus);
  mZoomOut->SetWantsKeyboardFocus(wantsFocus);
}

bool UI_Preview::UI_WantsKeyboardFocus() const { return mPreview->UI_WantsKeyboardFocus(); }

bool UI_Preview::UI_GainKeyboardFocus(qelui::ui::FocusReason reason) {
  return !IsDisabled() && mPreview->UI_GainKeyboardFocus(reason);
}

bool UI_Preview::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                    const qelui::ui::KeyboardEvent& event) {
  // Keys that go to the zoom buttons are left to the base class, so an arrow key there does not
  // pan.
  if ((target != this && target != mPreview.get()) || IsDisabled() || !event.IsKeyDown()) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  using enum qelui::ui::KeyboardCode;
  const int step = event.modKeys.Test(qelui::utility::kShiftKey) ? kLongKeyPanStep : kKeyPanStep;
  switch (event.code) {
    case kLeft: PanBy({-step, 0}, event.modKeys); return true;
    case kRight: PanBy({step, 0}, event.modKeys); return true;
    case kUp: PanBy({0, -step}, event.modKeys); return true;
    case kDown: PanBy({0, step}, event.modKeys); return true;
    default: break;
  }
  switch (event.character) {
    case u'+':
    // On many keyboards = shares a key with +, so zooming in needs no Shift.
    case u'=': ZoomBy(1, event.modKeys); return true;
    case u'-': ZoomBy(-1, event.modKeys); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

}  // namespace qelvesklumo::controls
