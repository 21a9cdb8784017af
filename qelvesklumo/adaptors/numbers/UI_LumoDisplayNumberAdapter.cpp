#include <qelvesklumo/adaptors/numbers/UI_LumoDisplayNumberAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/NumberUnits.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <utility>

namespace qelvesklumo {
namespace {

constexpr auto kDigits = shared::kDigits.WithDefault(5, "The room for the number.");

constexpr ParameterInfo kParameters[] = {
    kUnitFormat,
    kDigits,
    kUnits.WithMeaning("From small to large. Each has a `name`, a `scale` of `[factor, offset]`, "
                       "and perhaps a `format`."),
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    // It takes no keyboard.
    .mSteps = kControlSteps.Without(CommonStep::kFocus),
    .mMeasure = MeasureRule::kText,
    .mBinding = WidgetBinding::kViewOnly,
};

}  // namespace

UI_LumoDisplayNumberAdapter::UI_LumoDisplayNumberAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mUnits(ReadAtLeastOneUnit(request.arguments)),
      mNumberDisplay(AdoptOrCreate<controls::UI_DisplayText>(request, GetLabelGap())) {
  const int digits = kDigits(request.arguments);
  mNumberDisplay->SetCharacterCount(
      GetCharacterCount(std::clamp(digits, 0, tamrel::max_sample_count)));
  mNumberDisplay->SetName(mName);
  Install(request, *mNumberDisplay);
}

// The control reserves the room of two digits for each character.
int UI_LumoDisplayNumberAdapter::GetCharacterCount(int digits) const {
  std::size_t longestName = 0;
  for (const auto& unit : mUnits) {
    longestName = std::max(longestName, Localized(unit.name_m).size());
  }
  return static_cast<int>((longestName + static_cast<std::size_t>(digits)) / 2 + 1);
}

const tamrel::number_unit_t& UI_LumoDisplayNumberAdapter::ChooseUnit(double value) const {
  const auto tooLarge = std::ranges::find_if_not(
      mUnits, [value](const auto& unit) { return value >= unit.scale_m.first; });
  return tooLarge == mUnits.begin() ? *tooLarge : *std::prev(tooLarge);
}

void UI_LumoDisplayNumberAdapter::Show(const double& value) {
  const tamrel::number_unit_t& unit = ChooseUnit(value);
  if (std::exchange(mFormattedUnit, &unit) != &unit) mFormatter.emplace().set_format(unit.format_m);
  auto text = qelcore::string::UTF8to16(mFormatter->format(RemoveScale(unit, value)));
  if (!unit.name_m.empty()) text += u' ' + Localized(unit.name_m);
  mNumberDisplay->SetValue(text);
}

const WidgetDeclaration& UI_LumoDisplayNumberAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
