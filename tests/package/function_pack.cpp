// Typed functions of a host in a pack, called from a sheet by position and by name, and names,
// strings and types printed as a host prints them. Links the engines alone.

#include "Check.h"

#include <qelvesklumo/library/expression/function_pack.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>
#include <qelvesklumo/library/values/bad_cast.hpp>

#include <cmath>
#include <functional>
#include <sstream>

using namespace tamrel;
using namespace tamrel::literals;

int main() {
  function_pack_t pack;
  pack.register_unnamed("root"_name, [](double x) { return std::sqrt(x); });
  // The names pair with the parameters in order: from is a, to is b, by is weight. The sheet's 0,
  // 10 and 0.25 give 0 + 10 * 0.25 = 2.5.
  pack.register_named(
      "mix"_name, [](double a, double b, double weight) { return a + (b - a) * weight; },
      "from"_name, "to"_name, "by"_name);
  pack.register_unnamed("label"_name, [](const string_t& text, double n) {
    std::ostringstream out;
    // The stream writes 4.0 as 4, so the sheet's call gives "side 4".
    out << text << ' ' << n;
    return string_t(out.str());
  });

  sheet_t sheet;
  // The lookups are set before the script is parsed and updated, as its formulas read area and
  // call root, mix and label.
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
  // The sheet refers to the pack and doesn't copy it; the pack is declared first and so outlives
  // it. Arrays carry arguments by position, dictionaries by name.
  sheet.vm_m.set_array_function_lookup(std::cref(pack));
  sheet.vm_m.set_dictionary_function_lookup(std::cref(pack));
  std::istringstream script(R"(sheet paint {
    interface: area: 16;
    output:
      side <== root(area);
      grey <== mix(from: 0, to: 10, by: 0.25);
      text <== label("side", root(area));
  })");
  parse_vesk(script, line_position_t("paint.vsk"), make_sheet_callback_suite(sheet));
  sheet.update();
  Check(sheet.get("side"_name) == any_regular_t(4.0), "a typed function by position");
  Check(sheet.get("grey"_name) == any_regular_t(2.5), "a typed function by name");
  Check(sheet.get("text"_name) == any_regular_t(string_t("side 4")),
        "a typed function of a string");

  bool refused = false;
  try {
    // Called directly, without a sheet, with a string where root takes a double.
    pack("root"_name, array_t{any_regular_t(string_t("sixteen"))});
  } catch (const bad_cast&) {
    refused = true;
  }
  Check(refused, "an argument of another type throws bad_cast");
  bool missing = false;
  try {
    // Gives from alone, without to and by.
    pack("mix"_name, dictionary_t{{"from"_name, 1.0}});
  } catch (const std::runtime_error&) {
    missing = true;
  }
  Check(missing, "a missing argument throws std::runtime_error");

  std::ostringstream printed;
  printed << "side"_name << '/' << string_t("grey");
  Check(printed.str() == "side/grey", "names and strings print as their text");
  // Compares the name taken from the static type with the one from a value's stored type; its
  // spelling is left open.
  Check(type_info<double>().name() == any_regular_t(1.0).type_info().name() &&
            !type_info<double>().name().empty(),
        "a type has a name");
  Check(type_info<string_t>().name() != type_info<double>().name(), "types have their own names");
  return Result();
}
