#pragma once

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <cstdint>
#include <string>

// The parameters of a popup that only concern its control. Those of the icon menu fail the view
// with a bad cast where they hold another type; the others count as absent.

namespace qelvesklumo {

inline constexpr Parameter<std::string> kPopupType{
    "popup_type"_name, kNoDefault,
    "`'touch_popup'` is taller, as are its rows. `'touch_menu'` also has a heading in its menu. "
    "Neither is searchable."};
inline constexpr Parameter<qelcore::UTF16String> kPopupTitle{"title"_name, kNoDefault,
                                                             "The heading of a `'touch_menu'`."};
inline constexpr Parameter<bool> kSearchable{"searchable"_name, false,
                                             "The menu has a field that narrows it down."};
inline constexpr Parameter<bool> kIsSearchable{"is_searchable"_name, false,
                                               "The same as `searchable`."};
inline constexpr auto kPopupIsQuiet = shared::kIsQuiet.WithMeaning(
    "The border appears only under the pointer. A picture is always quiet.");
inline constexpr Parameter<std::string> kMeasureStrategy{
    "measureStrategy"_name, "default",
    "From skin generation 7: `'selectedItem'` fits the shown text, and `'maxItem'` all items, "
    "whatever `dynamic_layout` says."};
inline constexpr Parameter<int> kPopupMinimumWidthChars{
    "popup_minimum_width_chars"_name, kNoDefault,
    "The least width, in characters. Under the Vantor policy it needs a `width` too."};
inline constexpr Parameter<int> kPopupMaximumWidthChars{
    "popup_maximum_width_chars"_name, kNoDefault,
    "The greatest width, in characters. A longer text ends in an ellipsis."};
inline constexpr Parameter<bool> kAllowMouseScroll{
    "allow_mouse_scroll"_name, true,
    "The wheel steps through the items while the popup has the focus."};
inline constexpr Parameter<bool> kAlwaysNotify{
    "always_notify"_name, false, "Choosing the current item again counts as a choice."};
inline constexpr Parameter<bool> kCustomDraw{
    "custom_draw"_name, true,
    "With `false` the desktop's style draws the rows, and the `iconpopup_` keys have no effect."};
inline constexpr PixelParameter<std::int16_t> kPopupMaxHeight{
    "popup_max_height"_name, kNoDefault, "A longer menu scrolls. At most 10,000 pixels."};
inline constexpr auto kSelectionColumnWidth =
    PixelParameter<int>{"iconpopup_selection_column_width"_name, 20,
                        "The width of the column that marks the current item."}
        .Required();
inline constexpr auto kIconColumnWidth =
    PixelParameter<int>{"iconpopup_icon_column_width"_name, kNoDefault,
                        "The width of the column of icons and swatches; by default as needed."}
        .Required();
inline constexpr auto kVerticalSeparator =
    Parameter<bool>{"iconpopup_include_vertical_separator"_name, false,
                    "A line between those columns and the texts."}
        .Required();
inline constexpr auto kItemHeight =
    PixelParameter<int>{"iconpopup_item_height"_name, kNoDefault,
                        "The height of a row; by default the popup's."}
        .Required();
inline constexpr auto kIconPopupFontSize =
    Parameter<int>{"iconpopup_font_size"_name, kNoDefault,
                   "The size of the texts; by default the popup's."}
        .Required();
inline constexpr auto kSelectionIconName =
    Parameter<qelcore::UTF16String>{
        "iconpopup_selection_icon_name"_name, kNoDefault,
        "An image resource that replaces the check mark in light themes."}
        .Required();
inline constexpr auto kSelectionIconDarkName =
    Parameter<qelcore::UTF16String>{"iconpopup_selection_icon_dark_name"_name, kNoDefault,
                                    "The same, in dark themes."}
        .Required();

// A popup that shows text, of the class and the type that "popup_type" and "searchable" ask for.
qelui::controls::UI_PopupSharedPtr CreatePopup(const ParsedParameters& params);

// Applies what says how any popup looks, how its menu does, and when it notifies.
void ConfigurePopup(qelui::controls::UI_Popup& popup, const ParsedParameters& params);

// The width of `popup` with room for the number of characters that `count` gives; 0 for less than
// one.
int ReadPopupWidth(const qelui::controls::UI_Popup& popup, const ParsedParameters& params,
                   const Parameter<int>& count);

}  // namespace qelvesklumo
