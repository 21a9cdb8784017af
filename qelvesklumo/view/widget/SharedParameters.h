#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <string>

// The parameters that many widgets share, declared once. A widget whose page gives one of them
// another default or meaning declares it as `shared::kCharacters.WithDefault(30, "...")`, and one
// whose page gives it another type declares its own.

namespace qelvesklumo::shared {

inline constexpr Parameter<name_t> kOrientation{"orientation"_name, "horizontal"_name,
                                                "Or `@vertical`."};
inline constexpr Parameter<any_regular_t> kItems{
    "items"_name, kNoDefault, "The entries, or a cell of the property model that holds them.",
    ParameterType::kArray};
inline constexpr Parameter<double> kMinValue{"min_value"_name, kNoDefault, "The least value."};
inline constexpr Parameter<double> kMaxValue{"max_value"_name, kNoDefault, "The greatest value."};
inline constexpr Parameter<int> kCharacters{"characters"_name, kNoDefault,
                                            "The width, in characters of its font."};
inline constexpr Parameter<any_regular_t> kValue{"value"_name, kNoDefault,
                                                 "What the cell holds while this is chosen."};
inline constexpr Parameter<any_regular_t> kValueOn{"value_on"_name, true,
                                                   "What the cell holds when on."};
inline constexpr Parameter<any_regular_t> kValueOff{"value_off"_name, false,
                                                    "What the cell holds when off."};
inline constexpr Parameter<bool> kShowBorder{"show_border"_name, true, "Draws the frame."};
inline constexpr Parameter<bool> kIsQuiet{"is_quiet"_name, false,
                                          "Drawn without a frame until the pointer is over it."};
inline constexpr Parameter<bool> kIsEmphasized{"is_emphasized"_name, false,
                                               "Draws it in the accent colour."};
inline constexpr Parameter<bool> kIsSelected{"is_selected"_name, false, "Drawn as switched on."};
inline constexpr Parameter<bool> kMenuItem{
    "menu_item"_name, false, "Releasing the pointer over it presses it, as in a menu."};
inline constexpr Parameter<bool> kShowHoldIcon{"show_hold_icon"_name, false,
                                               "A corner mark on the picture."};
inline constexpr Parameter<bool> kInnerBevel{"button_inner_bevel"_name, kNoDefault,
                                             "Outlines the inner bevel of the border."};
inline constexpr Parameter<bool> kOuterBevel{"button_outer_bevel"_name, kNoDefault,
                                             "Outlines the outer bevel of the border."};
inline constexpr Parameter<bool> kInsetUndrawnSpace{
    "inset_undrawn_space"_name, kNoDefault, "Insets the room that the border leaves undrawn."};
inline constexpr Parameter<std::string> kOnText{"on_text"_name, kNoDefault, "The text when on."};
inline constexpr Parameter<std::string> kOffText{"off_text"_name, kNoDefault, "The text when off."};
inline constexpr Parameter<name_t> kMinMaxFilter{"min_max_filter"_name, kNoDefault,
                                                 "A cell that holds the range, as a dictionary."};

}  // namespace qelvesklumo::shared

// The parameters that shape a list box, which every kind of list reads.
namespace qelvesklumo::list_parameters {

// A string: the name @horizontal is no orientation of a list.
inline constexpr Parameter<std::string> kOrientation{
    "orientation"_name, "vertical",
    "`'horizontal'` lines the rows up across, and exchanges the width and height that the items "
    "give."};
inline constexpr Parameter<bool> kUseCheckboxes{"useCheckboxes"_name, false,
                                                "Each row has a check box."};
inline constexpr Parameter<bool> kWrapItems{"wrap_items"_name, false,
                                            "Long rows are not cut short."};
inline constexpr PixelParameter<float> kRowHeight{"row_height"_name, kNoDefault,
                                                  "The height of each row of text."};
inline constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
    kNoDefault, "A frame around the list, or none; without it, the list has its usual frame.");
inline constexpr Parameter<bool> kShowDivider{"show_divider"_name, false, "A line between rows."};

// A list has no label, hover, font or theme of its own.
inline constexpr CommonSteps kListSteps{CommonStep::kTooltip, CommonStep::kFocus,
                                        CommonStep::kLayoutRules, CommonStep::kScale};

}  // namespace qelvesklumo::list_parameters
