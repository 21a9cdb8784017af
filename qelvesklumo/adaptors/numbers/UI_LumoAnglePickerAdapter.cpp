/*
 * Drives an angle picker or a knob through one adapter, whose constructor takes a DialKind and
 * follows its flags. Values from the cell reach the dial through Show, and the dial's messages
 * come back through ChangeNotifier. Layout takes two steps that share mFrameSize: measure works it
 * out and place uses it. The constants list the parameters that each widget accepts, and the
 * specialisations at the end connect each adapter class with its declaration.
 */
#include <qelui/controls/UI_Knob.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {

// "angle_picker" and "knob": a dial for the number in a cell, with its label centred beside it. The
// cell is set when a drag finishes and at each step, not during a drag. The two widgets differ only
// as their DialKind says.
class UI_LumoAnglePickerAdapter : public UI_LumoValueAdapter<double> {
 public:
  struct DialKind {
    // Makes the control, or takes the host's node for the widget.
    qelui::controls::UI_AnglePickerSharedPtr (UI_LumoAnglePickerAdapter::*make)(
        const DeclaredRequest& request) const;
    // Becomes mSide, and with it the first width and height of the frame: 36 for the angle picker,
    // 20 for the knob.
    float initialSize;
    // Whether "increment", "cmd_increment" and "shift_increment" are read.
    bool readsIncrements;
    // Whether "width" and "height" enlarge the control beyond its measure.
    bool growsToRequestedSize;
  };

  explicit UI_LumoAnglePickerAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  // The dial keeps the size that it measured, and the label stands beside it.
  void place(const tamrel::place_data_t& place);

 protected:
  static const DialKind kAnglePicker;
  static const DialKind kKnob;

  UI_LumoAnglePickerAdapter(const DeclaredRequest& request, const DialKind& kind);

 private:
  // The result is held under the angle picker's pointer type, so one member serves both controls.
  template <typename Control>
  qelui::controls::UI_AnglePickerSharedPtr Make(const DeclaredRequest& request) const {
    return AdoptOrCreate<Control>(request);
  }

  // Ignores a range that lacks a bound. Takes the bounds in either order.
  void SetValueRange(const dictionary_t& range);

  void Show(const double& value) override { mAnglePicker->SetValue(value); }
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  // Only the reference is kept, so a kind must outlive its adapter. The two static kinds do.
  const DialKind& mKind;
  qelui::controls::UI_AnglePickerSharedPtr mAnglePicker;
  // Must stay declared before mFrameSize, which is initialised from it. In the other order
  // mFrameSize would read a value not yet set.
  float mSide;                 // Of the dial.
  qelui::PointF32 mFrameSize;  // As last measured.
};

// The knob keeps its range in the knob's own way.
class UI_LumoKnobAdapter final : public UI_LumoAnglePickerAdapter {
 public:
  explicit UI_LumoKnobAdapter(const DeclaredRequest& request);
};

namespace {

using namespace qelui::controls;

constexpr auto kShowEditBox =
    shared::kShowEditBox.WithDefault(false, "A field for typing the number, beside the dial.");
constexpr auto kValueRange = shared::BoundsParameter(
    "value_range"_name, "`{ min_value: ..., max_value: ... }`, or a cell that holds one.");
constexpr Parameter<bool> kCounterClockwise{"counter_clockwise"_name, true,
                                            "The value grows counter-clockwise."};
constexpr Parameter<double> kOrigin{"origin"_name, 0,
                                    "In degrees counter-clockwise from the right: where 0 points, "
                                    "or on a knob where the arc is turned to."};
constexpr auto kIncrement = shared::kIncrement.WithDefault(
    1.0, "The knob's step of an arrow key; the angle picker's is 1.");
constexpr auto kCmdIncrement = shared::kCmdIncrement.WithDefault(
    0.3, "The same with Command (Ctrl); the angle picker's is 0.1.");
constexpr auto kShiftIncrement =
    shared::kShiftIncrement.WithDefault(10.0, "The same with Shift; the angle picker's is 15.");

constexpr ParameterInfo kAnglePickerParameters[] = {kShowEditBox, kValueRange, kCounterClockwise,
                                                    kOrigin};
// The first four are the angle picker's as well. The last three are read only where
// readsIncrements is true, so this list and that flag have to change together.
constexpr ParameterInfo kKnobParameters[] = {
    kShowEditBox, kValueRange,   kCounterClockwise, kOrigin,
    kIncrement,   kCmdIncrement, kShiftIncrement,
};

constexpr WidgetDeclaration kAnglePickerDeclaration{
    .mParameters = kAnglePickerParameters,
    .mLabel = LabelKind::kName,
    .mMeasure = MeasureRule::kOwn,
};
constexpr WidgetDeclaration kKnobDeclaration{
    .mParameters = kKnobParameters,
    .mLabel = LabelKind::kName,
    .mMeasure = MeasureRule::kOwn,
};

}  // namespace

const UI_LumoAnglePickerAdapter::DialKind UI_LumoAnglePickerAdapter::kAnglePicker{
    .make = &UI_LumoAnglePickerAdapter::Make<UI_AnglePicker>,
    .initialSize = 36,
    .readsIncrements = false,
    .growsToRequestedSize = false,
};
const UI_LumoAnglePickerAdapter::DialKind UI_LumoAnglePickerAdapter::kKnob{
    .make = &UI_LumoAnglePickerAdapter::Make<UI_Knob>,
    .initialSize = 20,
    .readsIncrements = true,
    .growsToRequestedSize = true,
};

