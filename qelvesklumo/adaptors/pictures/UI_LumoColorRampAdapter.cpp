#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ColorRamp.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <cmath>
#include <cstdint>

namespace qelvesklumo {

// "color_ramp": a number cell on a slider whose track is a strip of colours, the picture that the
// colour management makes of the value of the cell "ramp". The cell follows the thumb as it is
// dragged. The range comes from "format" or from the cell of "min_max_filter".
class UI_LumoColorRampAdapter final : public UI_LumoValueAdapter<double> {
 public:
  // Throws bad_cast if the "interval_count" of "format" is no number.
  explicit UI_LumoColorRampAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const double& value) override { mColorRamp->SetValue(value); }
  void ApplyFormat(const ParsedParameters& params);
  // Throws bad_cast unless `filter` is a dictionary; ignores one that lacks a bound.
  void SetMinMax(const any_regular_t& filter);
  void ChangeNotifier();

  qelui::controls::UI_ColorRampSharedPtr mColorRamp;
  float mThickness;
  float mMinLength;
};

namespace {

using namespace qelui::controls;

constexpr float kThumbBand = 8;

constexpr auto kOrientation =
    shared::kOrientation.WithMeaning("Or `@vertical`, which runs from the bottom.");
constexpr auto kMinLength = shared::kMinLength.WithDefault(100);
constexpr PixelParameter<float> kThickness{
    "thickness"_name, 5, "The strip's thickness; the thumb takes 8 pixels more beside it."};
constexpr auto kFormat =
    Parameter<dictionary_t>{
        "format"_name, kNoDefault,
        "`first` and `last` value, and `interval_count`, the page step (by default last − first)."}
        .Required();
constexpr auto kMinMaxFilter = shared::kMinMaxFilter.WithMeaning(
    "A cell of `{ min_value: ..., max_value: ... }` that sets the range instead.");
constexpr Parameter<std::uint32_t> kThumbColor{"thumb_color"_name, kNoDefault,
                                               "The thumb's colour as the number 0xRRGGBB."};
constexpr Parameter<name_t> kRamp{
    "ramp"_name, kNoDefault,
    "The property-model cell whose value the colour management turns into the strip."};

constexpr Parameter<double> kFirst{"first"_name, 0, ""};
constexpr Parameter<double> kLast{"last"_name, 0, ""};

constexpr ParameterInfo kParameters[] = {
    kOrientation, kMinLength, kThickness, kFormat, kMinMaxFilter, kThumbColor, kRamp,
};

// It takes no font, size, theme or scale, and has no label. A "format" that is no dictionary fails
// the view.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kKeyboardSteps,
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mColorRamp",
};

// A count that is negative or not a number is none.
double ToCount(double count) {
  return count > 0 ? static_cast<double>(tamrel::to_integer<std::uint64_t>(count)) : 0;
}

}  // namespace

UI_LumoColorRampAdapter::UI_LumoColorRampAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mColorRamp(
          AdoptOrCreate<UI_ColorRamp>(request, kOrientation(request.arguments) == "vertical"_name
                                                   ? SliderDirection::kPointsRight
                                                   : SliderDirection::kPointsUp)),
      mThickness(kThickness(request.arguments)),
      mMinLength(kMinLength(request.arguments)) {
  const ParsedParameters& params = request.arguments;
  mColorRamp->SetThickness(mThickness);
  mColorRamp->SetPreferredLength(mMinLength);
  ApplyFormat(params);
  if (const auto filter = kMinMaxFilter.Find(params)) {
    FollowCell(GetTies(), request, CellSheet::kLayoutFirst, *filter,
               [this](const any_regular_t& now) { SetMinMax(now); });
  }
  if (const auto color = kThumbColor.Find(params)) {
    mColorRamp->SetThumbColor(*color);
  }
  if (const auto ramp = kRamp.Find(params); ramp && *ramp) {
    FollowCell(GetTies(), request, CellSheet::kPropertyModel, *ramp,
               [this](const any_regular_t& now) {
                 mColorRamp->UpdateGradient(qelcore::utility::MakeRef<RegularImage>(now));
               });
  }
  ListenInteractively(*mColorRamp, &UI_LumoColorRampAdapter::ChangeNotifier);
  Install(request, *mColorRamp);
}

void UI_LumoColorRampAdapter::ApplyFormat(const ParsedParameters& params) {
  const std::optional<dictionary_t> format = kFormat.Find(params);
  if (!format) return;
  const dictionary_t& range = *format;
  const double first = kFirst(range);
  const double last = kLast(range);
  // A count that is no finite number counts as absent, as it has no integer.
  const any_regular_t* count = find_value(range, "interval_count"_name);
  const double given = count ? count->cast<double>() : last - first;
  const double intervals = ToCount(std::isfinite(given) ? given : last - first);
  mColorRamp->SetRange(first, last);
  mColorRamp->SetPageSize(intervals);
}

void UI_LumoColorRampAdapter::SetMinMax(const any_regular_t& filter) {
  const NumberBounds bounds(filter.cast<dictionary_t>());
  if (!bounds.HasBoth()) return;
  const double min_value = *bounds.mMinimum;
  const double max_value = *bounds.mMaximum;
  QEL_ASSERT(min_value <= max_value);
  mColorRamp->SetPageSize(max_value - min_value);
  mColorRamp->SetRange(min_value, max_value);
}

void UI_LumoColorRampAdapter::ChangeNotifier() { SendIfChanged(mColorRamp->GetValue()); }

void UI_LumoColorRampAdapter::measure(tamrel::extents_t& extents) {
  const auto across = static_cast<int>(mThickness + kThumbBand);
  const auto along = static_cast<int>(mMinLength);
  const bool horizontal = mColorRamp->IsHorizontal();
  extents.width() = horizontal ? along : across;
  extents.height() = horizontal ? across : along;
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoColorRampAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoColorRampAdapter>;

}  // namespace qelvesklumo
