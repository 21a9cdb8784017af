/*
 * Builds a slider from a script's parameters and keeps it in step with a number cell. Construction
 * sets the range first, then the value, the steps, the ticks and the segments; only then does it
 * listen to the thumb, add the label and install the control. A move of the thumb is rounded to
 * the interval, sent to the cell if it is new, and then replaced on screen by the value last
 * agreed on. The range comes from two fixed keys or from a filter, and a filter held in a cell can
 * change it later.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoSliderAdapter.h>

#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <cmath>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

// Used twice: as the declared default of the length, and as the fallback that the public
// constructor hands to InitializeSlider. A derived widget may hand over another length there.
constexpr float kDefaultLength = 100;
constexpr double kLinesPerPage = 10;

constexpr auto kMinValue = shared::kMinValue.WithDefault(
    0, "The value at the left (or bottom) end; the two bounds come in either order.");
constexpr auto kMaxValue = shared::kMaxValue.WithDefault(0, "The value at the other end.");
constexpr auto kMinMaxFilter = shared::BoundsParameter(
    "min_max_filter"_name,
    "`{ min_value: ..., max_value: ... }`, or a cell that holds one. Replaces the two keys above.");
constexpr auto kValue =
    shared::kNumberValue.WithDefault(0, "What a slider without a cell starts at.");
constexpr Parameter<double> kInterval{"interval"_name, 1,
                                      "The cell gets multiples of this; 0 turns that off. An arrow "
                                      "key steps by one interval, a page key by ten."};
constexpr auto kSnapToInt =
    shared::kSnapToInt.WithDefault(true, "The thumb stops only at whole numbers.");
constexpr auto kOrientation = shared::kOrientation;
constexpr Parameter<name_t> kSliderPoint{
    "slider_point"_name, "none"_name,
    "Gives the thumb a point: `@up` or `@down`; on a vertical slider `@left` or `@right`."};
constexpr auto kMinLength =
    shared::kMinLength.WithDefault(kDefaultLength, "The length of the track, in pixels.");
constexpr Parameter<bool> kShowTicks{
    "show_ticks"_name, false,
    "Ticks at each interval or, if that would make more than 20, at each tenth of the range."};
constexpr Parameter<array_t> kTicksPos{"ticks_pos"_name, kNoDefault,
                                       "The values at which the ticks stand instead."};
constexpr Parameter<bool> kCenterTick{
    "center_tick"_name, false,
    "Shows a tick in the middle, with those of `ticks_pos` or else with one at each end."};
constexpr Parameter<bool> kSnapOnTicks{"snap_on_ticks"_name, true,
                                       "A dragged thumb jumps to a tick within 3 pixels."};
constexpr Parameter<array_t> kSegments{
    "segments"_name, kNoDefault,
    "An uneven scale: `[[50, 10], [75, 100]]` puts 10 at 50 % of the track and 100 at 75 %."};
constexpr Parameter<bool> kEnabled{"enabled"_name, true, "For a slider without a cell."};

// The declaration below publishes this table, so a parameter that is read in this code but not
// listed here would be absent from the declaration.
constexpr ParameterInfo kParameters[] = {
    kMinValue,  kMaxValue,    kMinMaxFilter, kValue,     kInterval,
    kSnapToInt, kOrientation, kSliderPoint,  kMinLength, kShowTicks,
    kTicksPos,  kCenterTick,  kSnapOnTicks,  kSegments,  kEnabled,
};

// It keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    .mLabel = LabelKind::kName,
    .mControlMember = "mSlider",
};

// The value and bounds that the script itself gives reach the slider in single precision; those of
// a range filter, given or from a cell, keep double precision.
float ToSingle(double number) { return static_cast<float>(number); }

// Turns one element such as `[75, 100]` into the percent 75 and the value 100. The size is checked
// before either element is read, so a short pair throws instead of being indexed past its end.
NumberSegment ReadSegment(const any_regular_t& element) {
  const auto* pair = element.get_if<array_t>();
  if (!pair) throw std::logic_error("segments must be an array of arrays");
  if (pair->size() != 2) throw std::logic_error("each segment must be a percent value pair");
  return {(*pair)[0].cast<double>(), (*pair)[1].cast<double>()};
}

}  // namespace

// The direction is read in the initializer list because the control is created with it. The
// interval must also be set before the body runs, as InitializeSlider derives the line and page
// sizes from it.
UI_LumoSliderAdapter::UI_LumoSliderAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mSlider(AdoptOrCreate<UI_Slider>(request, GetSliderDirection(request.arguments))),
      mInterval(kInterval(request.arguments)) {
  InitializeSlider(request, kDefaultLength);
  ListenInteractively(*mSlider, &UI_LumoSliderAdapter::ChangeNotifier);
  InstallSlider(request);
}

// Only stores the slider. The derived constructor still has to call InitializeSlider, attach a
// handler of its own, since ChangeNotifier is private, and call InstallSlider, in that order.
UI_LumoSliderAdapter::UI_LumoSliderAdapter(const DeclaredRequest& request,
                                           UI_SliderSharedPtr slider)
    : UI_LumoValueAdapter(request),
      mSlider(std::move(slider)),
      mInterval(kInterval(request.arguments)) {}

void UI_LumoSliderAdapter::InitializeSlider(const DeclaredRequest& request, float defaultLength) {
  const ParsedParameters& params = request.arguments;
  BindRange(request);
  mSlider->SetValue(ToSingle(kValue(params)));
  mSlider->SetLineSize(mInterval);
  // Follows BindRange, so this size replaces the one that a filter written in the script has set
  // there. With an interval of 5, a page is 50.
  mSlider->SetPageSize(mInterval * kLinesPerPage);
  mSlider->SetSnapToIntegralValues(kSnapToInt(params));
  mSlider->SetDisabled(!kEnabled(params));
  mSlider->SetPreferredLength(kMinLength(params, defaultLength));
  ConfigureTicks(params);
  AddSegments(params);
}

// The orientation decides which points count: a vertical slider with `@up` gets no point and is
// plain kVertical. Any orientation other than `@vertical` is treated as horizontal.
SliderDirection UI_LumoSliderAdapter::GetSliderDirection(const ParsedParameters& params) {
  using enum SliderDirection;
  const name_t point = kSliderPoint(params);
  if (kOrientation(params) == "vertical"_name) {
    return point == "left"_name ? kPointsLeft : point == "right"_name ? kPointsRight : kVertical;
  }
  return point == "up"_name ? kPointsUp : point == "down"_name ? kPointsDown : kHorizontal;
}

void UI_LumoSliderAdapter::InstallSlider(const DeclaredRequest& request) {
  CreateDeclaredLabel(request, *mSlider);
  Install(request, *mSlider);
}

// A filter takes precedence over the two keys, which are then not read. A name is taken as a cell
// and followed, a dictionary is applied once, and a filter of another type sets no range here.
void UI_LumoSliderAdapter::BindRange(const DeclaredRequest& request) {
  const std::optional<any_regular_t> filter = kMinMaxFilter.Find(request.arguments);
  if (!filter) {
    mSlider->SetRange(ToSingle(kMinValue(request.arguments)),
                      ToSingle(kMaxValue(request.arguments)));
  } else if (const auto* cell = filter->get_if<name_t>()) {
    FollowCell<dictionary_t>(GetTies(), request, CellSheet::kPropertyModel, *cell,
                             [this](const auto& now) { SetMinMax(now); });
  } else if (const auto* literal = filter->get_if<dictionary_t>()) {
    SetMinMax(*literal);
  }
}

void UI_LumoSliderAdapter::SetMinMax(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  if (!bounds.HasBoth()) return;

  // The bounds are dereferenced only after HasBoth has confirmed them. They may descend: from 100
  // to 0 the page size is still 100, thanks to the absolute value, while the range keeps its
  // order.
  const double min_value = *bounds.mMinimum;
  const double max_value = *bounds.mMaximum;
  mSlider->SetPageSize(std::abs(max_value - min_value));
  mSlider->SetRange(min_value, max_value);
}

void UI_LumoSliderAdapter::ConfigureTicks(const ParsedParameters& params) {
  const bool centerTick = kCenterTick(params);
  mSlider->SetCenterTick(centerTick);
  // A centre tick turns the ticks on by itself, even where `show_ticks` is false.
  mSlider->SetShowTicks(centerTick || kShowTicks(params));
  mSlider->SetSnapOnTicks(kSnapOnTicks(params));

  const std::optional<array_t> positions = kTicksPos.Find(params);
  if (!positions) return;
  // An absent key keeps the regular ticks, but an empty array is an error and not a way to ask for
  // none.
  if (positions->empty()) throw std::logic_error("ticks_pos is a malformed array");
  std::vector<float> ticks;
  for (const any_regular_t& position : *positions) {
    ticks.push_back(static_cast<float>(position.cast<double>()));
  }
  mSlider->SetTicks(std::move(ticks));
}

void UI_LumoSliderAdapter::AddSegments(const ParsedParameters& params) {
  const std::optional<array_t> segments = kSegments.Find(params);
  if (!segments) return;
  if (segments->empty()) throw std::logic_error("segments is a malformed array");
  // The segments reach the slider in the script's order. A malformed one throws out of
  // InitializeSlider, and so ends the construction.
  for (const any_regular_t& segment : *segments) {
    mSlider->AddSliderSegment(ReadSegment(segment));
  }
}

void UI_LumoSliderAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSlider->UI_GetPreferredSize(GetDrawSupplier()),
                 UI_ControlView::DefaultTextSize());
}

void UI_LumoSliderAdapter::ChangeNotifier() {
  double value = mSlider->GetValue();
  // Rounds to the nearest multiple, counted from zero and not from the minimum: with an interval
  // of 5, 12.4 becomes 10 and 12.6 becomes 15. A half goes away from zero, so 12.5 gives 15. The
  // test keeps an interval of 0 from dividing by zero and lets the value through as it is.
  if (mInterval != 0) value = mInterval * std::round(value / mInterval);
  SendIfChanged(value);
  // The thumb shows what the cell holds: the value on the interval, or the sheet's answer.
  ShowLast();
}

const WidgetDeclaration& UI_LumoSliderAdapter::Declaration() { return kDeclaration; }

template struct DeclaredWidget<UI_LumoSliderAdapter>;

}  // namespace qelvesklumo
