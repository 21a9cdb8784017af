#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>

#include <iosfwd>

namespace tamrel {

// The top view counts as the first level.
inline constexpr int max_view_nesting = 256;

// Reads one layout, which begins at `position`, and reports its cells and then its views to `suite`
// in text order. `root` is the parent of the top view. Returns the position of the token after the
// layout; the rest of the text is not read.
//
// Throws stream_error_t if the text is malformed or a view cannot be added, and whatever the
// suite's other procedures throw. What was reported until then keeps its effects.
QELVESKLUMO_API line_position_t parse_lumo(std::istream& in, const line_position_t& position,
                                           const boost::any& root,
                                           const lumo_callback_suite_t& suite);

// Whether `name` is a word of the layout language, which no cell can be called.
QELVESKLUMO_API bool is_lumo_keyword(name_t name);

}  // namespace tamrel
