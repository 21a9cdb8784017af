#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <string>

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
