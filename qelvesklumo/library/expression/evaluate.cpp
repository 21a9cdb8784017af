/*
 * Parses one expression into tokens and requires the end of the stream before evaluating, so
 * trailing text fails without any hook of the machine having run.
 */
#include <qelvesklumo/library/expression/evaluate.hpp>

#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>

namespace tamrel {

any_regular_t evaluate_expression(std::istream& stream, const line_position_t& start,
                                  virtual_machine_t& machine) {
  expression_parser parser(stream, start);
  array_t expression;
  parser.require_expression(expression);
  parser.require_token(eof_k);
  return machine.value_of(expression);
}

}  // namespace tamrel
