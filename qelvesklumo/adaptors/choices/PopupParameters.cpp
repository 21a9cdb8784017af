#include <qelvesklumo/adaptors/choices/PopupParameters.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_TouchPopup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <cstdint>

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
  return kDefault;
}

PopupIconMenuParameters ReadIconMenuParameters(const dictionary_t& params,
                                               PopupIconMenuParameters rows) {
  const auto readName = [&params](name_t key, qelcore::UTF16String& name) {
    if (std::string text; get_value_strictly(params, key, text)) {
      name = qelcore::string::UTF8to16(text);
    }
  };
  rows.verticalSeparator = false;
  get_value_strictly(params, "iconpopup_selection_column_width"_name, rows.selectionColumnWidth);
  get_value_strictly(params, "iconpopup_icon_column_width"_name, rows.iconColumnWidth);
  get_value_strictly(params, "iconpopup_item_height"_name, rows.itemHeight);
  get_value_strictly(params, "iconpopup_include_vertical_separator"_name, rows.verticalSeparator);
  readName("iconpopup_selection_icon_name"_name, rows.selectionIconName);
  readName("iconpopup_selection_icon_dark_name"_name, rows.selectionIconDarkName);
  get_value_strictly(params, "iconpopup_font_size"_name, rows.fontSize);
  return rows;
}

// What a parameter leaves open stays as it is, for the sake of a control that the host has made.
template <typename T, typename Argument>
void Apply(const dictionary_t& params, name_t key, UI_Popup& popup,
           void (UI_Popup::*set)(Argument)) {
  if (T value{}; get_value(params, key, value)) (popup.*set)(value);
}

}  // namespace

UI_PopupSharedPtr CreatePopup(const dictionary_t& params) {
  const auto type = value_or<std::string>(params, "popup_type"_name);
  if (type == "touch_popup") return new UI_TouchPopup;
  if (type == "touch_menu") return new UI_TouchMenu(ReadLocalizedText(params, "title"_name));

  const bool searchable =
      value_or(params, "searchable"_name, false) || value_or(params, "is_searchable"_name, false);
  return new UI_Popup(searchable ? PopupType::kSearchable : PopupType::kMenu);
}

void ConfigurePopup(UI_Popup& popup, const dictionary_t& params) {
  popup.SetPopupVariantType(value_or(params, "is_quiet"_name, false)
                                ? UI_Popup::VariantType::kQuiet
                                : UI_Popup::VariantType::kStandard);
  const auto* strategy = tamrel::get_if<string_t>(params, "measureStrategy"_name);
  if (strategy && qelui::skins::IsRunningV7OrBeyond()) {
    popup.SetPickerMeasureStrategy(ToMeasureStrategy(strategy->view()));
  }
  if (const int width = ReadPopupWidth(popup, params, "popup_maximum_width_chars"_name)) {
    popup.SetPopupMaximumWidth(static_cast<float>(width));
  }

  Apply<bool>(params, "allow_mouse_scroll"_name, popup, &UI_Popup::SetAllowMouseScroll);
  Apply<bool>(params, "always_notify"_name, popup, &UI_Popup::SetAlwaysNotify);
  Apply<bool>(params, "custom_draw"_name, popup, &UI_Popup::SetShouldUseCustomDrawnMenu);
  Apply<std::int16_t>(params, "popup_max_height"_name, popup, &UI_Popup::SetMaxFlyoutMenuHeight);
  popup.SetIconMenuParameters(ReadIconMenuParameters(params, popup.GetMenuStyle().rows));
}

int ReadPopupWidth(const UI_Popup& popup, const dictionary_t& params, name_t key) {
  const int count = value_or(params, key, 0);
  if (count < 1) return 0;
  return ConvertCharWidthToPixelWidth(count, popup.GetFontSize()) + kPopupChromeWidth;
}

}  // namespace qelvesklumo
