/*
 * Turns the script's parameters into a popup control and its settings. CreatePopup chooses the
 * class, and ConfigurePopup then sets up that popup or one that already exists. Most settings are
 * touched where the script gives them and otherwise keep the control's own value; the variant and
 * the vertical separator are the exceptions, being set on every call. Widths given in characters
 * become pixels through the popup's font size.
 */
#include <qelvesklumo/adaptors/choices/PopupParameters.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_TouchPopup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

// What a popup needs beside its text, for the border and the arrow.
constexpr int kPopupChromeWidth = 30;

UI_Popup::PickerMeasureStrategy ToMeasureStrategy(std::string_view measurementStrategyString) {
  using enum UI_Popup::PickerMeasureStrategy;
  if (measurementStrategyString == "default") return kDefault;
  if (measurementStrategyString == "selectedItem") return kSelectedItem;
  if (measurementStrategyString == "maxItem") return kMaxItem;
  // NOLINTNEXTLINE(readability-container-size-empty): the condition is the report's text.
  QEL_ASSERT(measurementStrategyString == "");
  // The empty string means the default strategy, and an unknown word ends here too if the
  // assertion lets the code go on.
  return kDefault;
}

// Stores the parameter in `result` where the script gives it.
template <typename T>
void Read(const ParsedParameters& params, const Parameter<T>& parameter, T& result) {
  // T is deduced from both the parameter and `result`, so the field must have exactly the
  // parameter's type.
  if (std::optional<T> value = parameter.Find(params)) result = std::move(*value);
}

// `rows` arrives as a copy of the popup's present style, so a key that the script leaves out keeps
// that style's value.
PopupIconMenuParameters ReadIconMenuParameters(const ParsedParameters& params,
                                               PopupIconMenuParameters rows) {
  // The separator is not inherited from the style: without its key it is off. This must precede
  // the Read of kVerticalSeparator, or it would undo the script's choice.
  rows.verticalSeparator = false;
  Read(params, kSelectionColumnWidth, rows.selectionColumnWidth);
  Read(params, kIconColumnWidth, rows.iconColumnWidth);
  Read(params, kItemHeight, rows.itemHeight);
  Read(params, kVerticalSeparator, rows.verticalSeparator);
  Read(params, kSelectionIconName, rows.selectionIconName);
  Read(params, kSelectionIconDarkName, rows.selectionIconDarkName);
  Read(params, kIconPopupFontSize, rows.fontSize);
  return rows;
}

// What a parameter leaves open stays as it is, for the sake of a control that the host has made.
template <typename T, typename Argument>
void Apply(const ParsedParameters& params, const Parameter<T>& parameter, UI_Popup& popup,
           void (UI_Popup::*set)(Argument)) {
  // T and Argument are deduced apart, so the setter may take the value as another type that it
  // converts to, such as a const reference.
  if (const std::optional<T> value = parameter.Find(params)) (popup.*set)(*value);
}

}  // namespace

UI_PopupSharedPtr CreatePopup(const ParsedParameters& params) {
  const std::string type = kPopupType(params);
  // The touch types are decided before the search parameters are looked at, which therefore have
  // no effect on them. Any other type falls through to a plain UI_Popup.
  if (type == "touch_popup") return new UI_TouchPopup;
  if (type == "touch_menu") return new UI_TouchMenu(Localized(kPopupTitle(params)));

  // One of the two keys is enough: `searchable` false with `is_searchable` true still gives a
  // searchable menu.
  const bool searchable = kSearchable(params) || kIsSearchable(params);
  return new UI_Popup(searchable ? PopupType::kSearchable : PopupType::kMenu);
}

void ConfigurePopup(UI_Popup& popup, const ParsedParameters& params) {
  popup.SetPopupVariantType(kPopupIsQuiet(params) ? UI_Popup::VariantType::kQuiet
                                                  : UI_Popup::VariantType::kStandard);
  const std::optional<std::string> strategy = kMeasureStrategy.Find(params);
  // Before generation 7 the strategy is not even parsed, so an unknown word goes unreported there.
  if (strategy && qelui::skins::IsRunningV7OrBeyond()) {
    popup.SetPickerMeasureStrategy(ToMeasureStrategy(*strategy));
  }
  // A width of 0 means that no maximum was asked for, and the popup keeps the one it has.
  if (const int width = ReadPopupWidth(popup, params, kPopupMaximumWidthChars)) {
    popup.SetPopupMaximumWidth(static_cast<float>(width));
  }

  Apply(params, kAllowMouseScroll, popup, &UI_Popup::SetAllowMouseScroll);
  Apply(params, kAlwaysNotify, popup, &UI_Popup::SetAlwaysNotify);
  Apply(params, kCustomDraw, popup, &UI_Popup::SetShouldUseCustomDrawnMenu);
  Apply(params, kPopupMaxHeight, popup, &UI_Popup::SetMaxFlyoutMenuHeight);
  popup.SetIconMenuParameters(ReadIconMenuParameters(params, popup.GetMenuStyle().rows));
}

int ReadPopupWidth(const UI_Popup& popup, const ParsedParameters& params,
                   const Parameter<int>& count) {
  const int characters = count(params);
  // Tested before the chrome is added, so that a missing or negative count gives 0 and not a width
  // of 30.
  if (characters < 1) return 0;
  // Uses the popup's current font size, so the font has to be set before this is called. If the
  // characters come to 140 pixels, the result is 170.
  return ConvertCharWidthToPixelWidth(characters, popup.GetFontSize()) + kPopupChromeWidth;
}

}  // namespace qelvesklumo
