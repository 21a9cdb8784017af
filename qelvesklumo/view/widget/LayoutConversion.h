#pragma once

#include <qelui/ui/Layout.h>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

// Between the layout engine's records and the toolkit's, for controls that measure and place
// themselves.

namespace qelvesklumo {

qelui::ui::LayoutExtents Create(const tamrel::extents_t& extents);
tamrel::extents_t Convert(const qelui::ui::LayoutExtents& extents);
qelui::ui::LayoutPlaceData Convert(const tamrel::place_data_t& place);

}  // namespace qelvesklumo
