#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <string>

#include <string>
#include <string_view>

// The parameters that many widgets share, declared once. A widget whose page gives one of them
// another default or meaning declares it as `shared::kCharacters.WithDefault(30, "...")`, and one
// whose page gives it another type declares its own.

namespace qelvesklumo::shared {

// The size that a widget asks for.
inline constexpr PixelParameter<int> kWidth{"width"_name, kNoDefault,
                                            "Usually the least width, without the label."};
inline constexpr PixelParameter<int> kHeight{"height"_name, kNoDefault,
                                             "Usually the least height."};
inline constexpr PixelParameter<float> kMinLength{"minLength"_name, kNoDefault,
                                                  "The length, in pixels."};
inline constexpr PixelParameter<float> kMinThickness{"minThickness"_name, kNoDefault,
                                                     "The thickness, in pixels."};

// The cells of the standard binding, for a widget that reads them itself.
inline constexpr Parameter<name_t> kBind{"bind"_name, kNoDefault,
                                         "The interface cell that the widget shows and sets."};
inline constexpr Parameter<name_t> kBindView{"bind_view"_name, kNoDefault,
                                             "A cell that it only shows; this may be an output."};
inline constexpr Parameter<name_t> kBindController{"bind_controller"_name, kNoDefault,
                                                   "A cell that it only sets."};
inline constexpr Parameter<bool> kBindFinal{"bind_final"_name, false,
                                            "Sets the cell only when the edit ends."};

// A common parameter, here for the widgets that give it another default.
inline constexpr Parameter<bool> kWantsFocus{"wants_focus"_name, true,
                                             "Whether the widget takes the keyboard."};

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
inline constexpr Parameter<bool> kColorManaged{
    "color_managed"_name, false,
    "The host's colour management makes the colour of the cell's value, whatever it is."};
inline constexpr Parameter<bool> kUsePadding{"use_padding"_name, false,
                                             "A line between the outline and what it frames."};
inline constexpr Parameter<bool> kDisplayDisable{"display_disable"_name, false,
                                                 "Drawn faded, as a disabled control is."};
inline constexpr Parameter<int> kDiameter{"diameter"_name, kNoDefault,
                                          "The side of the dial, in characters \"0\" of the "
                                          "default font."};

// Texts.
inline constexpr Parameter<bool> kBold{"bold"_name, false, "The text is bold."};
inline constexpr Parameter<bool> kItalic{"italic"_name, false, "The text is italic."};
inline constexpr Parameter<bool> kMultiLine{"multiLine"_name, false, "The text has several lines."};
inline constexpr Parameter<int> kMaxCharacters{"max_characters"_name, kNoDefault,
                                               "The longest text that can be typed."};
inline constexpr Parameter<qelcore::UTF16String> kPlaceholder{"placeholder"_name, kNoDefault,
                                                              "Shown while the field is empty."};
inline constexpr Parameter<name_t> kTextTruncation{
    "text_truncation"_name, "end_ellipsis"_name,
    "How a line that is too long is cut off: `@none`, `@end` or `@end_ellipsis`."};
inline constexpr Parameter<std::string> kLumoSource{"lumo_source"_name, kNoDefault,
                                                    "The file name of a nested layout."};

// Numbers.
inline constexpr Parameter<double> kNumberValue{"value"_name, kNoDefault,
                                                "What it shows without a cell."};
inline constexpr Parameter<int> kDigits{"digits"_name, kNoDefault, "The least width, in digits."};
inline constexpr Parameter<int> kDecimalPlaces{"decimal_places"_name, kNoDefault,
                                               "How many are shown and kept."};
inline constexpr Parameter<double> kIncrement{"increment"_name, 1, "The step of an arrow key."};
inline constexpr Parameter<double> kCmdIncrement{"cmd_increment"_name, kNoDefault,
                                                 "The same with Command (Ctrl) held."};
inline constexpr Parameter<double> kShiftIncrement{"shift_increment"_name, kNoDefault,
                                                   "The same with Shift held."};
inline constexpr Parameter<bool> kShowEditBox{"show_editbox"_name, kNoDefault,
                                              "A field for typing the number."};
inline constexpr Parameter<bool> kSnapToInt{"snap_to_int"_name, true,
                                            "The thumb stops only at whole numbers."};

// A range: `{ min_value: ..., max_value: ... }`, or a cell that holds one.
constexpr Parameter<any_regular_t> BoundsParameter(name_t name, std::string_view meaning) {
  return {name, kNoDefault, meaning, ParameterType::kDictionary};
}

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

// A list has no label, hover, font or theme of its own, and Tab reaches it whatever "wants_focus"
// says.
inline constexpr CommonSteps kListSteps{CommonStep::kTooltip, CommonStep::kDefaultFocus,
                                        CommonStep::kLayoutRules, CommonStep::kScale};

}  // namespace qelvesklumo::list_parameters
