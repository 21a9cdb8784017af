#pragma once

// Reading property-model texts. On the caller's thread; a malformed text throws the parser's error
// with its place, and the declarations before it have been reported.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/property_model/vesk_callback_suite.hpp>

#include <iosfwd>

namespace tamrel {

// Reads every sheet of a property-model text, which begins at `position`, and reports their
// declarations to `suite` in text order. Throws stream_error_t if the text is malformed, and
// whatever the suite throws; the declarations reported until then keep their effects.
QELVESKLUMO_API void parse_vesk(std::istream& in, const line_position_t& position,
                                const vesk_callback_suite_t& suite);

// Whether `name` is a word of the property-model language, which no cell can be called.
QELVESKLUMO_API bool is_vesk_keyword(name_t name);

}  // namespace tamrel
