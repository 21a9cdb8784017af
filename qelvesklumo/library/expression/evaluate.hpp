#pragma once

// Evaluating a text that holds one expression, such as a value given on a command line. Safe on
// any thread that owns the stream and the machine.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <iosfwd>

namespace tamrel {

// Reads one expression from `stream`, which must hold nothing after it, and evaluates it on
// `machine`, whose variable lookup gives the value of each variable that it names. A text that is
// no expression throws the parser's error, placed from `start` (format_script_error words it);
// what the evaluation throws passes through.
QELVESKLUMO_API any_regular_t evaluate_expression(std::istream& stream,
                                                  const line_position_t& start,
                                                  virtual_machine_t& machine);

}  // namespace tamrel