UI_LumoAnglePickerAdapter::UI_LumoAnglePickerAdapter(const DeclaredRequest& request)
    : UI_LumoAnglePickerAdapter(request, kAnglePicker) {}

UI_LumoKnobAdapter::UI_LumoKnobAdapter(const DeclaredRequest& request)
    : UI_LumoAnglePickerAdapter(request, kKnob) {}

// The pointer to member picks the control's type at run time: kKnob leads to Make<UI_Knob>. It is
// called on an object that is only partly built, so a make function must not read mSide,
// mFrameSize or mAnglePicker.
UI_LumoAnglePickerAdapter::UI_LumoAnglePickerAdapter(const DeclaredRequest& request,
                                                     const DialKind& kind)
    : UI_LumoValueAdapter(request),
      mKind(kind),
      mAnglePicker((this->*kind.make)(request)),
      mSide(kind.initialSize),
      mFrameSize{mSide, mSide} {
  const ParsedParameters& params = request.arguments;
  // The dial stands at 0 until Show brings it a value.
  mAnglePicker->SetValue(0);
  mAnglePicker->UI_SetLocalRectF({0, 0, mSide, mSide});
  // The dial shows its field beside it when asked for one.
  if (kShowEditBox(params)) mAnglePicker->ShowEditBox(/*below=*/false);
  FollowParameter<dictionary_t>(GetTies(), request, CellSheet::kLayoutFirst, kValueRange,
                                [this](const dictionary_t& range) { SetValueRange(range); });
  mAnglePicker->SetRotationDirection(kCounterClockwise(params));
  mAnglePicker->SetOrigin(kOrigin(params));
  if (kind.readsIncrements) {
    mAnglePicker->SetIncrement(kIncrement(params));
    mAnglePicker->SetCmdModifierIncrement(kCmdIncrement(params));
    mAnglePicker->SetShiftModifierIncrement(kShiftIncrement(params));
  }
  // Listening starts after the settings above, so that a message caused by one of them is not
  // taken for the user's change.
  ListenInteractively(*mAnglePicker, &UI_LumoAnglePickerAdapter::ChangeNotifier);

  CreateDeclaredLabel(request, *mAnglePicker);
  Install(request, *mAnglePicker);
}

void UI_LumoAnglePickerAdapter::SetValueRange(const dictionary_t& range) {
  const NumberBounds bounds(range);
  // All or nothing: if the dial runs from 0 to 360, a range with only a maximum of 90 leaves it at
  // 0 to 360.
  if (!bounds.HasBoth()) return;
  mAnglePicker->SetValueRange(*bounds.mMinimum, *bounds.mMaximum);
}

void UI_LumoAnglePickerAdapter::measure(tamrel::extents_t& extents) {
  const int side = CeilToPixels(mSide);
  int width = side;
  // The width goes in as the dial's side, and the control may widen it to fit its field.
  mAnglePicker->Measure(width);
  // A field beside the dial may be taller than it.
  const qelui::PointF32 size{static_cast<float>(width),
                             std::max(static_cast<float>(side), mAnglePicker->GetEditBoxHeight())};
  mFrameSize = size;
  // A knob of size 20 by 20 with a requested width of 50 gets a frame of 50 by 20. A request
  // smaller than the measure changes nothing.
  if (mKind.growsToRequestedSize) {
    mFrameSize = {std::max(size.x, static_cast<float>(mRequestedWidth)),
                  std::max(size.y, static_cast<float>(mRequestedHeight))};
  }
  // Only the size changes here. The position is kept as it was, since place sets it later.
  const qelui::RectF32 frame = mAnglePicker->UI_GetLocalRectF(/*inParent=*/true);
  mAnglePicker->UI_SetLocalRectF({frame.x, frame.y, mFrameSize.x, mFrameSize.y});
  // The size passed on is the one before any enlargement, while the control's own frame already
  // has the enlarged one.
  MeasureControl(extents, size, UI_ControlView::DefaultTextSize());
}

// Relies on measure having run, as otherwise mFrameSize is still the initial square. The label is
// placed first, and the dial goes to the corner of the space that is left, without being stretched
// to fill it. The size is rounded down, so a height of 20.6 becomes 20.
void UI_LumoAnglePickerAdapter::place(const tamrel::place_data_t& place) {
  const qelui::RectF32 rest = PlaceLabel(place);
  mAnglePicker->UI_SetLocalRectF(
      {rest.x, rest.y, std::floor(mFrameSize.x), std::floor(mFrameSize.y)});
}

void UI_LumoAnglePickerAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  // This keeps the steps of a drag from the cell. The number is then read from the dial, as the
  // message serves only to tell the kind of change.
  if (message.GetChangeMessage() != InteractiveChange::kFinish) return;
  SendIfChanged(mAnglePicker->GetValue());
}

// Both specialisations have to stand before the instantiations below, because a template may not
// be specialised after a use that would instantiate it.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoAnglePickerAdapter>() {
  return kAnglePickerDeclaration;
}
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoKnobAdapter>() {
  return kKnobDeclaration;
}

template struct DeclaredWidget<UI_LumoAnglePickerAdapter>;
template struct DeclaredWidget<UI_LumoKnobAdapter>;

}  // namespace qelvesklumo
