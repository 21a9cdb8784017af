/*
 * Maps the names of built-in functions to plain function pointers, with one lookup for calls that
 * pass an array and another for calls that pass a dictionary. The evaluator asks here before it
 * turns to the host's hooks, so a built-in wins over a host function of the same name and form.
 * Each function checks its own arguments and reports a misuse by throwing. Arguments are only
 * read, since the evaluator gathers them into an array again when a call throws.
 */
#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>

#include <qelvesklumo/library/values/entity_escape.hpp>
#include <qelvesklumo/library/values/localization.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tamrel::implementation {
namespace {

using arguments_t = std::span<const any_regular_t>;

// Throws bad_cast unless both values are numbers.
bool compare_numbers(const any_regular_t& a, const any_regular_t& b) {
  const double left = a.cast<double>();
  return left < b.cast<double>();
}

// The result refers into `arguments`, so it must be used before they go away.
const string_t& sole_string(arguments_t arguments, const char* error) {
  if (arguments.size() != 1 || !arguments[0].holds<string_t>()) throw std::runtime_error(error);
  return arguments[0].cast<string_t>();
}

constexpr std::pair<type_info_t, name_t> typeof_names[] = {
    {type_info<double>(), "number"_name}, {type_info<bool>(), "boolean"_name},
    {type_info<empty_t>(), "empty"_name}, {type_info<string_t>(), "string"_name},
    {type_info<array_t>(), "array"_name}, {type_info<dictionary_t>(), "dictionary"_name},
    {type_info<name_t>(), "name"_name},
};

// Looks at the first argument only; further ones are ignored.
any_regular_t typeof_function(arguments_t arguments) {
  if (arguments.empty()) throw std::runtime_error("typeof: parameter error");
  for (const auto& [type, name] : typeof_names) {
    if (type == arguments[0].type_info()) return name;
  }
  return "unknown"_name;
}

// A single argument is returned without any comparison, so it need not be a number; with two or
// more, each must be.
any_regular_t min_function(arguments_t arguments) {
  if (arguments.empty()) throw std::runtime_error("min: parameter error");
  return *std::min_element(arguments.begin(), arguments.end(), compare_numbers);
}

any_regular_t max_function(arguments_t arguments) {
  if (arguments.empty()) throw std::runtime_error("max: parameter error");
  return *std::max_element(arguments.begin(), arguments.end(), compare_numbers);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
any_regular_t round_function(arguments_t arguments) {
  if (arguments.empty()) throw std::runtime_error("round: parameter error");
  return std::round(arguments[0].cast<double>());
}

any_regular_t localize_function(arguments_t arguments) {
  if (arguments.size() != 1) throw std::runtime_error("localize: parameter error");
  // A copy, because the host's localizer may use the machine and so move the stack on which the
  // argument lies.
  const std::string text = arguments[0].cast<std::string>();
  return localization_ready() ? localization_invoke(text) : text;
}

any_regular_t xml_escape_function(arguments_t arguments) {
  return entity_escape(sole_string(arguments, "xml_escape: parameter error"));
}

any_regular_t xml_unescape_function(arguments_t arguments) {
  return entity_unescape(sole_string(arguments, "xml_unescape: parameter error"));
}

any_regular_t any_function(arguments_t arguments) {
  if (arguments.size() != 2) {
    throw std::runtime_error("any: parameter error any function requires a value and an array");
  }
  const any_regular_t& value = arguments[0];
  const array_t& candidates = arguments[1].cast<array_t>();
  // Only the first candidate's type is compared. An empty array has none to compare, and gives
  // false.
  if (!candidates.empty() && candidates.front().type_info() != value.type_info()) {
    throw std::runtime_error("any: array value must match type of first argument");
  }
  return std::find(candidates.begin(), candidates.end(), value) != candidates.end();
}

// Absent entries leave x unchanged: x = 3 and b = 2 without m give 1 * 3 + 2 = 5.
any_regular_t scale_function(const dictionary_t& arguments) {
  // Volatile keeps a fused multiply-add from giving other results on other processors.
  const volatile double product =
      value_or(arguments, "m"_name, 1.0) * value_or(arguments, "x"_name, 0.0);
  return product + value_or(arguments, "b"_name, 0.0);
}

constexpr std::pair<name_t, array_function_t> array_function_table_g[] = {
    {"max"_name, max_function},
    {"min"_name, min_function},
    {"round"_name, round_function},
    {"any"_name, any_function},
    {"typeof"_name, typeof_function},
    {"localize"_name, localize_function},
    {"xml_escape"_name, xml_escape_function},
    {"xml_unescape"_name, xml_unescape_function},
};

using interned_table_t =
    std::array<std::pair<name_t, array_function_t>, std::size(array_function_table_g)>;

// A name that a script spells is interned, so that its address alone finds it here.
const interned_table_t& interned_array_functions() {
  // Built once, by the first lookup; rows keep their order and their function pointers.
  static const interned_table_t table = [] {
    interned_table_t interned;
    std::ranges::transform(array_function_table_g, interned.begin(), [](const auto& row) {
      return std::pair(name_t(row.first.c_str()), row.second);
    });
    return interned;
  }();
  return table;
}

}  // namespace

array_function_t find_array_function(name_t name) noexcept {
  const interned_table_t& table = interned_array_functions();
  for (const auto& [function_name, function] : table) {
    if (function_name.c_str() == name.c_str()) return function;
  }
  // An equal name whose characters lie at another address is missed by the first pass and found
  // here. An unknown name goes through both passes.
  for (const auto& [function_name, function] : table) {
    if (function_name == name) return function;
  }
  return nullptr;
}

// The evaluator calls a function without a stack frame of its own when this is true, so a new
// built-in that reaches the host must be excluded here too.
bool is_self_contained(array_function_t function) noexcept {
  return function != localize_function;  // The host localizes.
}

// Called with an array instead, "scale" is not found among the built-ins and is left to the host.
dictionary_function_t find_dictionary_function(name_t name) noexcept {
  return name == "scale"_name ? scale_function : nullptr;
}

}  // namespace tamrel::implementation
