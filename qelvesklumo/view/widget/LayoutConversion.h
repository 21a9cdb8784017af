#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/Layout.h>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

// Between the layout engine's records and the toolkit's, for controls that measure and place
// themselves.

namespace qelvesklumo {

QELVESKLUMO_API qelui::ui::LayoutExtents Create(const tamrel::extents_t& extents);
QELVESKLUMO_API tamrel::extents_t Convert(const qelui::ui::LayoutExtents& extents);
QELVESKLUMO_API qelui::ui::LayoutPlaceData Convert(const tamrel::place_data_t& place);

}  // namespace qelvesklumo
