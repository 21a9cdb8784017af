#pragma once

#include <qelvesklumo/dialogs/HandleDialog.h>

#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kUsage =
    "usage: lumo-run [--input DICTIONARY] [--show always|if-invalid|never] [--resources DIR]\n"
    "                [--screenshot FILE.png] [MODEL.vsk] LAYOUT.lumo\n"
    "       lumo-run --help";

// What --help prints after the usage.
inline constexpr std::string_view kHelp =
    "Opens a layout as a dialog, with its property model or else an empty one, and prints what\n"
    "came of it.\n"
    "\n"
    "  --input DICTIONARY      values to set first, such as '{ width: 640 }'\n"
    "  --show WHEN             always (the default), if-invalid or never\n"
    "  --resources DIR         where images and flyouts are; by default beside the layout\n"
    "  --screenshot FILE.png   saves a picture in place of showing the dialog\n"
    "  --help                  prints this\n"
    "\n"
    "Exit status: 0 if the dialog was accepted or not shown, 1 if it was cancelled, 2 if it\n"
    "could not be opened, shown or saved.";

struct Options {
  // Throws an exception whose text says what is wrong with `arguments`.
  explicit Options(std::span<char*> arguments);

  bool help = false;  // With it, nothing else is read.
  tamrel::dictionary_t input;
  qelvesklumo::display_options_t show = qelvesklumo::dialog_show_always;
  std::string resources;  // By default the layout's folder.
  std::string screenshot;
  std::string model;  // Empty for a layout without one, which gets an empty sheet.
  std::string layout;
};
