#pragma once

// The declarations that the parsers of property models and layouts report, as values, for the
// parser's thread.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <boost/function.hpp>

#include <span>
#include <vector>

// The declarations that property models and layouts have in common, as their parsers report them.
// An expression or comment that the text leaves out is empty, and its position is the default.

namespace tamrel {

class sheet_t;

// One term of a relate clause.
struct parsed_relation_t {
  std::vector<name_t> name_set_m;
  line_position_t position_m;  // Of the expression.
  array_t expression_m;
  string_t lead_comment_m;
  string_t trail_comment_m;
};

using add_relation_proc_t =
    boost::function<void(const line_position_t& position, const array_t& condition,
                         std::span<const parsed_relation_t> terms, const string_t& trail_comment,
                         const string_t& lead_comment)>;

// The parser hands over the two arrays, which the sheet keeps.
using add_interface_proc_t = boost::function<void(
    name_t name, bool linked, const line_position_t& initializer_position, array_t initializer,
    const line_position_t& expression_position, array_t expression, const string_t& trail_comment,
    const string_t& lead_comment)>;

// Procedures that make the declaration in `sheet`, which must outlive them. Comments are dropped.
QELVESKLUMO_API add_relation_proc_t make_add_relation_proc(sheet_t& sheet);
QELVESKLUMO_API add_interface_proc_t make_add_interface_proc(sheet_t& sheet);

}  // namespace tamrel
