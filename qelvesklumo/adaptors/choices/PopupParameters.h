#pragma once

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>

#include <cstdint>
#include <string>

// The parameters of a popup that only concern its control.

namespace qelvesklumo {

inline constexpr Parameter<std::string> kPopupType{"popup_type"_name, kNoDefault,
                                                   "'touch_popup' or 'touch_menu'."};
inline constexpr Parameter<std::string> kPopupTitle{"title"_name, kNoDefault,
                                                    "The heading of a 'touch_menu'."};
inline constexpr Parameter<bool> kSearchable{"searchable"_name, false,
                                             "The menu has a field that narrows it down."};
inline constexpr Parameter<bool> kIsSearchable{"is_searchable"_name, false, "The same."};
inline constexpr Parameter<bool> kPopupIsQuiet{"is_quiet"_name, false,
                                               "The border appears only under the pointer."};
inline constexpr Parameter<std::string> kMeasureStrategy{
    "measureStrategy"_name, "default", "Which texts its width fits: 'selectedItem' or 'maxItem'."};
inline constexpr Parameter<int> kPopupMinimumWidthChars{
    "popup_minimum_width_chars"_name, kNoDefault, "The least width, in characters."};
inline constexpr Parameter<int> kPopupMaximumWidthChars{
    "popup_maximum_width_chars"_name, kNoDefault, "The greatest width, in characters."};
inline constexpr Parameter<bool> kAllowMouseScroll{"allow_mouse_scroll"_name, true,
                                                   "The wheel steps through the items."};
inline constexpr Parameter<bool> kAlwaysNotify{"always_notify"_name, false,
                                               "Choosing the current item again counts."};
inline constexpr Parameter<bool> kCustomDraw{"custom_draw"_name, true,
                                             "The popup, not the desktop, draws the rows."};
inline constexpr PixelParameter<std::int16_t> kPopupMaxHeight{"popup_max_height"_name, kNoDefault,
                                                              "A longer menu scrolls."};
inline constexpr PixelParameter<int> kSelectionColumnWidth{
    "iconpopup_selection_column_width"_name, 20, "The column that marks the current item."};
inline constexpr PixelParameter<int> kIconColumnWidth{"iconpopup_icon_column_width"_name,
                                                      kNoDefault, "The column of icons."};
inline constexpr Parameter<bool> kVerticalSeparator{"iconpopup_include_vertical_separator"_name,
                                                    false, "A line between those and the texts."};
inline constexpr PixelParameter<int> kItemHeight{"iconpopup_item_height"_name, kNoDefault,
                                                 "The height of a row."};
inline constexpr Parameter<int> kIconPopupFontSize{"iconpopup_font_size"_name, kNoDefault,
                                                   "The size of the texts."};
inline constexpr Parameter<qelcore::UTF16String> kSelectionIconName{
    "iconpopup_selection_icon_name"_name, kNoDefault, "Replaces the check mark."};
inline constexpr Parameter<qelcore::UTF16String> kSelectionIconDarkName{
    "iconpopup_selection_icon_dark_name"_name, kNoDefault, "The same, in dark themes."};

// A popup that shows text, of the class and the type that "popup_type" and "searchable" ask for.
qelui::controls::UI_PopupSharedPtr CreatePopup(const dictionary_t& params);

// Applies what says how any popup looks, how its menu does, and when it notifies. Throws bad_cast
// if an "iconpopup_" key has the wrong type.
void ConfigurePopup(qelui::controls::UI_Popup& popup, const dictionary_t& params);

// The width of `popup` with room for the number of characters that `count` gives; 0 for less than
// one.
int ReadPopupWidth(const qelui::controls::UI_Popup& popup, const dictionary_t& params,
                   const Parameter<int>& count);

}  // namespace qelvesklumo
