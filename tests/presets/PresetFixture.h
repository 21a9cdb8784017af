#pragma once

#include <qelvesklumo/presets/PresetCommands.h>

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace test_support {

// A preset widget's state over a user file of its own, in a folder that goes with the fixture.
class PresetFixture {
 public:
  PresetFixture();
  ~PresetFixture();

  std::filesystem::path PathOf(std::string_view name) const { return mFolder / name; }
  void Put(std::string_view name, std::string_view text) const;
  std::string Contents(std::string_view name) const;

  // The user file's set, as a person would write it, read back.
  tamrel::array_t UserFileSet() const;
  // The names of the user category's presets in the file.
  std::vector<std::string> SavedNames() const;

  // A widget over `userSet`, written to the user file too, whose popup lists `defaults` before the
  // user presets, as the popup would.
  qelvesklumo::presets::PresetWidgetState Widget(std::string_view userSet = "[]",
                                                 std::string_view defaults = "[]") const;

 private:
  std::filesystem::path mFolder;
};

// The texts that a dialog shows: its title, labels, buttons, check boxes and fields.
std::vector<std::string> TextsIn(QWidget& window);
bool Shows(const std::vector<std::string>& texts, std::string_view text);
void ClickCheckbox(QWidget& window, std::string_view text);
QWidget& OnlyChild(QWidget& window, const char* className);
QWidget& PopupIn(QWidget& window);

}  // namespace test_support
