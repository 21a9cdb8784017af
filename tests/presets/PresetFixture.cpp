/*
 * Gives the preset tests a user file on disk, a widget state built over it, and helpers that read
 * and click dialogs. The constructor makes a folder and the destructor removes it; in between, a
 * test writes files with Put and reads them back raw, as a set or as names. Widget loads the same
 * user file and lists its presets after the defaults, without a real popup. The free functions at
 * the end search a window's descendants and need no fixture.
 */
#include <tests/presets/PresetFixture.h>

#include <qelui/controls/UI_Popup.h>
#include <qelui/qt/Peer.h>
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace test_support {

namespace fs = std::filesystem;
using namespace qelvesklumo;
using namespace qelvesklumo::presets;

namespace {

array_t Set(std::string_view text) {
  return evaluate_serialization(string_t(std::string(text))).cast<array_t>();
}

dictionary_t Entry(const char* name) {
  return dictionary_t{{"items"_name, array_t()}, {"name"_name, string_t(name)}};
}

// The popup's entries, as the widget lists them: "Custom", a separator, and each category's
// presets followed by a separator, but for the last.
void AppendCategories(const array_t& categories, bool last, array_t& entries) {
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const array_t items = value_or(categories[i].cast<dictionary_t>(), "items"_name, array_t());
    // A category without items is skipped with its separator, so two separators never meet on its
    // account.
    if (items.empty()) continue;
    for (const any_regular_t& item : items)
      entries.push_back(item);
    if (!last || i + 1 < categories.size()) entries.push_back(Entry(""));
  }
}

}  // namespace

PresetFixture::PresetFixture()
    : mFolder(fs::temp_directory_path() / ("presets_" + std::to_string(getpid()))) {
  // The folder's name holds only the process id, so files of an earlier process with that id go
  // first. Two fixtures alive at once in one process would share the folder and wipe each other's
  // files.
  fs::remove_all(mFolder);
  fs::create_directories(mFolder);
}

PresetFixture::~PresetFixture() { fs::remove_all(mFolder); }

void PresetFixture::Put(std::string_view name, std::string_view text) const {
  // The stream is a temporary: it is closed, and the text flushed, before Put returns and a test
  // reads the file.
  std::ofstream(PathOf(name), std::ios::binary) << text;
}

std::string PresetFixture::Contents(std::string_view name) const {
  // A missing file gives an empty string, just as an empty file does.
  std::ifstream in(PathOf(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

array_t PresetFixture::UserFileSet() const {
  return ReadPresetFile(PathOf("user.presets").u16string());
}

std::vector<std::string> PresetFixture::SavedNames() const {
  std::vector<std::string> names;
  for (const any_regular_t& item : UserPresetItems(UserFileSet())) {
    names.emplace_back(value_or(item.cast<dictionary_t>(), "name"_name, string_t()).view());
  }
  return names;
}

PresetWidgetState PresetFixture::Widget(std::string_view userSet, std::string_view defaults) const {
  PresetWidgetState widget;
  widget.userFile = PathOf("user.presets").u16string();
  // The default "[]" writes nothing, so the state then loads whatever an earlier Put or save left,
  // or no file at all.
  if (userSet != "[]") Put("user.presets", userSet);
  widget.userPresetSet = LoadUserPresetSet(widget.userFile, "User Presets");
  widget.widgetName = "tips";
  widget.includeItems = Set("[[@tip, 'Tip'], [[@split, @people], 'Split']]");
  widget.snapshot = [] {
    return dictionary_t{
        {"value"_name,
         dictionary_t{{"tip"_name, 15.0}, {"split"_name, 4.0}, {"people"_name, 4.0}}}};
  };

  array_t& entries = widget.popupEntries;
  entries = {Entry("Custom"), Entry("")};
  AppendCategories(Set(defaults), false, entries);
  // Must be taken between the two appends. With one default category of two presets the list is
  // Custom, separator, two presets, separator, and the index is 5; without defaults it is 2.
  widget.firstUserPresetIndex = entries.size();
  AppendCategories(widget.userPresetSet, true, entries);
  return widget;
}

std::vector<std::string> TextsIn(QWidget& window) {
  std::vector<std::string> texts{window.windowTitle().toStdString()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    // Check boxes are covered by the button branch, since QCheckBox derives from QAbstractButton.
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      texts.push_back(label->text().toStdString());
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      texts.push_back(button->text().toStdString());
    } else if (const auto* field = qobject_cast<QLineEdit*>(widget)) {
      texts.push_back(field->text().toStdString());
    }
  }
  return texts;
}

bool Shows(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void ClickCheckbox(QWidget& window, std::string_view text) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
    if (box->text().toStdString() == text) return Click(*box, {.at = qelui::PointF32{6, 6}});
  }
  ADD_FAILURE() << "no check box " << text;
}

QWidget& OnlyChild(QWidget& window, const char* className) {
  QWidget* found = nullptr;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->inherits(className) || !widget->isVisible()) continue;
    // This failure does not stop the search, so with several matches the last one is returned and
    // the test still fails.
    EXPECT_EQ(found, nullptr) << "more than one " << className;
    found = widget;
  }
  if (!found) throw std::runtime_error(std::string("no ") + className);
  return *found;
}

QWidget& PopupIn(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const auto node = qelui::qt::NodeOf(widget);
    // A widget may lead to the popup's node without being its view; only the view itself is
    // returned.
    if (widget->isVisible() && dynamic_cast<qelui::controls::UI_Popup*>(node.get()) &&
        node->UI_GetPlatformView() == widget) {
      return *widget;
    }
  }
  throw std::runtime_error("no popup");
}

}  // namespace test_support
