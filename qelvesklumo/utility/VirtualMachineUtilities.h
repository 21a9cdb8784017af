#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <string>

// Conversions between values, token arrays and text. Scripts reach them through the standard
// function pack, which is why they are named as script functions are.

namespace qelvesklumo {

// The tokens that evaluate to `value`. Equal values give equal tokens.
QELVESKLUMO_API tamrel::array_t tokenize_regular(const tamrel::any_regular_t& value);

// A string as it is, unquoted; anything else as tamrel::to_bix_cel writes it.
QELVESKLUMO_API tamrel::string_t serialize_regular(const tamrel::any_regular_t& value);

// The tokens of the first expression in `arguments[0]`, which is a text or a value to be written as
// one. A lone token is returned bare, unless `arguments[1]` is true. An error gives an empty array.
QELVESKLUMO_API tamrel::any_regular_t tokenize_serialization(const tamrel::array_t& arguments);

// These know no variables and only the built-in functions. An error gives the empty value, and
// text after the first expression is ignored.
QELVESKLUMO_API tamrel::any_regular_t evaluate_token_stream(const tamrel::array_t& tokens);
QELVESKLUMO_API tamrel::any_regular_t evaluate_serialization(const tamrel::string_t& text);

// The entries of both. Where they share a key, `preferred` gives the value.
QELVESKLUMO_API tamrel::dictionary_t merge_dictionaries(const tamrel::dictionary_t& preferred,
                                                        const tamrel::dictionary_t& other);

// The union of the dictionaries, the later ones preferred. An element of another type ends the
// merge with a warning on the standard error stream.
QELVESKLUMO_API tamrel::any_regular_t merge_dictionary_set(const tamrel::array_t& dictionaries);

QELVESKLUMO_API bool has_key(const tamrel::dictionary_t& dictionary, tamrel::name_t key);

QELVESKLUMO_API tamrel::string_t name_to_string(tamrel::name_t name);
QELVESKLUMO_API tamrel::name_t string_to_name(const tamrel::string_t& text);

// The smallest positive normal double, not the most negative one.
QELVESKLUMO_API double default_minimum();
QELVESKLUMO_API double default_maximum();

namespace utility {

// The identifier of the label that stands beside the widget `identifier`.
QELVESKLUMO_API std::string generate_label_identifier(const std::string& identifier);

}  // namespace utility
}  // namespace qelvesklumo
