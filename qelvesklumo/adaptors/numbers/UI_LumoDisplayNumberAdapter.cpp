/*
 * Turns each number given to Show into a text with a unit. ChooseUnit picks the unit by the number
 * as it stands, RemoveScale converts it, a formatter writes it and the localized unit name
 * follows. The constructor reads the units before it sizes the control, because the room depends
 * on their names. The list must not change afterwards, since the formatter in use is recognized by
 * the address of its unit.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/NumberUnits.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/library/binding/number_unit.hpp>
#include <qelvesklumo/library/values/number_formatter.hpp>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace qelvesklumo {

// "display_number": the widget's name and the number in a cell, read-only. Of several units, which
// are listed by ascending factor, it takes the largest that the number reaches.
class UI_LumoDisplayNumberAdapter final : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoDisplayNumberAdapter(const DeclaredRequest& request);

  // The control holds the widget's name as well as the number, so it lays out both itself.
  void measure(tamrel::extents_t& extents) { mNumberDisplay->measure(extents); }
  void place(const tamrel::place_data_t& place) { mNumberDisplay->place(place); }

 private:
  int GetCharacterCount(int digits) const;
  const tamrel::number_unit_t& ChooseUnit(double value) const;
  void Show(const double& value) override;

  std::vector<tamrel::number_unit_t> mUnits;  // Never empty.
  boost::intrusive_ptr<controls::UI_DisplayText> mNumberDisplay;

  // A formatter is costly to make, and is kept while the unit stays the same.
  const tamrel::number_unit_t* mFormattedUnit = nullptr;
  // Empty until the first Show, which fills it before use.
  std::optional<tamrel::number_formatter_t> mFormatter;
};

namespace {

constexpr auto kDigits = shared::kDigits.WithDefault(5, "The room for the number.");

constexpr ParameterInfo kParameters[] = {
    kUnitFormat,
    kDigits,
    kUnits
        .WithMeaning("From small to large. Each has a `name`, a `scale` of `[factor, offset]`, "
                     "and perhaps a `format`.")
        .Required(),
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    // It takes no keyboard, and keeps the toolkit's font, size and theme.
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kText,
    .mBinding = WidgetBinding::kViewOnly,
    .mControlMember = "mNumberDisplay",
};

}  // namespace

UI_LumoDisplayNumberAdapter::UI_LumoDisplayNumberAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mUnits(ReadAtLeastOneUnit(request.arguments)),
      mNumberDisplay(AdoptOrCreate<controls::UI_DisplayText>(request, GetLabelGap())) {
  // The clamp also keeps a negative "digits" from becoming a huge number in the unsigned sum of
  // GetCharacterCount.
  const int digits = kDigits(request.arguments);
  mNumberDisplay->SetCharacterCount(
      GetCharacterCount(std::clamp(digits, 0, tamrel::max_sample_count)));
  mNumberDisplay->SetName(mName);
  Install(request, *mNumberDisplay);
}

// The control reserves the room of two digits for each character.
int UI_LumoDisplayNumberAdapter::GetCharacterCount(int digits) const {
  // With 5 digits and a longest name of 2 characters, 7 / 2 + 1 gives 4 characters, the room of 8
  // digits. The 1 makes up for the half lost in the division and leaves space for the blank before
  // the name.
  std::size_t longestName = 0;
  for (const auto& unit : mUnits) {
    longestName = std::max(longestName, Localized(unit.name_m).size());
  }
  return static_cast<int>((longestName + static_cast<std::size_t>(digits)) / 2 + 1);
}

// Finds the first unit that the value does not reach and steps back by one. With factors 1 and
// 1000, 1500 reaches both and gets the second. 0.5, a negative number or NaN does not even reach
// the first and gets it all the same, as nothing stands before it. The list must be in ascending
// order and not empty.
const tamrel::number_unit_t& UI_LumoDisplayNumberAdapter::ChooseUnit(double value) const {
  const auto tooLarge = std::ranges::find_if_not(
      mUnits, [value](const auto& unit) { return value >= unit.scale_m.first; });
  return tooLarge == mUnits.begin() ? *tooLarge : *std::prev(tooLarge);
}

void UI_LumoDisplayNumberAdapter::Show(const double& value) {
  const tamrel::number_unit_t& unit = ChooseUnit(value);
  // mFormattedUnit starts as null, so the first call always makes a formatter. A change of unit
  // makes a fresh one, which keeps nothing of the former format.
  if (std::exchange(mFormattedUnit, &unit) != &unit) mFormatter.emplace().set_format(unit.format_m);
  auto text = qelcore::string::UTF8to16(mFormatter->format(RemoveScale(unit, value)));
  // A unit without a name adds no trailing blank either.
  if (!unit.name_m.empty()) text += u' ' + Localized(unit.name_m);
  mNumberDisplay->SetValue(text);
}

// This specialization has to stand before the instantiation below, which may use it.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoDisplayNumberAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoDisplayNumberAdapter>;

}  // namespace qelvesklumo
