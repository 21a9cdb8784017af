/*
 * Turns short texts into working sheets for the tests: declare wraps them in a sheet and parses
 * them into this object, and values evaluates a list of names as one array expression.
 */
#include <tests/library/property_model/test_sheet.hpp>

#include <tests/support/expressions.hpp>

#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <sstream>

namespace tamrel {

test_sheet_t::test_sheet_t(const std::string& sections) {
  // Expressions read cells through this lookup, so it must be in place before anything is
  // evaluated.
  vm_m.set_variable_lookup([this](name_t name) { return get(name); });
  declare(sections);
  update();
}

void test_sheet_t::declare(const std::string& sections) {
  // The line break keeps a closing // comment in `sections` from swallowing the brace.
  const std::string text = "sheet s { " + sections + "\n}";
  std::istringstream in(text);
  parse_vesk(in, {"test.vesk"_name, make_line_reader(text)}, make_sheet_callback_suite(*this));
}

void test_sheet_t::edit(name_t cell, const any_regular_t& value) {
  set(cell, value);
  update();
}

values_t test_sheet_t::values(const std::string& list) {
  const any_regular_t result = inspect(test_support::parse_expression("[" + list + "]"));
  const array_t& elements = result.cast<array_t>();
  return {elements.begin(), elements.end()};
}

std::string numbered(int count, const std::string& pattern) {
  std::string text;
  for (int i = 0; i != count; ++i) {
    for (char c : pattern) {
      // For i = 0, "l$ <== l#;" becomes "l1 <== l0;".
      text += c == '#' ? std::to_string(i) : c == '$' ? std::to_string(i + 1) : std::string(1, c);
    }
  }
  return text;
}

}  // namespace tamrel
