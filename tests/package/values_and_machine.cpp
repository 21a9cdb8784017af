// The values, the machine with its lookups, the standard function pack and a sheet with its
// monitors, as a host without a user interface uses them. Links the engines alone.

#include "Check.h"

#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/expression/evaluate.hpp>
#include <qelvesklumo/library/expression/expression_formatter.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>
#include <qelvesklumo/library/values/bad_cast.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>
#include <qelvesklumo/library/values/entity_escape.hpp>

#include <functional>
#include <sstream>

using namespace tamrel;
using namespace tamrel::literals;

namespace {

// Evaluates script texts in a machine set up by hand, calls the same kinds of function directly
// from C++, and then runs a small sheet with monitors. Evaluate wraps a text in a stream and hands
// it to the machine, which finds variables and functions through the lookups installed in main.
// These must therefore be in place before the first call. The sheet at the end has a machine of
// its own and does not use the pack.
any_regular_t Evaluate(virtual_machine_t& machine, const char* text) {
  std::istringstream stream(text);
  return evaluate_expression(stream, line_position_t("check"), machine);
}

}  // namespace

int main() {
  const dictionary_t sizes{{"width"_name, 4.0}, {"label"_name, string_t("A4")}};
  // "depth" is not in the dictionary, so its fallback 1.0 comes back.
  Check(value_or(sizes, "width"_name, 0.0) == 4.0 && value_or(sizes, "depth"_name, 1.0) == 1.0,
        "value_or reads an entry or gives the fallback");
  Check(any_regular_t(sizes).get_if<dictionary_t>() != nullptr &&
            any_regular_t(2.0).get_if<string_t>() == nullptr,
        "get_if answers the type");
  // Set in the handler for bad_cast alone, so a cast that returns normally leaves it false and
  // fails the check.
  bool refused = false;
  try {
    any_regular_t(2.0).cast<string_t>();
  } catch (const bad_cast&) {
    refused = true;
  }
  Check(refused, "cast to another type throws bad_cast");
  Check(to_bix_cel(any_regular_t(array_t{any_regular_t(1.0), any_regular_t(string_t("b"))})) ==
            R"([ 1, "b" ])",
        "to_bix_cel writes a value as a script would");

  const tamrel::function_pack_t pack = qelvesklumo::GetStandardFunctionPack();
  virtual_machine_t machine;
  machine.set_variable_lookup([](name_t name) {
    if (name == "side"_name) return any_regular_t(3.0);
    // An unknown name throws instead of giving an empty value, so a misspelt variable cannot pass
    // as a result.
    throw std::logic_error("no such variable");
  });
  // std::cref makes the lookups refer to the one pack instead of copying it, so the pack must
  // outlive the machine; it is declared first for that. The same pack serves calls with listed
  // arguments and calls with named ones.
  machine.set_array_function_lookup(std::cref(pack));
  machine.set_dictionary_function_lookup(std::cref(pack));
  // The arguments are 3 * 7 = 21, the second element 2 and the entry 4, so max gives 21.
  Check(Evaluate(machine, "max(side * 7, [1, 2][1], {a: 4}.a)") == any_regular_t(21.0),
        "the machine evaluates with its variable lookup");
  Check(Evaluate(machine, "xml_unescape(xml_escape('<a & b>'))") ==
            any_regular_t(string_t("<a & b>")),
        "the pack escapes and unescapes XML entities");
  // The spaces are the formatter's: the text goes in without any, and the parentheses are kept.
  Check(Evaluate(machine, "serialize_token_stream(tokenize_serialization('a+(2*b)', true))") ==
            any_regular_t(string_t("a + (2 * b)")),
        "the pack formats an expression");
  Check(Evaluate(machine, "dictionary_union({a: 1}, {b: 2})") ==
            any_regular_t(dictionary_t{{"a"_name, 1.0}, {"b"_name, 2.0}}),
        "the pack merges dictionaries");

  // The same, called directly.
  const string_t escaped = entity_escape(string_t("<a & b>"));
  // Searches for the angle brackets alone, since an escaped text still contains ampersands, which
  // begin the entities.
  Check(std::string(escaped.c_str()).find_first_of("<>") == std::string::npos &&
            entity_unescape(escaped) == string_t("<a & b>") &&
            needs_entity_escape(string_t("a&b")) && !needs_entity_escape(string_t("plain")) &&
            entity_name_to_code(string_t("amp")) == '&',
        "XML entities are escaped and unescaped");
  // Called from C++, the function takes its arguments as one array, in the order in which the
  // script call above lists them.
  Check(format_expression(qelvesklumo::tokenize_serialization(
                              array_t{any_regular_t(string_t("a+(2*b)")), any_regular_t(true)})
                              .cast<array_t>()) == string_t("a + (2 * b)"),
        "format_expression writes an expression's tokens as text");
  // Both dictionaries have the key "a", with 1.0 and then 2.0, so the result shows which one wins.
  const dictionary_t merged =
      qelvesklumo::merge_dictionary_set(array_t{any_regular_t(dictionary_t{{"a"_name, 1.0}}),
                                                any_regular_t(dictionary_t{{"a"_name, 2.0}})})
          .cast<dictionary_t>();
  Check(value_or(merged, "a"_name, 0.0) == 2.0 && qelvesklumo::has_key(merged, "a"_name),
        "merge_dictionary_set prefers the later dictionary");
  // A string is serialized without quotes here, while to_bix_cel above writes "b" with them.
  Check(qelvesklumo::serialize_regular(any_regular_t(string_t("plain"))) == string_t("plain") &&
            qelvesklumo::string_to_name(qelvesklumo::name_to_string("side"_name)) == "side"_name,
        "strings and names convert both ways");
  Check(qelvesklumo::evaluate_token_stream(qelvesklumo::tokenize_regular(any_regular_t(sizes))) ==
            any_regular_t(sizes),
        "a value's tokens evaluate to the value");

  sheet_t sheet;
  // Installed before the script is parsed, so that names in the cells' expressions resolve to
  // cells of this sheet.
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
  std::istringstream script(R"(sheet dough {
    interface: flour: 500; hydration: 0.7;
    output: water <== flour * hydration;
    invariant: enough <== flour >= 100;
  })");
  parse_vesk(script, line_position_t("dough.vsk"), make_sheet_callback_suite(sheet));
  // Calculates water as 500 * 0.7 = 350, which is the value the monitor reports when it is
  // attached.
  sheet.update();
  std::vector<double> water;
  connection_t watching = sheet.monitor_value(
      "water"_name, [&](const any_regular_t& value) { water.push_back(value.cast<double>()); });
  bool valid = true;
  // Asks about flour, which the invariant `enough` depends on, and not about the invariant by its
  // name.
  connection_t invariant =
      sheet.monitor_invariant_dependent("flour"_name, [&](bool ok) { valid = ok; });
  sheet.set("flour"_name, 800.0);
  sheet.update();
  // The second value is 800 * 0.7 = 560. The comparison stands before the next change, which would
  // add a third value.
  Check(water == std::vector<double>{350, 560}, "a monitor hears the value now and at each change");
  // 50 is below the 100 that `enough` demands, so valid turns false at the update.
  sheet.set("flour"_name, 50.0);
  sheet.update();
  Check(!valid, "an invariant's dependents hear that it fails");
  return Result();
}
