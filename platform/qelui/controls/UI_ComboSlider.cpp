/*
 * Joins a number field, an arrow and a popup slider into one control with one value. The field
 * holds that value; the slider is brought in line with it when the field changes or the popup
 * opens, and its moves are written back to the field. OpenSlider remembers the value and begins an
 * interactive edit, SliderMoved continues it, and CloseSlider finishes or cancels it. The popup
 * window is made at the first opening and then only hidden and shown again, while the slider
 * itself is owned by the control throughout.
 */
#include <qelui/controls/UI_ComboSlider.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_PopupButton.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelui/ui/OS_PopupWindow.h>
#include <qelui/utility/MonitorInfo.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;
using qelcore::geom::RoundToPixels;
using ui::KeyboardCode;

constexpr int kMostDigits = 10'000;
constexpr float kWindowPadding = 8;
constexpr float kLabelGap = 2;

// The node's own rectangle in global coordinates, which lets the control, its arrow and the popup
// be compared with each other.
RectF32 GetGlobalFrame(const ui::UI_Node& node) {
  return node.UI_LocalToGlobalF(node.UI_GetLocalRectF(/*inParent=*/false));
}

// Below the control and right-aligned with it; above it where the monitor has no room below but
// has room above; and never past the monitor's left or right edge.
RectI32 PlaceBeside(const RectF32& control, PointF32 size) {
  const RectI32 anchor{RoundToPixels(control.x), RoundToPixels(control.y),
                       RoundToPixels(control.width), RoundToPixels(control.height)};
  const RectI32 monitor = utility::GetMonitorRectFromRect(anchor);
  RectI32 window{anchor.Right() - RoundToPixels(size.x), anchor.Bottom(), RoundToPixels(size.x),
                 RoundToPixels(size.y)};
  // On a monitor that ends at 1080, a control from 1036 to 1060 with a window 60 high would need
  // 1120, so the window goes to 1036 - 60 = 976. If neither side has room it stays below.
  if (window.Bottom() > monitor.Bottom() && anchor.y - window.height >= monitor.y) {
    window.y = anchor.y - window.height;
  }
  // The left edge is applied last, so a window wider than the monitor starts at its left edge.
  window.x = std::max(std::min(window.x, monitor.Right() - window.width), monitor.x);
  return window;
}

// A slider with a ramp from dark to light under its track.
class ColorRampSlider : public UI_Slider {
 public:
  using UI_Slider::UI_Slider;

  // The 8 added here for ramp and gap is what GetSliderArea takes off again, so the two must
  // change together.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier) const override {
    const PointF32 size = UI_Slider::UI_GetPreferredSize(supplier);
    return {size.x, size.y + kRampHeight + kRampGap};
  }

  void UI_Draw(paint::Painter* painter) const override {
    UI_Slider::UI_Draw(painter);
    const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
    const float thumb = GetThumbLength();
    // Inset by half a thumb at each end to match the travel of the thumb's centre: with a width of
    // 120 and a thumb of 10, the ramp runs from 5 to 115.
    const RectF32 ramp{thumb / 2, area.height - kRampHeight, area.width - thumb, kRampHeight};
    constexpr int kBands = 48;
    const float band = ramp.width / kBands;
    auto& surface = painter->GetSurface();
    for (int index = 0; index < kBands; ++index) {
      // Dividing by one less than the number of bands makes the first exactly black and the last,
      // 47 / 47, exactly white.
      const float shade = static_cast<float>(index) / (kBands - 1);
      // Each band is half a unit wider than its share, so that no seam shows between neighbours.
      surface.FillRect(
          {ramp.x + band * static_cast<float>(index), ramp.y, band + 0.5F, ramp.height},
          {shade, shade, shade, 1});
    }
    // Drawn after the bands, which would otherwise paint over it.
    surface.StrokeRect(ramp, GetColor(ui::ColorID::kPlainLine));
  }

 protected:
  RectF32 GetSliderArea() const override {
    RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
    // An area lower than the ramp and its gap leaves the slider a height of 0, not a negative one.
    area.height = std::max(area.height - kRampHeight - kRampGap, 0.0F);
    return area;
  }

 private:
  static constexpr float kRampHeight = 6;
  static constexpr float kRampGap = 2;
};

}  // namespace

// The arrow opens and closes the slider; it is a popup without entries.
class UI_ComboSlider::Arrow : public UI_PopupButton {
 public:
  explicit Arrow(UI_ComboSlider& owner) : mOwner(owner) {}

 protected:
  void DoPopupMenu() override {
    if (mOwner.IsSliderOpen()) {
      mOwner.CloseSlider(/*commit=*/true);
    } else {
      mOwner.OpenSlider();
    }
  }

 private:
  UI_ComboSlider& mOwner;
};

