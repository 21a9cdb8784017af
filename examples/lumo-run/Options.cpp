/*
 * Turns the command line into an Options value, or throws. The constructor walks the arguments
 * once, passes the texts of --input and --show to a parser each, and afterwards settles what
 * depends on the whole line, such as the resource folder. What this code itself turns down goes
 * through Refuse, which adds the usage to the reason.
 */
#include "Options.h"

#include <qelvesklumo/view/ScriptErrors.h>
#include <qelvesklumo/library/expression/evaluate.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void Refuse(const std::string& reason) {
  throw std::runtime_error(reason + '\n' + std::string(kUsage));
}

tamrel::dictionary_t ParseDictionary(const std::string& text) {
  std::istringstream stream(text);
  tamrel::virtual_machine_t machine;
  // A bare word is looked up as a variable and ends here: { unit: cm } is refused with the advice
  // to write "cm" or @cm.
  machine.set_variable_lookup([](tamrel::name_t name) -> tamrel::any_regular_t {
    Refuse("--input has no variables: write \"" + std::string(name.view()) + "\" or @" +
           std::string(name.view()) + '.');
  });

  tamrel::dictionary_t dictionary;
  const tamrel::line_position_t start = qelvesklumo::make_stream_error_formatter(stream, "--input");
  if (!tamrel::evaluate_expression(stream, start, machine).cast(dictionary)) {
    Refuse("--input takes a dictionary, such as '{ width: 640 }'.");
  }
  return dictionary;
}

qelvesklumo::display_options_t ParseShow(const std::string& text) {
  if (text == "always") return qelvesklumo::dialog_show_always;
  if (text == "if-invalid") return qelvesklumo::dialog_show_if_invalid;
  if (text == "never") return qelvesklumo::dialog_show_never;
  Refuse("--show does not take '" + text + "'.");
}

}  // namespace

Options::Options(std::span<char*> arguments) {
  // Help is looked for before anything is parsed, so it wins even beside arguments that would be
  // refused.
  help = std::ranges::any_of(arguments, [](std::string_view argument) {
    return argument == "--help" || argument == "-h";
  });
  if (help) return;

  std::vector<std::string> files;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string argument = *next++;
    // Takes the argument after the option and moves the loop past it, whatever it looks like: in
    // "--show --input", "--input" is the value.
    const auto value = [&]() -> std::string {
      if (next == arguments.end()) Refuse(argument + " needs a value.");
      return *next++;
    };

    if (argument == "--input") {
      input = ParseDictionary(value());
    } else if (argument == "--show") {
      show = ParseShow(value());
    } else if (argument == "--resources") {
      resources = value();
    } else if (argument == "--screenshot") {
      screenshot = value();
    } else if (argument.starts_with("--")) {
      Refuse("There is no option " + argument + '.');
    } else {
      files.push_back(argument);
    }
  }

  if (files.empty() || files.size() > 2)
    Refuse("A layout is needed, after its property model if it has one.");
  // The layout comes last: "a.vsk b.lumo" gives both, while a lone "b.lumo" is the layout and
  // leaves the model empty.
  if (files.size() == 2) model = files.front();
  layout = files.back();
  // The path is made absolute first, because a bare "b.lumo" has an empty parent path.
  if (resources.empty()) resources = std::filesystem::absolute(layout).parent_path();
  // This comes after the loop, so that a screenshot overrides --show wherever either stands.
  if (!screenshot.empty()) show = qelvesklumo::dialog_show_always;
}
