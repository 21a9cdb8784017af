#pragma once

#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <boost/any.hpp>

#include <iosfwd>
#include <string_view>

namespace qelvesklumo {

// Adds the widgets of a layout script to the token's view, below `parent`, and its cells to the
// layout sheet. `machine` evaluates the widgets' parameters. Throws tamrel::stream_error_t, whose
// position shows `name`, for an error of the script or of a widget.
void ParseWidgets(std::istream& script, std::string_view name, const WidgetNode& parent,
                  const FactoryToken& token, tamrel::virtual_machine_t& machine);

// What the layout parser calls for each widget. `parent` and the result hold a WidgetNode. The
// entries of a dictionary under "parameters" count as the widget's own, and override those.
boost::any CreateWidgetCallback(const FactoryToken& token, const boost::any& parent, name_t widget,
                                const dictionary_t& params, const WidgetFactoryFunction& factory);

}  // namespace qelvesklumo
