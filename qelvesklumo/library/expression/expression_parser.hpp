#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/lex_stream.hpp>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/nesting.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <iosfwd>

namespace tamrel {

// Parses expressions into the postfix token arrays that virtual_machine_t evaluates, and is the
// base of the parsers of the declaration languages.
//
// An `is_` operation consumes its construct and returns true, or consumes nothing and returns
// false; where it would return false, its `require_` twin throws. Every error is a stream_error_t,
// after which the parser and the array that it was filling are of no further use.
class QELVESKLUMO_API expression_parser {
 public:
  static constexpr int max_nesting = max_expression_nesting;

  // `stream` must outlive the parser.
  expression_parser(std::istream& stream, const line_position_t& start);

  // These append to `tokens`. Named arguments (`a: 1, b: 2`) evaluate to a dictionary.
  bool is_expression(array_t& tokens);
  void require_expression(array_t& tokens);
  bool is_named_argument_list(array_t& tokens);

  bool is_token(name_t kind);
  // Moves the value out of the token, which is then never put back.
  bool is_token(name_t kind, any_regular_t& value);
  void require_token(name_t kind);
  void require_token(name_t kind, any_regular_t& value);

  bool is_keyword(name_t word);
  void require_keyword(name_t word);

  bool is_identifier(name_t& name);
  bool is_lead_comment(string_t& text);
  bool is_trail_comment(string_t& text);

  // Applies to the words that have not been looked at yet.
  void set_keyword_lookup(keyword_lookup_t lookup);

  // Copy the result to keep it past the next token.
  const line_position_t& next_position();

  // Reports `message` at the next token.
  [[noreturn]] void throw_exception(const char* message);

 private:
  class nesting_t;

  bool is_binary_expression(array_t& tokens, int min_precedence);
  bool is_unary_expression(array_t& tokens);
  bool is_postfix_expression(array_t& tokens);
  bool is_primary_expression(array_t& tokens);
  bool is_literal(array_t& tokens);
  bool is_name(array_t& tokens);
  bool is_array(array_t& tokens);
  bool is_dictionary(array_t& tokens);
  bool is_variable_or_function(array_t& tokens);
  bool is_argument_list(array_t& tokens);
  bool is_named_argument(array_t& tokens);
  void require_branch(array_t& tokens);

  // Consumes the next token if it is of this kind; otherwise returns null.
  const lex_token_t* accept(name_t kind);
  const lex_token_t& expect(name_t kind);

  lex_stream_t lexer_m;
  int nesting_m = 0;
};

}  // namespace tamrel
