#include <qelvesklumo/adaptors/numbers/UI_LumoSliderAdapter.h>

#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <cmath>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr float kDefaultLength = 100;
constexpr double kLinesPerPage = 10;

float ReadSingle(const dictionary_t& params, name_t key, float fallback = 0) {
  return static_cast<float>(value_or<double>(params, key, fallback));
}

NumberSegment ReadSegment(const any_regular_t& element) {
  const auto* pair = element.get_if<array_t>();
  if (!pair) throw std::logic_error("segments must be an array of arrays");
  if (pair->size() != 2) throw std::logic_error("each segment must be a percent value pair");
  return {(*pair)[0].cast<double>(), (*pair)[1].cast<double>()};
}

}  // namespace

UI_LumoSliderAdapter::UI_LumoSliderAdapter(const WidgetRequest& request)
    : UI_LumoSliderAdapter(request,
                           AdoptOrCreate<UI_Slider>(request, GetSliderDirection(request.params))) {
  InitializeSlider(request, kDefaultLength);
  ListenInteractively(*mSlider, &UI_LumoSliderAdapter::ChangeNotifier);
  InstallSlider(request);
}

UI_LumoSliderAdapter::UI_LumoSliderAdapter(const WidgetRequest& request, UI_SliderSharedPtr slider)
    : UI_LumoValueAdapter(request),
      mSlider(std::move(slider)),
      mInterval(value_or(request.params, "interval"_name, 1.0)) {}

void UI_LumoSliderAdapter::InitializeSlider(const WidgetRequest& request, float defaultLength) {
  const dictionary_t& params = request.params;
  BindRange(request);
  mSlider->SetValue(ReadSingle(params, "value"_name));
  mSlider->SetLineSize(mInterval);
  mSlider->SetPageSize(mInterval * kLinesPerPage);
  mSlider->SetSnapToIntegralValues(value_or(params, "snap_to_int"_name, true));
  mSlider->SetDisabled(!value_or(params, "enabled"_name, true));
  mSlider->SetPreferredLength(ReadSingle(params, "minLength"_name, defaultLength));
  ConfigureTicks(params);
  AddSegments(params);
  SetupFocus(*mSlider);
}

SliderDirection UI_LumoSliderAdapter::GetSliderDirection(const dictionary_t& params) {
  using enum SliderDirection;
  const auto point = value_or<name_t>(params, "slider_point"_name);
  if (value_or<name_t>(params, "orientation"_name) == "vertical"_name) {
    return point == "left"_name ? kPointsLeft : point == "right"_name ? kPointsRight : kVertical;
  }
  return point == "up"_name ? kPointsUp : point == "down"_name ? kPointsDown : kHorizontal;
}

void UI_LumoSliderAdapter::InstallSlider(const WidgetRequest& request) {
  mLabelString = mLabelString.empty() ? mName : Localized(mLabelString);
  InitControlLabel(request, mLabelString, *mSlider);
  Install(request, *mSlider);
}

void UI_LumoSliderAdapter::BindRange(const WidgetRequest& request) {
  const any_regular_t* filter = find_value(request.params, "min_max_filter"_name);
  if (!filter) {
    mSlider->SetRange(ReadSingle(request.params, "min_value"_name),
                      ReadSingle(request.params, "max_value"_name));
  } else if (const auto* cell = filter->get_if<name_t>()) {
    FollowCell<dictionary_t>(GetTies(), request, *cell,
                             [this](const auto& now) { SetMinMax(now); });
  } else if (const auto* literal = filter->get_if<dictionary_t>()) {
    SetMinMax(*literal);
  }
}

void UI_LumoSliderAdapter::SetMinMax(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  if (!bounds.HasBoth()) return;

  const double min_value = *bounds.mMinimum;
  const double max_value = *bounds.mMaximum;
  mSlider->SetPageSize(std::abs(max_value - min_value));
  mSlider->SetRange(min_value, max_value);
}

void UI_LumoSliderAdapter::ConfigureTicks(const dictionary_t& params) {
  const bool centerTick = value_or(params, "center_tick"_name, false);
  mSlider->SetCenterTick(centerTick);
  mSlider->SetShowTicks(centerTick || value_or(params, "show_ticks"_name, false));
  mSlider->SetSnapOnTicks(value_or(params, "snap_on_ticks"_name, true));

  array_t positions;
  if (!get_value(params, "ticks_pos"_name, positions)) return;
  if (positions.empty()) throw std::logic_error("ticks_pos is a malformed array");
  std::vector<float> ticks;
  for (const any_regular_t& position : positions) {
    ticks.push_back(static_cast<float>(position.cast<double>()));
  }
  mSlider->SetTicks(std::move(ticks));
}

void UI_LumoSliderAdapter::AddSegments(const dictionary_t& params) {
  array_t segments;
  if (!get_value(params, "segments"_name, segments)) return;
  if (segments.empty()) throw std::logic_error("segments is a malformed array");
  for (const any_regular_t& segment : segments) {
    mSlider->AddSliderSegment(ReadSegment(segment));
  }
}

void UI_LumoSliderAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSlider->UI_GetPreferredSize(GetDrawSupplier()),
                 UI_ControlView::DefaultTextSize());
}

void UI_LumoSliderAdapter::ChangeNotifier() {
  double value = mSlider->GetValue();
  if (mInterval != 0) value = mInterval * std::round(value / mInterval);
  if (mCachedValue != value) Send(value);
}

WidgetNode QEL_SliderAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoSliderAdapter>(request);
}

}  // namespace qelvesklumo
