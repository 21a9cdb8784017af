// The preset storage as a host reads and writes it: the text of a set, the user's file under the
// preferences folder, and the default presets of a resource.

#include "Check.h"

#include <qelcore/filesupport/Dir.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetFileSystem.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <sstream>

using namespace qelvesklumo;
using namespace qelvesklumo::presets;

// Carries one small preset set through parsing, writing, reading back and updating, then serves
// the same text as a resource, first directly and then to a preset widget. The preferences folder
// is redirected to a temporary one before a path is asked for, so the user's real presets are not
// touched. The steps on the file build on each other: the update expects the single category
// written before it.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // QTemporaryDir removes the folder and its files when main ends.
  QTemporaryDir preferences;
  qelcore::filesupport::Dir::SetGlobalPrefDir(
      qelcore::filesupport::Dir(preferences.path().toStdU16String()));

  const char* const text = R"([{name: "Mine", items: [{name: "Small", value: {size: 8}}]}])";
  // The optional is empty if the text does not parse; the later checks test it before using the
  // value.
  const std::optional<array_t> set = ParsePresetText(text);
  Check(set && set->size() == 1, "a set's text reads");
  // The first text lacks its closing bracket. The second is well formed but a dictionary, and the
  // outermost value must be an array.
  Check(!ParsePresetText("[1, 2").has_value() && !ParsePresetText("{}").has_value(),
        "an ill-formed text reads as nothing");
  Check(set && UserPresetItems(*set).size() == 1, "the user category's items");

  const std::u16string path = PresetFilePath({.domain = u"album", .fileName = u"sizes.preset"});
  // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
  Check(path.rfind(preferences.path().toStdU16String(), 0) == 0 &&
            QFileInfo(QString::fromStdU16String(path)).dir().exists(),
        "the user's file lies under the preferences folder, in folders that are made");
  int failures = 0;
  Check(set && WritePresetFile(path, *set, [&] { ++failures; }), "the set is written");
  Check(failures == 0, "a write that works reports nothing");
  Check(set && ReadPresetFile(path) == *set, "the file reads back as the set written");
  Check(
      LoadUserPresetSet(u"/no/such/file", string_t("Mine")) == EmptyUserPresetSet(string_t("Mine")),
      "a missing file gives the empty user set");

  // The function edits the presets in place. The file holds "Mine", "Shared" is appended, and both
  // the returned array and the file read anew have 2 categories.
  const array_t updated = UpdatePresetFile(
      path, EmptyUserPresetSet(string_t("Mine")),
      [](array_t& presets) {
        presets.push_back(any_regular_t(
            dictionary_t{{"name"_name, string_t("Shared")}, {"items"_name, array_t()}}));
      },
      [&] { ++failures; });
  Check(updated.size() == 2 && ReadPresetFile(path).size() == 2, "an update changes the file");

  const ResourceProvider provider = [text](name_t resource) {
    std::vector<std::uint8_t> bytes;
    // The length includes the terminating null, so the reader must cope with a null at the end of
    // the bytes. Names other than "sizes" give an empty vector, which stands for a missing
    // resource.
    if (resource == "sizes"_name) bytes.assign(text, text + std::strlen(text) + 1);
    return bytes;
  };
  Check(set && ReadResourcePresets(provider, "sizes"_name) == *set,
        "the default presets of a resource");
  Check(ReadResourcePresets(provider, "other"_name).empty(), "a missing resource gives none");
  Check(PresetPathComponent(u"..") == u"_" && PresetPathComponent(u"a/b") == u"a_b",
        "a name stays one path component");

  // The preset widget of a view asks the host for its default presets by the widget's name.
  std::vector<name_t> asked;
  QWidget window;
  UI_Lumo lumo(nullptr, &window);
  // Records the name before passing the request on; asked and provider are captured by reference
  // and outlive lumo.
  lumo.SetResourceProvider([&](name_t resource) {
    asked.push_back(resource);
    return provider(resource);
  });
  std::istringstream model("sheet s { interface: size: 8; output: result <== {size: size}; }");
  const SheetSharedPtr sheet = lumo.ParseVeskScript(model, nullptr, "s.vsk");
  // Calculates `result`, here {size: 8}, before the layout binds the widget's output to it.
  sheet->update();
  std::istringstream layout(R"(layout s {
    view subview() {
      preset(name: 'sizes', domain: 'album', bind_output: @result, bind: [[@size, 'Size']]);
    }
  })");
  lumo.ParseLumoScript(layout, sheet, nullptr);
  // Asks for at least one request, as the number of times the widget reads its defaults is not
  // fixed here.
  Check(std::count(asked.begin(), asked.end(), "sizes"_name) >= 1,
        "the preset widget reads the host's default presets");
  lumo.ReleaseLumoResources();
  return Result();
}
