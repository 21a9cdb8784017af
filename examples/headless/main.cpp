// A property model without a user interface, and so without Qt.

#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <iostream>
#include <sstream>

int main() {
  using namespace tamrel;

  std::istringstream script(R"(
    sheet temperature {
    interface:
      celsius    : 20;
      fahrenheit : 68;
    logic:
      relate {
        celsius    <== (fahrenheit - 32) * 5 / 9;
        fahrenheit <== celsius * 9 / 5 + 32;
      }
    })");

  sheet_t sheet;
  // The sheet's expressions name cells, and its machine gets their values through this lookup.
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
  parse_vesk(script, line_position_t("temperature"), make_sheet_callback_suite(sheet));

  // The newly set celsius outranks fahrenheit, so update() keeps it and derives the other cell:
  // 100 * 9 / 5 + 32 gives 212.
  sheet.set("celsius"_name, 100);
  sheet.update();
  std::cout << sheet["celsius"_name].cast<double>() << " C is "
            << sheet["fahrenheit"_name].cast<double>() << " F\n";
}
