// The tone-curve panel: shows the level counts of a picture that it makes under a curve that the
// user shapes, beside a preview of the picture, and prints the curve that the user applies.

#include "PreviewHost.h"
#include "TonePicture.h"

#include <qelcore/config/ErrorManager.h>
#include <qelcore/filesupport/File.h>
#include <qelui/paint/Visual.h>
#include <qelui/ui/Application.h>
#include <qelvesklumo/dialogs/HandleDialog.h>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace qelvesklumo;

// Throws if the file cannot be read, so a caller never gets an empty stream in place of a missing
// script.
std::istringstream OpenScript(const std::string& name) {
  const std::string path = std::string(EXAMPLES_DIR) + "/" + name;
  const auto text = qelcore::filesupport::File(qelcore::string::UTF8to16(path)).Read();
  if (!text) throw std::runtime_error("Cannot read " + path + '.');
  return std::istringstream(*text);
}

// The array has 256 numbers, and the place of each is its level: entry 0 counts the darkest
// pixels, entry 255 the brightest. They are stored as double, the type that numbers have in these
// values.
dictionary_t MakeInput(const tone_curve::Picture& picture) {
  array_t counts;
  for (const int count : tone_curve::LevelCounts(picture))
    counts.push_back(any_regular_t(double(count)));
  return {{"histogram"_name, any_regular_t(dictionary_t{{"black"_name, any_regular_t(counts)}})}};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 1) {
    std::cerr << "usage: " << argv[0] << '\n';
    return 2;
  }
  // Stays 2 until the dialog has returned, so an exception on the way, such as a script that
  // cannot be read, does not pass for a cancelled dialog.
  int status = 2;
  qelcore::config::ExecuteTopLevelFunction([&] {
    const tone_curve::Picture picture = tone_curve::MakePicture();
    // Installed before the dialog opens, so that the preview's first request already finds it. The
    // host keeps its own copy of the picture.
    qelui::paint::SetColorManagementCallback(tone_curve::PreviewHost(picture));
    std::istringstream model = OpenScript("tone_curve.vsk");
    std::istringstream layout = OpenScript("tone_curve.lumo");
    const dialog_result_t result =
        handle_dialog(MakeInput(picture), /*record=*/{}, /*display_state=*/{}, dialog_show_always,
                      layout, model, [](name_t, const any_regular_t&) { return true; });
    if (result.terminating_action_m == "ok"_name) std::cout << to_bix_cel(result.command_m) << '\n';
    status = result.terminating_action_m == "ok"_name ? 0 : 1;
  });
  qelui::ui::StopApplication();
  return status;
}