// The popup that holds the slider and its mini labels. A press, a wheel or a release outside it,
// and the loss of activation, close it as a commit; so does Return. Escape closes it as a cancel.
class UI_ComboSlider::Window : public ui::OS_PopupWindow {
 public:
  // The slider becomes a child of this window, though the owner keeps its own reference to it.
  explicit Window(UI_ComboSlider& owner)
      : OS_PopupWindow(owner.UI_GetDrawSupplier(), &owner), mOwner(owner) {
    UI_SetNodeID("UI_ComboSliderWindow");
    ChildPushBack(owner.mSlider);
    owner.mSlider->UI_Show(true);
  }

  void Open() {
    const PointF32 track = mOwner.mSlider->UI_GetPreferredSize();
    const bool labelled =
        !mOwner.mLeftLabel.empty() || !mOwner.mCenterLabel.empty() || !mOwner.mRightLabel.empty();
    const float labels = labelled ? mOwner.GetFont().GetLineHeight() + kLabelGap : 0;
    mOwner.mSlider->UI_SetLocalRectF({kWindowPadding, kWindowPadding, track.x, track.y});

    const PointF32 size{track.x + 2 * kWindowPadding, track.y + labels + 2 * kWindowPadding};
    UI_SetGlobalStructureRect(PlaceBeside(GetGlobalFrame(mOwner), size));
    // The window takes the look of the control, which may have a theme of its own.
    qt::PeerOf(*this).setPalette(qt::PeerOf(mOwner).palette());
    // Showing and activating can make the activation change on the way. The flag keeps a
    // deactivation in that time from closing the slider as it opens.
    mOpening = true;
    UI_Show(true);
    UI_Activate();
    mOwner.mSlider->UI_GainKeyboardFocus(ui::FocusReason::kProgram);
    mOpening = false;
  }

  void Close() {
    // Hiding the window deactivates it, which must not be taken for the user leaving and start a
    // second close.
    mClosing = true;
    UI_Show(false);
    mClosing = false;
  }

  bool UI_WantsKeyboardFocus() const override { return true; }

  bool UI_DoPreMouseEvent(UI_Node* target, const ui::MouseEvent& event) override {
    // The filter lives as long as the window, hidden or not, so events must pass untouched while
    // it is hidden, as must those meant for the window's own content.
    if (!UI_IsShown() || UI_ContainsOrOwns(target)) return false;
    using ui::PointerAction;
    // The arrow does not count as outside. A press there would otherwise close the slider first,
    // and the arrow's own action would then open it again.
    const bool outside = !GetGlobalFrame(*this).Contains(event.globalPosition) &&
                         !GetGlobalFrame(*mOwner.mArrow).Contains(event.globalPosition);
    const bool dismisses = event.IsAction(PointerAction::kWheel) ||
                           (outside && (event.IsAction(PointerAction::kPress) ||
                                        event.IsAction(PointerAction::kRelease)));
    if (dismisses) mOwner.CloseSlider(/*commit=*/true);
    return dismisses;
  }

  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override {
    if (event.IsKeyDown() && event.IsReturnOrEnter()) {
      mOwner.CloseSlider(/*commit=*/true);
      return true;
    }
    if (event.IsKeyDown() && event.code == KeyboardCode::kEscape) {
      mOwner.CloseSlider(/*commit=*/false);
      return true;
    }
    return OS_PopupWindow::UI_DoKeyboardEvent(target, event);
  }

  void UI_Draw(paint::Painter* painter) const override {
    const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
    auto& surface = painter->GetSurface();
    surface.FillRect(area, GetColor(ui::ColorID::kContentBackground));
    surface.StrokeRect(area, GetColor(ui::ColorID::kPlainLine));

    const RectF32 track = mOwner.mSlider->UI_GetLocalRectF(/*inParent=*/true);
    const paint::FontP font = mOwner.GetFont();
    // The same gap and line height that Open reserves under the track. All three labels share this
    // line and its baseline.
    const RectF32 line{track.x, track.Bottom() + kLabelGap, track.width, font.GetLineHeight()};
    const float baseline = line.y + font.GetAscent();
    const paint::ColorRGBA color = GetLabelColor(mOwner);
    DrawTextLine(surface, font, {.text = mOwner.mLeftLabel, .color = color}, line, baseline);
    DrawTextLine(
        surface, font,
        {.text = mOwner.mCenterLabel, .color = color, .alignment = ControlAlignment::kCenter}, line,
        baseline);
    DrawTextLine(
        surface, font,
        {.text = mOwner.mRightLabel, .color = color, .alignment = ControlAlignment::kRight}, line,
        baseline);
  }

 protected:
  void UI_ActivationChanged(ui::Activation activation) override {
    if (activation == ui::Activation::kDeactivated && !mOpening && !mClosing) {
      mOwner.CloseSlider(/*commit=*/true);
    }
  }

