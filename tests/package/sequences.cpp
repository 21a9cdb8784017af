// A sequence's changes written into a cell by the multiplexer, and a command set into a cell by
// command_setter, as a host joins a model and an editor of its own. Links the engines alone.

#include "Check.h"

#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <sstream>

using namespace tamrel;
using namespace tamrel::literals;

// Joins a sequence multiplexer to a sheet through a single cell, `commands`, and watches that cell
// with a monitor that appends each value to seen. The setter is tried alone first, then handed to
// the multiplexer. The list is emptied between the steps, so each check sees the values of its own
// step.
int main() {
  sheet_t sheet;
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
  std::istringstream script("sheet list { interface: commands: {}; }");
  parse_vesk(script, line_position_t("list.vsk"), make_sheet_callback_suite(sheet));
  sheet.update();

  std::vector<any_regular_t> seen;
  sheet.monitor_value("commands"_name, [&](const any_regular_t& value) { seen.push_back(value); });
  // Drops what the monitor reported on being attached, since a monitor hears the current value at
  // once.
  seen.clear();

  const command_setter_t setter = command_setter(sheet, "commands"_name);
  setter(dictionary_t{{"command"_name, "clear"_name}});
  Check(seen.size() == 1 && seen[0].cast<dictionary_t>().contains("command"_name),
        "command_setter sets the command into the cell and updates the sheet");

  // Puts the cell back to empty by hand, as the setter called directly leaves its last command
  // there.
  setter(dictionary_t());
  sequence_view_multiplexer multiplexer;
  seen.clear();
  multiplexer.clear();
  Check(seen.empty(), "the multiplexer is silent until it has a setter");
  multiplexer.monitor(setter);
  multiplexer.clear();
  // Even an empty set of keys is passed on as an "erase" command.
  multiplexer.erase(sequence_keys_t{});
  std::vector<name_t> commands;
  for (const any_regular_t& value : seen) {
    const dictionary_t& command = value.cast<dictionary_t>();
    // Skips the empty dictionaries between commands: {clear}, {}, {erase}, {} leaves "clear" and
    // "erase".
    if (!command.empty()) commands.push_back(command.find("command"_name)->second.cast<name_t>());
  }
  Check(commands == std::vector<name_t>{"clear"_name, "erase"_name},
        "each change of the viewed models crosses the cell as a command");
  // Without this return to empty, two equal commands in a row would leave the cell's value
  // unchanged.
  Check(!seen.empty() && seen.back() == any_regular_t(dictionary_t()),
        "the cell returns to the empty dictionary after each command");
  return Result();
}
