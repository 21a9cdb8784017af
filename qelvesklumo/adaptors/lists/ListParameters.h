#pragma once

#include <qelvesklumo/view/widget/Parameter.h>

#include <string>

// The parameters of the list box, which every kind of list reads.
namespace qelvesklumo::list_parameters {

inline constexpr Parameter<std::string> kOrientation{
    "orientation"_name, "vertical", "Or 'horizontal', to line the rows up across."};
inline constexpr Parameter<bool> kUseCheckboxes{"useCheckboxes"_name, false,
                                                "Each row has a check box."};
inline constexpr Parameter<bool> kWrapItems{"wrap_items"_name, false,
                                            "Long rows are not cut short."};
inline constexpr PixelParameter<float> kRowHeight{"row_height"_name, kNoDefault,
                                                  "The height of each row of text."};
inline constexpr Parameter<bool> kShowBorder{"show_border"_name, true, "A frame around the list."};
inline constexpr Parameter<bool> kShowDivider{"show_divider"_name, false, "A line between rows."};

}  // namespace qelvesklumo::list_parameters
