#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

namespace qelvesklumo {

// "layout_script": puts the layout that the host serves under "identifier" in this widget's place.
// Its expressions see this widget's parameters as variables, its cells join the view's layout
// sheet, and its controls' identifiers are prefixed with "identifier" and the number "layoutId".
//
// Makes nothing if the host has no such layout. Throws std::bad_function_call if it serves no
// layouts at all, and std::runtime_error beyond 64 layouts included in one another, below 256
// widgets, or beyond 1,000 layouts included into the view or shown in its popup windows in all.
WidgetNode QEL_LayoutScriptAdapterFactory(const WidgetRequest& request);
const WidgetDeclaration& QEL_LayoutScriptDeclaration();

}  // namespace qelvesklumo
