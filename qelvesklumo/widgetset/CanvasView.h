#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>

namespace qelvesklumo::canvas {

// Builds a view whose top widget becomes a canvas container; see
// ICanvasWidgetSet::KestorLumoCanvasCreate.
tamrel::wyx_canvas::version_0::WYXCanvasControlRef CreateCanvasView(
    const char* text, std::uint32_t length, tamrel::wyx_canvas::version_0::sheet_shared_ptr_t sheet,
    const dictionary_t& params, tamrel::wyx_canvas::version_0::layout_sheet_ptr_t& layoutSheet,
    name_t* widgetName, dictionary_t* widgetParams,
    tamrel::wyx_canvas::version_0::opaque_layout_root_t* root);

}  // namespace qelvesklumo::canvas
