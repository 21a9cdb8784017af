#pragma once

#include <qelvesklumo/dialogs/HandleDialog.h>

#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kUsage =
    "usage: lumo-run [--input DICTIONARY] [--show always|if-invalid|never] [--resources DIR]\n"
    "                [--screenshot FILE.png] [MODEL.vsk] LAYOUT.lumo";

struct Options {
  // Throws an exception whose text says what is wrong with `arguments`.
  explicit Options(std::span<char*> arguments);

  tamrel::dictionary_t input;
  qelvesklumo::display_options_t show = qelvesklumo::dialog_show_always;
  std::string resources;  // By default the layout's folder.
  std::string screenshot;
  std::string model;  // Empty for a layout without one, which gets an empty sheet.
  std::string layout;
};