 private:
  // The window is no child of the control, so it has to name the control as the source of its
  // theme.
  const ThemeClient* GetThemeParent() const override { return &mOwner; }

  UI_ComboSlider& mOwner;
  ui::AddAndRemoveMouseEventFilterNode mMouseFilter{*this};
  bool mOpening = false;
  bool mClosing = false;
};

UI_ComboSlider::UI_ComboSlider(ComboSliderType type, SliderDirection direction)
    : mType(type),
      mField(new UI_UnitNumberEdit(kUnitNumberEditFixedUnit)),
      mArrow(new Arrow(*this)),
      mSlider(type == ComboSliderType::kColorRamp ? new ColorRampSlider(direction)
                                                  : new UI_Slider(direction)) {
  ChildPushBack(mField);
  ChildPushBack(mArrow);
  mField->UI_Show(true);
  mArrow->UI_Show(true);
  mField->SetNumericInput(true);
  // Qt passes focus given to the control on to the field, as the control itself has nothing to
  // type into.
  qt::PeerOf(*this).setFocusProxy(mField->UI_GetPlatformView());
  mFieldListener = mField->NotifyWhenChangedInteractively(
      [this](const UI_InteractiveControlChangedMessage& message) { FieldEdited(message); });
  mSliderListener = mSlider->NotifyWhenChangedInteractively(
      [this](const UI_InteractiveControlChangedMessage& message) { SliderMoved(message); });
  UI_SetAccessibleRole(ui::AccessibleRole::kSpinBox);
  // Passes the setting on to the field and the arrow, so both must exist by now. The call is
  // qualified because virtual calls in a constructor do not reach a derived class.
  UI_ComboSlider::SetWantsKeyboardFocus(true);
}

UI_ComboSlider::~UI_ComboSlider() {
  // The window refers back to this control. Closing it directly, and not through CloseSlider,
  // reports no edit from a control that is being destroyed.
  if (mWindow) mWindow->Close();
}

void UI_ComboSlider::SetValue(double value) {
  mField->SetValue(value);
  // An empty field leaves the thumb where it was.
  if (!std::isnan(value)) mSlider->SetValue(value);
}

// Read from the field, never from the slider, which has its own range and cannot stand for an
// empty value.
double UI_ComboSlider::GetValue() const { return mField->GetValue(); }

void UI_ComboSlider::SetEditBoxMinMax(double minimum, double maximum) {
  mField->SetMinValue(minimum);
  mField->SetMaxValue(maximum);
}

std::pair<double, double> UI_ComboSlider::GetEditBoxMinMax() const {
  return {mField->GetMinValue(), mField->GetMaxValue()};
}

void UI_ComboSlider::ShowEditBox(bool show) {
  mShowsField = show;
  mField->UI_Show(show);
  // A hidden widget cannot take the focus, so the proxy follows whichever part is left.
  qt::PeerOf(*this).setFocusProxy(show ? mField->UI_GetPlatformView()
                                       : mArrow->UI_GetPlatformView());
  // The control's own size has not changed, so the parts have to be laid out again by hand.
  UI_SizeChanged(UI_GetLocalRectF(/*inParent=*/false));
}

void UI_ComboSlider::SetDigits(int digits) {
  mDigits = std::clamp(digits, 0, kMostDigits);
  MeasureField();
}

// So many digits, and the unit after them.
void UI_ComboSlider::MeasureField() {
  const std::u16string_view symbol = UI_UnitNumberEdit::GetUnitSymbol(mField->GetUnits());
  // One character more than the symbol itself: 4 digits with a symbol of two letters measure 4 + 3
  // = 7. With 0 digits the unit is ignored too, and the field chooses its width.
  const int unit = mShowsUnit && !symbol.empty() ? static_cast<int>(symbol.size()) + 1 : 0;
  mField->SetMeasureCharacters(mDigits == 0 ? 0 : mDigits + unit);
}

void UI_ComboSlider::SetStep(double step) { mField->SetIncrement(step); }

void UI_ComboSlider::SetUnit(NumberEditUnit unit) {
  mField->SetUnits(unit);
  MeasureField();
}

void UI_ComboSlider::ShowUnit(bool show) {
  mShowsUnit = show;
  mField->ShowUnitSymbol(show);
  MeasureField();
}

// Room for the labels is reserved when the window opens, so set them before that.
void UI_ComboSlider::SetMiniLabels(UTF16String left, UTF16String center, UTF16String right) {
  mLeftLabel = std::move(left);
  mCenterLabel = std::move(center);
  mRightLabel = std::move(right);
}

bool UI_ComboSlider::IsSliderOpen() const { return mWindow && mWindow->UI_IsShown(); }

