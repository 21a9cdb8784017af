/*
 * Parses a text into expression tokens, evaluates such a text on a fresh virtual machine, and
 * repeats a text a given number of times.
 */
#pragma once

#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <sstream>
#include <string>

namespace test_support {

// The tokens of `text`, all of which must be one expression.
inline tamrel::array_t parse_expression(const std::string& text) {
  std::istringstream stream(text);
  tamrel::expression_parser parser(stream, {});
  tamrel::array_t tokens;
  parser.require_expression(tokens);
  // Without this, anything left over after the first complete expression would go unnoticed.
  parser.require_token(tamrel::eof_k);
  return tokens;
}

inline tamrel::any_regular_t evaluate_text(const std::string& text) {
  return tamrel::virtual_machine_t().value_of(parse_expression(text));
}

inline std::string repeated(const std::string& text, int count) {
  std::string result;
  // A count of zero or less gives an empty string.
  for (int i = 0; i < count; ++i) {
    result += text;
  }
  return result;
}

}  // namespace test_support
