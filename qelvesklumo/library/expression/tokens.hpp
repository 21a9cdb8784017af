/*
 * Gives every token kind and operator a compile-time name, for the code that makes tokens and the
 * code that reads them. Kinds that are no operator are spelled here as literals, while the others
 * come through operator_name from the table in operators.hpp. An operator's name must be taken
 * from there and not written out again, because its address in the table identifies it.
 */
#pragma once

#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/values/name.hpp>

// The kinds of token that the tokenizer makes and the operators that token arrays hold. Where a
// token stands for an operator, the two share a name.

namespace tamrel {

// Tokens that carry a value.
inline constexpr static_name_t number_k{"number"};
inline constexpr static_name_t string_k{"string"};
inline constexpr static_name_t identifier_k{"identifier"};
// The kind says only that the word is a keyword; which one it is stands in the token's value, as
// the name of the word.
inline constexpr static_name_t keyword_k{"keyword"};
// Comments are tokens with their text as the value, so code that reads tokens must expect them.
inline constexpr static_name_t lead_comment_k{"lead_comment"};
inline constexpr static_name_t trail_comment_k{"trail_comment"};

// Tokens that only the grammars know.
inline constexpr static_name_t eof_k{"eof"};
// The names from here to close_brace_k have no leading dot. All operator spellings begin with one,
// so find_operator_by_text gives operator_t::none for these.
inline constexpr static_name_t semicolon_k{"semicolon"};
inline constexpr static_name_t assign_k{"assign"};
inline constexpr static_name_t question_k{"question"};
inline constexpr static_name_t colon_k{"colon"};
inline constexpr static_name_t comma_k{"comma"};
inline constexpr static_name_t dot_k{"dot"};
inline constexpr static_name_t open_parenthesis_k{"open_parenthesis"};
inline constexpr static_name_t close_parenthesis_k{"close_parenthesis"};
inline constexpr static_name_t open_bracket_k{"open_bracket"};
inline constexpr static_name_t close_bracket_k{"close_bracket"};
inline constexpr static_name_t open_brace_k{"open_brace"};
inline constexpr static_name_t close_brace_k{"close_brace"};
// This name and the next two begin with a dot as operators do, but are not in the operator table,
// so looking them up also gives operator_t::none.
inline constexpr static_name_t at_k{".at"};
inline constexpr static_name_t is_k{".is"};
inline constexpr static_name_t to_k{".to"};

// Tokens that are operators too.
inline constexpr static_name_t not_k = operator_name(operator_t::logical_not);
inline constexpr static_name_t add_k = operator_name(operator_t::add);
// Means subtraction once it is in a token array; negation has a name of its own, unary_negate_k,
// which no token carries.
inline constexpr static_name_t subtract_k = operator_name(operator_t::subtract);
inline constexpr static_name_t multiply_k = operator_name(operator_t::multiply);
inline constexpr static_name_t divide_k = operator_name(operator_t::divide);
inline constexpr static_name_t modulus_k = operator_name(operator_t::modulus);
inline constexpr static_name_t less_k = operator_name(operator_t::less);
inline constexpr static_name_t greater_k = operator_name(operator_t::greater);
inline constexpr static_name_t less_equal_k = operator_name(operator_t::less_equal);
inline constexpr static_name_t greater_equal_k = operator_name(operator_t::greater_equal);
// The comparison, not to be confused with assign_k, which is a token without an operator.
inline constexpr static_name_t equal_k = operator_name(operator_t::equal);
inline constexpr static_name_t not_equal_k = operator_name(operator_t::not_equal);
// logical_and is 2, and row 2 holds ".and"; the bitwise operator has the separate name
// ".bitwise_and".
inline constexpr static_name_t and_k = operator_name(operator_t::logical_and);
inline constexpr static_name_t or_k = operator_name(operator_t::logical_or);
inline constexpr static_name_t bitwise_and_k = operator_name(operator_t::bitwise_and);
inline constexpr static_name_t bitwise_xor_k = operator_name(operator_t::bitwise_xor);
inline constexpr static_name_t bitwise_or_k = operator_name(operator_t::bitwise_or);
inline constexpr static_name_t bitwise_lshift_k = operator_name(operator_t::bitwise_lshift);
inline constexpr static_name_t bitwise_rshift_k = operator_name(operator_t::bitwise_rshift);
inline constexpr static_name_t bitwise_negate_k = operator_name(operator_t::bitwise_negate);

// Operators that only the parser writes.
inline constexpr static_name_t unary_negate_k = operator_name(operator_t::unary_negate);
inline constexpr static_name_t ifelse_k = operator_name(operator_t::ifelse);
inline constexpr static_name_t index_k = operator_name(operator_t::index);
inline constexpr static_name_t variable_k = operator_name(operator_t::variable);
inline constexpr static_name_t function_k = operator_name(operator_t::function);
// In a token array a count precedes this name and the next. pop_count takes it off the stack, and
// the operator needs it to know how much of the stack belongs to it.
inline constexpr static_name_t array_k = operator_name(operator_t::array);
inline constexpr static_name_t dictionary_k = operator_name(operator_t::dictionary);

// The keywords of every language.
inline constexpr static_name_t empty_k{"empty"};
// Keywords are spelled as the words themselves, without a dot, so changing the text here changes
// the word that is meant.
inline constexpr static_name_t false_k{"false"};
inline constexpr static_name_t true_k{"true"};

}  // namespace tamrel