void UI_ComboSlider::OpenSlider() {
  if (IsSliderOpen() || IsDisabled() || !UI_IsOnScreen()) return;
  // Listeners run during this call and may drop the last other reference to the control.
  const auto self = UI_Retain();
  // Typed text is committed first, so that the value remembered below includes it and the field's
  // edit is over before the slider's begins.
  mField->UI_CommitEdit();
  if (!mWindow) mWindow = new Window(*this);
  mValueBeforeOpening = GetValue();
  // Done while the window is still hidden, so SliderMoved does not take it for a move by the user.
  if (!std::isnan(mValueBeforeOpening)) mSlider->SetValue(mValueBeforeOpening);
  BeginInteractiveChange();
  if (mWindow) mWindow->Open();
}

void UI_ComboSlider::CloseSlider(bool commit) {
  if (!IsSliderOpen()) return;
  const auto self = UI_Retain();
  // Hidden before anything else, so that a nested call returns at once and a value restored below
  // is not reported as a move of the slider.
  mWindow->Close();
  mArrow->UI_GainKeyboardFocus(ui::FocusReason::kProgram);
  const double value = GetValue();
  // NaN differs from itself, so a field that was empty before and after needs its own test to
  // count as unchanged.
  const bool changed =
      !(value == mValueBeforeOpening || (std::isnan(value) && std::isnan(mValueBeforeOpening)));
  // Opened at 20 and dragged to 35, a commit finishes with 35, while a cancel restores 20, sends
  // that as a last step and then cancels. A commit that ends on 20 again is cancelled too, since
  // nothing changed.
  if (commit && changed) return FinishEdit();
  if (changed) {
    SetValue(mValueBeforeOpening);
    ContinueInteractiveChange();
  }
  CancelInteractiveChange();
}

// Passes the field's edit on with this control as the sender. The thumb follows at each step,
// except while the field is empty.
void UI_ComboSlider::FieldEdited(const UI_InteractiveControlChangedMessage& message) {
  const auto self = UI_Retain();
  const double value = mField->GetValue();
  if (!std::isnan(value)) mSlider->SetValue(value);
  if (message.GetChangeMessage() == InteractiveChange::kFinish) return FinishEdit();
  SendInteractiveChange({*this, message.GetChangeMessage(), message.GetModKeys()});
}

// The slider's own edits are steps of the one that opening it began.
void UI_ComboSlider::SliderMoved(const UI_InteractiveControlChangedMessage& message) {
  if (!IsSliderOpen()) return;
  const double value = mSlider->GetValue();
  // A move that leaves the value alone sends nothing. If the field is empty its NaN equals no
  // number, so the first move always gets through.
  if (value == GetValue()) return;
  mField->SetValue(value);
  ContinueInteractiveChange(message.GetModKeys());
}

void UI_ComboSlider::SetDisabled(bool disabled) {
  // Closed while the control is still enabled, so that a pending edit is finished and not lost.
  if (disabled) CloseSlider(/*commit=*/true);
  UI_InteractiveControlView::SetDisabled(disabled);
}

void UI_ComboSlider::SetWantsKeyboardFocus(bool wantsFocus) {
  UI_InteractiveControlView::SetWantsKeyboardFocus(wantsFocus);
  mField->SetWantsKeyboardFocus(wantsFocus);
  mArrow->SetWantsKeyboardFocus(wantsFocus);
}

bool UI_ComboSlider::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const bool opens = event.CompareShortcut(KeyboardCode::kDown, utility::kOptionKey);
  if (!event.IsKeyDown() || !opens) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  // The shortcut counts as handled even when OpenSlider declines, as it does when the slider is
  // already open.
  OpenSlider();
  return true;
}

PointF32 UI_ComboSlider::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  const PointF32 arrow = mArrow->UI_GetPreferredSize(supplier);
  if (!mShowsField) return arrow;
  const PointF32 field = mField->UI_GetPreferredSize(supplier);
  return {field.x + arrow.x, std::max(field.y, arrow.y)};
}

std::optional<float> UI_ComboSlider::UI_GetBaseline(float height) const {
  return mShowsField ? mField->UI_GetBaseline(height) : mArrow->UI_GetBaseline(height);
}

void UI_ComboSlider::FontChanged() { mField->SetFontSize(GetFontSize()); }

void UI_ComboSlider::UI_SizeChanged(const RectF32& area) {
  // Without the field the arrow fills the control. With it, the arrow gets its fixed width first,
  // and in an area narrower than that the field shrinks to 0.
  const float arrow =
      mShowsField ? std::min<float>(UI_PopupButton::kWidth + 6, area.width) : area.width;
  mField->UI_SetLocalRectF({0, 0, std::max(area.width - arrow, 0.0F), area.height});
  mArrow->UI_SetLocalRectF({area.width - arrow, 0, arrow, area.height});
}

}  // namespace qelui::controls
