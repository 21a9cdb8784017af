#pragma once

#include <qelvesklumo/view/widget/WidgetRequest.h>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <optional>
#include <string>

namespace qelvesklumo {

// The widget that a group's "header" asks for.
struct HeaderCall {
  name_t mWidget;
  dictionary_t mParams;
};

// Evaluates the first expression in `text`, which sees no variables. Of its calls with named
// arguments the last one counts; without any, the result names no widget. Throws stream_error_t if
// the text does not parse, and passes on what the evaluation throws.
HeaderCall ParseHeader(const std::string& text);

// Makes and binds a widget that its group lays out, in place of the layout engine. The view owns
// the adapter. A kind of widget that cannot be a header is reported, and gives nothing.
std::optional<tamrel::poly_placeable_t> CreateWidgetInHeader(const WidgetRequest& request);

}  // namespace qelvesklumo
