#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ProgressBar.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace qelvesklumo {

// "progress_bar": shows the number in a cell as whole units of progress between the bounds of its
// "min_max_filter" cell. It sets no cell, and the sheet never disables it.
class UI_LumoProgressBarAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = double;

  explicit UI_LumoProgressBarAdapter(const DeclaredRequest& request);

  void display(const double& value);
  void measure(tamrel::extents_t& extents);

  // The whole units from `minimum` to `maximum`: 0 for an inverted range or NaN.
  static std::uint64_t GetTotal(double minimum, double maximum);
  // The whole units that `value` lies above `minimum`, within 0 to `total`; NaN gives 0.
  static std::uint64_t GetProgress(double value, double minimum, std::uint64_t total);

 private:
  // Reports an inverted range, and keeps it; a filter that lacks a bound is ignored. A new range
  // starts the bar at 0.
  void SetMinMax(const dictionary_t& filter);

  double mMinimum = 0;
  double mMaximum = 0;
  qelui::controls::UI_ProgressBarSharedPtr mProgressBar;
};

namespace {

using namespace qelui::controls;

// The size of a bar before the skins of generation 7.
constexpr qelui::PointF32 kOldSize{60, 21};

constexpr auto kMinMaxFilter = shared::kMinMaxFilter.WithMeaning(
    "The cell that holds `{ min_value: ..., max_value: ... }`. Without it the bar stays empty.");
constexpr Parameter<bool> kOverBackground{"over_background"_name, false,
                                          "A translucent track, for a bar over a picture."};

constexpr ParameterInfo kParameters[] = {kMinMaxFilter, kOverBackground};

// "component_size" is its own here, medium by default; it reads no font and takes no scale.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps.Without(CommonStep::kScale),
    .mMeasure = MeasureRule::kLocalRect,
    .mBinding = WidgetBinding::kViewOnly,
    .mControlMember = "mProgressBar",
};

qelui::PointF32 GetOwnSize(const UI_ProgressBar& bar,
                           const qelui::paint::SupplierInterface* supplier) {
  if (!qelui::skins::IsRunningV7OrBeyond()) return kOldSize;
  const qelui::PointF32 preferred = bar.UI_GetPreferredSize(supplier);
  return {std::ceil(preferred.x), std::ceil(preferred.y)};
}

}  // namespace

UI_LumoProgressBarAdapter::UI_LumoProgressBarAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request), mProgressBar(AdoptOrCreate<UI_ProgressBar>(request)) {
  const ParsedParameters& params = request.arguments;
  if (const name_t filter = kMinMaxFilter(params)) {
    FollowCell<dictionary_t>(GetTies(), request, CellSheet::kLayoutFirst, filter,
                             [this](const dictionary_t& now) { SetMinMax(now); });
  }
  mProgressBar->SetDesiredSizeVariation(GetComponentSize(params, SizeVariation::kMedium));
  mProgressBar->SetOverBackground(kOverBackground(params));

  const qelui::PointF32 size = GetSizeOr(GetOwnSize(*mProgressBar, GetDrawSupplier()));
  mProgressBar->UI_SetLocalRectF({0, 0, size.x, size.y});
  mProgressBar->SetProgress(0, GetTotal(mMinimum, mMaximum));
  Install(request, *mProgressBar);
}

std::uint64_t UI_LumoProgressBarAdapter::GetTotal(double minimum, double maximum) {
  const double total = std::trunc(maximum - minimum);
  if (!(total > 0)) return 0;
  constexpr double kBeyond = 18446744073709551616.0;  // 2^64
  return total >= kBeyond ? std::numeric_limits<std::uint64_t>::max()
                          : static_cast<std::uint64_t>(total);
}

std::uint64_t UI_LumoProgressBarAdapter::GetProgress(double value, double minimum,
                                                     std::uint64_t total) {
  if (std::isnan(value)) return 0;
  const auto from = tamrel::to_integer<std::int64_t>(minimum);
  const auto at = tamrel::to_integer<std::int64_t>(value);
  std::int64_t progress = 0;
  if (__builtin_sub_overflow(at, from, &progress)) return at > from ? total : 0;
  if (progress <= 0) return 0;
  return std::min(static_cast<std::uint64_t>(progress), total);
}

void UI_LumoProgressBarAdapter::SetMinMax(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  if (!bounds.HasBoth()) return;
  const double min_value = *bounds.mMinimum;
  const double max_value = *bounds.mMaximum;
  QEL_ASSERT(min_value <= max_value);
  mMinimum = min_value;
  mMaximum = max_value;
  mProgressBar->SetProgress(0, GetTotal(mMinimum, mMaximum));
}

void UI_LumoProgressBarAdapter::display(const double& value) {
  const std::uint64_t total = mProgressBar->GetTotal();
  mProgressBar->SetProgress(GetProgress(value, mMinimum, total), total);
}

// From the frame, which the layout may have stretched.
void UI_LumoProgressBarAdapter::measure(tamrel::extents_t& extents) {
  MeasureLocalRect(extents, *mProgressBar, UI_ControlView::DefaultTextSize());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoProgressBarAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoProgressBarAdapter>;

}  // namespace qelvesklumo
