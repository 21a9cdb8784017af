#include <qelvesklumo/library/values/detail/checks.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/nesting.hpp>

#include <boost/function/function_base.hpp>

#include <stdexcept>

namespace tamrel::implementation {

void throw_invalid_expression() { throw std::runtime_error("Expression invalid."); }

void throw_nested_too_deeply() { throw std::runtime_error(nested_too_deeply); }

void throw_unknown_operator() { throw std::logic_error("static_table key not found"); }

void throw_empty_function() { throw boost::bad_function_call(); }

// The nesting of a dictionary and of a long array is known once it was found, so that a value that
// is checked at every update is walked once, and one that holds another many times walks it once.
void require_shallow(const any_regular_t& value, int depth) {
  if (depth > max_value_nesting) throw_nested_too_deeply();
  if ((value.holds<array_t>() || value.holds<dictionary_t>()) &&
      depth + shared_block_t<array_t>::nesting_bound(value) <= max_value_nesting) {
    return;
  }
  if (const auto* array = value.get_if<array_t>()) {
    for (const any_regular_t& element : *array) {
      require_shallow(element, depth + 1);
    }
  } else if (const auto* dictionary = value.get_if<dictionary_t>()) {
    for (const auto& [key, element] : *dictionary) {
      require_shallow(element, depth + 1);
    }
  }
}

}  // namespace tamrel::implementation
