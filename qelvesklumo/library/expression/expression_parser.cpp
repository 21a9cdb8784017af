#include <qelvesklumo/library/expression/expression_parser.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <algorithm>
#include <utility>

namespace tamrel {
namespace {

enum class right_operand_t {
  deferred,  // Kept as a nested array, which the operator evaluates if it needs to.
  immediate,
};

struct binary_operator_t {
  name_t name_m;
  int precedence_m;  // The higher binds tighter. All associate to the left.
  right_operand_t right_operand_m = right_operand_t::immediate;
  const char* missing_operand_m = "Primary required.";
};

constexpr binary_operator_t binary_operators[] = {
    {or_k, 1, right_operand_t::deferred, "and_expression required"},
    {and_k, 2, right_operand_t::deferred, "bitwise_or_expression required"},
    {bitwise_or_k, 3, right_operand_t::deferred, "bitwise_xor_expression required"},
    {bitwise_xor_k, 4, right_operand_t::deferred, "bitwise_and_expression required"},
    {bitwise_and_k, 5, right_operand_t::deferred, "equality_expression required"},
    {equal_k, 6},
    {not_equal_k, 6},
    {less_k, 7},
    {greater_k, 7},
    {less_equal_k, 7},
    {greater_equal_k, 7},
    {bitwise_lshift_k, 8},
    {bitwise_rshift_k, 8},
    {add_k, 9},
    {subtract_k, 9},
    {multiply_k, 10},
    {divide_k, 10},
    {modulus_k, 10},
};

// Operators are named with a leading point, which most tokens that follow an operand lack.
constexpr bool is_operator_name(name_t name) { return name.c_str()[0] == '.'; }
static_assert(std::ranges::all_of(binary_operators, [](const auto& entry) {
  return is_operator_name(entry.name_m);
}));

// Consumes the next token if it is an operator that binds at least so tightly.
const binary_operator_t* accept_binary_operator(lex_stream_t& lexer, int min_precedence) {
  const name_t kind = lexer.get().kind_m;
  if (is_operator_name(kind)) {
    for (const binary_operator_t& candidate : binary_operators) {
      if (candidate.name_m == kind && candidate.precedence_m >= min_precedence) return &candidate;
    }
  }
  lexer.putback();
  return nullptr;
}

void append_operator(array_t& tokens, name_t name) { tokens.emplace_back(name); }

void append_list(array_t& tokens, double count, name_t builder) {
  tokens.emplace_back(count);
  append_operator(tokens, builder);
}

}  // namespace

// One level of nesting, entered just after the token that opens it.
class expression_parser::nesting_t : implementation::scoped_value_t<int> {
 public:
  explicit nesting_t(expression_parser& parser)
      : scoped_value_t(parser.nesting_m, parser.nesting_m + 1) {
    if (parser.nesting_m > max_nesting) parser.throw_exception(implementation::nested_too_deeply);
  }
};

expression_parser::expression_parser(std::istream& stream, const line_position_t& start)
    : lexer_m(stream, start) {}

// expression = binary ["?" expression ":" expression]
bool expression_parser::is_expression(array_t& tokens) {
  if (!is_binary_expression(tokens, 0)) return false;
  if (is_token(question_k)) {
    require_branch(tokens);
    require_token(colon_k);
    require_branch(tokens);
    append_operator(tokens, ifelse_k);
  }
  return true;
}

void expression_parser::require_expression(array_t& tokens) {
  if (!is_expression(tokens)) throw_exception("Expression required.");
}

void expression_parser::require_branch(array_t& tokens) {
  const nesting_t nesting(*this);
  array_t branch;
  require_expression(branch);
  tokens.emplace_back(std::move(branch));
}

// binary = unary {operator unary}
bool expression_parser::is_binary_expression(array_t& tokens, int min_precedence) {
  if (!is_unary_expression(tokens)) return false;
  while (const binary_operator_t* found = accept_binary_operator(lexer_m, min_precedence)) {
    const bool is_deferred = found->right_operand_m == right_operand_t::deferred;
    array_t deferred;
    if (!is_binary_expression(is_deferred ? deferred : tokens, found->precedence_m + 1)) {
      throw_exception(found->missing_operand_m);
    }
    if (is_deferred) tokens.emplace_back(std::move(deferred));
    append_operator(tokens, found->name_m);
  }
  return true;
}

// unary = ("+" | "-" | "!" | "~") unary | postfix
bool expression_parser::is_unary_expression(array_t& tokens) {
  const name_t kind = lexer_m.get().kind_m;
  if (kind != add_k && kind != subtract_k && kind != not_k && kind != bitwise_negate_k) {
    lexer_m.putback();
    return is_postfix_expression(tokens);
  }
  const nesting_t nesting(*this);
  if (!is_unary_expression(tokens)) throw_exception("Unary expression required.");
  if (kind != add_k) append_operator(tokens, kind == subtract_k ? name_t(unary_negate_k) : kind);
  return true;
}

// postfix = primary {"[" expression "]" | "." identifier}
bool expression_parser::is_postfix_expression(array_t& tokens) {
  if (!is_primary_expression(tokens)) return false;
  while (true) {
    if (is_token(open_bracket_k)) {
      const nesting_t nesting(*this);
      require_expression(tokens);
      require_token(close_bracket_k);
    } else if (is_token(dot_k)) {
      tokens.push_back(expect(identifier_k).value_m);
    } else {
      return true;
    }
    append_operator(tokens, index_k);
  }
}

// primary = "(" expression ")" | variable_or_function | literal | name | array | dictionary
bool expression_parser::is_primary_expression(array_t& tokens) {
  if (is_token(open_parenthesis_k)) {
    const nesting_t nesting(*this);
    require_expression(tokens);
    require_token(close_parenthesis_k);
    return true;
  }
  return is_variable_or_function(tokens) || is_literal(tokens) || is_name(tokens) ||
         is_array(tokens) || is_dictionary(tokens);
}

// literal = number | string | "true" | "false" | "empty"
bool expression_parser::is_literal(array_t& tokens) {
  any_regular_t value;
  if (!is_token(number_k, value) && !is_token(string_k, value)) {
    if (is_keyword(true_k)) {
      value = true;
    } else if (is_keyword(false_k)) {
      value = false;
    } else if (!is_keyword(empty_k)) {
      return false;
    }
  }
  tokens.push_back(std::move(value));
  return true;
}

// name = "@" (keyword | identifier)
bool expression_parser::is_name(array_t& tokens) {
  if (!is_token(at_k)) return false;
  any_regular_t word;
  if (!is_token(keyword_k, word) && !is_token(identifier_k, word)) {
    throw_exception("identifier or keyword required.");
  }
  tokens.push_back(std::move(word));
  return true;
}

// array = "[" [argument_list] "]"
bool expression_parser::is_array(array_t& tokens) {
  if (!is_token(open_bracket_k)) return false;
  const nesting_t nesting(*this);
  if (!is_argument_list(tokens)) tokens.emplace_back(array_t());
  require_token(close_bracket_k);
  return true;
}

// dictionary = "{" [named_argument_list] "}"
bool expression_parser::is_dictionary(array_t& tokens) {
  if (!is_token(open_brace_k)) return false;
  const nesting_t nesting(*this);
  if (!is_named_argument_list(tokens)) tokens.emplace_back(dictionary_t());
  require_token(close_brace_k);
  return true;
}

// variable_or_function = identifier ["(" [named_argument_list | argument_list] ")"]
bool expression_parser::is_variable_or_function(array_t& tokens) {
  name_t name;
  if (!is_identifier(name)) return false;
  const bool is_call = is_token(open_parenthesis_k);
  if (is_call) {
    const nesting_t nesting(*this);
    if (!is_named_argument_list(tokens) && !is_argument_list(tokens)) {
      tokens.emplace_back(array_t());
    }
    require_token(close_parenthesis_k);
  }
  tokens.emplace_back(name);
  append_operator(tokens, is_call ? function_k : variable_k);
  return true;
}

// argument_list = expression {"," expression}
bool expression_parser::is_argument_list(array_t& tokens) {
  if (!is_expression(tokens)) return false;
  double count = 1;
  for (; is_token(comma_k); ++count) {
    require_expression(tokens);
  }
  append_list(tokens, count, array_k);
  return true;
}

// named_argument_list = named_argument {"," named_argument}
bool expression_parser::is_named_argument_list(array_t& tokens) {
  if (!is_named_argument(tokens)) return false;
  double count = 1;
  for (; is_token(comma_k); ++count) {
    if (!is_named_argument(tokens)) throw_exception("Named argument required.");
  }
  append_list(tokens, count, dictionary_k);
  return true;
}

// named_argument = identifier ":" expression
bool expression_parser::is_named_argument(array_t& tokens) {
  name_t key;
  if (!is_identifier(key)) return false;
  if (!is_token(colon_k)) {
    lexer_m.putback();
    return false;
  }
  tokens.emplace_back(key);
  require_expression(tokens);
  return true;
}

const lex_token_t* expression_parser::accept(name_t kind) {
  const lex_token_t& token = lexer_m.get();
  if (token.kind_m == kind) return &token;
  lexer_m.putback();
  return nullptr;
}

const lex_token_t& expression_parser::expect(name_t kind) {
  const lex_token_t& token = lexer_m.get();
  if (token.kind_m != kind) {
    throw_parser_exception(kind.c_str(), token.kind_m.c_str(), next_position());
  }
  return token;
}

bool expression_parser::is_token(name_t kind) { return accept(kind) != nullptr; }

bool expression_parser::is_token(name_t kind, any_regular_t& value) {
  const lex_token_t* token = accept(kind);
  if (token) value = lexer_m.take_value();
  return token != nullptr;
}

void expression_parser::require_token(name_t kind) { expect(kind); }

void expression_parser::require_token(name_t kind, any_regular_t& value) {
  value = expect(kind).value_m;
}

bool expression_parser::is_keyword(name_t word) {
  const lex_token_t& token = lexer_m.get();
  if (token.kind_m == keyword_k && token.value_m.cast<name_t>() == word) return true;
  lexer_m.putback();
  return false;
}

void expression_parser::require_keyword(name_t word) {
  if (is_keyword(word)) return;
  const lex_token_t& token = lexer_m.get();
  const bool is_word = token.kind_m == keyword_k || token.kind_m == identifier_k;
  const name_t found = is_word ? token.value_m.cast<name_t>() : token.kind_m;
  throw_parser_exception(word.c_str(), found.c_str(), next_position());
}

bool expression_parser::is_identifier(name_t& name) {
  const lex_token_t* token = accept(identifier_k);
  if (token) name = token->value_m.cast<name_t>();
  return token != nullptr;
}

bool expression_parser::is_lead_comment(string_t& text) {
  const lex_token_t* token = accept(lead_comment_k);
  if (token) text = token->value_m.cast<string_t>();
  return token != nullptr;
}

bool expression_parser::is_trail_comment(string_t& text) {
  const lex_token_t* token = accept(trail_comment_k);
  if (token) text = token->value_m.cast<string_t>();
  return token != nullptr;
}

void expression_parser::set_keyword_lookup(keyword_lookup_t lookup) {
  lexer_m.set_keyword_lookup(std::move(lookup));
}

const line_position_t& expression_parser::next_position() { return lexer_m.next_position(); }

void expression_parser::throw_exception(const char* message) {
  throw_parser_exception(message, next_position());
}

}  // namespace tamrel
