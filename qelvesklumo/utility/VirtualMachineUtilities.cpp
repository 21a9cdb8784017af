#include <qelvesklumo/utility/VirtualMachineUtilities.h>

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <iostream>
#include <limits>
#include <map>
#include <sstream>

namespace qelvesklumo {
namespace {

using SortedEntries = std::map<name_t, const any_regular_t*>;

// Keys that `entries` already has keep their values.
void AddEntries(SortedEntries& entries, const dictionary_t& dictionary) {
  for (const auto& [key, value] : dictionary) {
    entries.emplace(key, &value);
  }
}

void AppendTokens(array_t& tokens, const any_regular_t& value) {
  if (const auto* array = value.get_if<array_t>()) {
    for (const any_regular_t& element : *array) {
      AppendTokens(tokens, element);
    }
    tokens.push_back(array->size());
    tokens.push_back(tamrel::array_k);
  } else if (const auto* dictionary = value.get_if<dictionary_t>()) {
    SortedEntries entries;
    AddEntries(entries, *dictionary);
    for (const auto& [key, element] : entries) {
      tokens.push_back(key);
      AppendTokens(tokens, *element);
    }
    tokens.push_back(entries.size());
    tokens.push_back(tamrel::dictionary_k);
  } else {
    tokens.push_back(value);
  }
}

array_t ParseExpression(const std::string& text, const char* sourceName) {
  std::istringstream stream(text);
  array_t tokens;
  tamrel::expression_parser(stream, tamrel::line_position_t(sourceName)).require_expression(tokens);
  return tokens;
}

}  // namespace

array_t tokenize_regular(const any_regular_t& value) {
  array_t tokens;
  AppendTokens(tokens, value);
  return tokens;
}

string_t serialize_regular(const any_regular_t& value) {
  if (const auto* text = value.get_if<string_t>()) return *text;
  return tamrel::to_bix_cel(value);
}

any_regular_t tokenize_serialization(const array_t& arguments) {
  if (arguments.empty()) return array_t();
  try {
    const auto* text = arguments[0].get_if<string_t>();
    array_t tokens =
        ParseExpression(text && !text->empty() ? text->str() : tamrel::to_bix_cel(arguments[0]),
                        "tokenize_serialization");
    const bool wantsArray = arguments.size() > 1 && arguments[1] == true;
    if (tokens.size() == 1 && !wantsArray) return std::move(tokens.front());
    return tokens;
  } catch (const std::exception&) {
    return array_t();
  }
}

any_regular_t evaluate_token_stream(const array_t& tokens) {
  if (tokens.empty()) return {};
  try {
    return tamrel::virtual_machine_t().value_of(tokens);
  } catch (const std::exception&) {
    return {};
  }
}

any_regular_t evaluate_serialization(const string_t& text) {
  try {
    return evaluate_token_stream(ParseExpression(text.str(), "evaluate_serialization"));
  } catch (const std::exception&) {
    return {};
  }
}

dictionary_t merge_dictionaries(const dictionary_t& preferred, const dictionary_t& other) {
  if (preferred.empty()) return other;
  if (other.empty()) return preferred;

  // Inserting by key makes the result's order independent of the operands' histories.
  SortedEntries entries;
  AddEntries(entries, preferred);
  AddEntries(entries, other);
  dictionary_t result;
  for (const auto& [key, value] : entries) {
    result.insert({key, *value});
  }
  return result;
}

any_regular_t merge_dictionary_set(const array_t& dictionaries) {
  dictionary_t result;
  try {
    for (const any_regular_t& element : dictionaries) {
      result = merge_dictionaries(element.cast<dictionary_t>(), result);
    }
  } catch (const std::exception&) {
    std::cerr << __FILE__ ":" << __LINE__ << ": WARNING: merge_dictionary_set: Merge incomplete!\n";
  }
  return result;
}

bool has_key(const dictionary_t& dictionary, name_t key) { return dictionary.contains(key); }

string_t name_to_string(name_t name) { return name.c_str(); }

name_t string_to_name(const string_t& text) { return name_t(text.c_str()); }

double default_minimum() { return std::numeric_limits<double>::min(); }

double default_maximum() { return std::numeric_limits<double>::max(); }

std::string utility::generate_label_identifier(const std::string& identifier) {
  return identifier + "_label";
}

}  // namespace qelvesklumo
