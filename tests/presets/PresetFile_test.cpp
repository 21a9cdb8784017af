/*
 * Tests how preset sets are turned into paths, parsed, loaded and written. Each file test works in
 * a folder of its own, named after the process, and lists that folder to see that no temporary or
 * backup file is left over. A write must either replace the whole file or keep the old one and
 * report once. FailingFileSystem checks this by taking the place of the real file system and
 * failing one step after another. The set that a test writes is read back and compared with the
 * original.
 */
#include <qelvesklumo/presets/PresetFile.h>

#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <qelcore/filesupport/Dir.h>
#include <qelcore/string/Strings.h>

#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QMessageBox>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qelvesklumo::presets {
namespace {

namespace fs = std::filesystem;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

// Gives {name: ..., value: {width: ...}}, the smallest item with a value that the parser accepts.
dictionary_t Item(const std::string& name, const any_regular_t& width) {
  dictionary_t value;
  value["width"_name] = width;
  dictionary_t item;
  item["name"_name] = string_t(name);
  item["value"_name] = value;
  return item;
}

// An empty user set already has its one category at index 0. get_if yields a pointer into the set,
// so the items are replaced in place and not in a copy.
array_t UserSet(array_t items) {
  array_t set = EmptyUserPresetSet("Mine");
  (*set[0].get_if<dictionary_t>())["items"_name] = std::move(items);
  return set;
}

class PresetFileTest : public testing::Test {
 protected:
  PresetFileTest() {
    // A process id can come up again, so a folder left by an earlier run is removed first.
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
  }
  ~PresetFileTest() override {
    // The preferences folder is a global setting that outlasts the test. It is reset before the
    // folder it may point to is deleted.
    qelcore::filesupport::Dir::SetGlobalPrefDir(std::nullopt);
    fs::remove_all(mFolder);
  }

  std::string PathOf(const std::string& name) const { return (mFolder / name).string(); }
  std::u16string Target() const { return UTF8to16(PathOf("sizes.presets")); }

  static void Put(const std::string& path, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes can be read right
    // afterwards. Binary mode keeps line ends as they are.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that does not exist reads as an empty string.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(mFolder)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives the entries in no particular order, so they are sorted before
    // tests compare them.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The callback counts reports, which lets a test tell a single report from none or several.
  bool Write(const array_t& set, PresetFileSystem& fileSystem = DefaultPresetFileSystem()) {
    return WritePresetFile(
        Target(), set, [this] { ++mReports; }, fileSystem);
  }

  fs::path mFolder = fs::temp_directory_path() / ("preset_file_test_" + std::to_string(getpid()));
  int mReports = 0;
};

TEST(PresetPathComponent, KeepsEachNameOneComponent) {
  // A slash or a NUL becomes "_", and so does a whole name of "." or "..", which would mean a
  // folder. "..." is an ordinary name and stays. The length 3 is needed because a plain literal
  // would end at its NUL.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"sizes", u"sizes"}, {u"a/b", u"a_b"}, {u"../../etc", u".._.._etc"},         {u".", u"_"},
      {u"..", u"_"},        {u"...", u"..."}, {std::u16string(u"a\0b", 3), u"a_b"}, {u"", u""},
  };
  for (const auto& [name, component] : cases) {
    EXPECT_EQ(PresetPathComponent(name), component) << UTF16to8(name);
  }
}

TEST_F(PresetFileTest, PathStaysInsideThePreferencesFolderAndMakesItsFolders) {
  qelcore::filesupport::Dir::SetGlobalPrefDir(
      qelcore::filesupport::Dir(UTF8to16(mFolder.string())));
  // Each part is cleaned on its own before they are joined: ".." gives "_", "../shop" gives
  // ".._shop", and the file name keeps its dots but loses its slashes. No part can climb out of
  // the preferences folder.
  EXPECT_EQ(PresetFilePath({u"..", u"../shop", u"../../etc.presets"}),
            UTF8to16(PathOf("_/.._shop/.._.._etc.presets")));
  EXPECT_TRUE(fs::is_directory(PathOf("_/.._shop")));

  // An empty domain is replaced by "Tamrel", and the part left out here adds no folder.
  EXPECT_EQ(PresetFilePath({.domain = u"", .fileName = u"bill.presets"}),
            UTF8to16(PathOf("Tamrel/bill.presets")));
  EXPECT_TRUE(fs::is_directory(PathOf("Tamrel")));
  // Only the folders are made. Asking for a path does not create the file.
  EXPECT_FALSE(fs::exists(PathOf("Tamrel/bill.presets")));
}

TEST(ParsePresetText, AcceptsOnlyNamedCategoriesOfNamedItems) {
  // Brackets nested this deep must be refused like any other bad text and must not exhaust the
  // stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::pair<std::string, bool> cases[] = {
      {"[]", true},
      {"[{name: 'u'}]", true},
      {"[{name: 'u', items: 3}]", true},
      {"[{name: 'u', items: [{name: 'a', value: {w: 1}}]}, {name: 'd', items: []}]", true},
      {"[{name: 'u'}]\nleft over", true},
      {"[{name: 'u', items: [{name: 'a'}]}, {name: 'd', items: 'none'}]", true},
      {"42", false},
      {"{name: 'u'}", false},
      {"[{name: @u}]", false},
      {"[{items: []}]", false},
      {"[3]", false},
      {"[{name: 'u', items: [{value: {}}]}]", false},
      {"[{name: 'u'}, {name: 'd', items: [3]}]", false},
      {"[{name: 'u', items: [{name: 'a'", false},
      {"[{name: ", false},
      {"", false},
      {deep, false},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(ParsePresetText(text).has_value(), valid) << text.substr(0, 80);
  }
  // A user category without items has an empty array of them.
  const array_t set = *ParsePresetText("[{name: 'u', items: 3}, {name: 'd', items: 'x'}]");
  EXPECT_EQ(dictionary_get(set[0].cast<dictionary_t>(), "items"_name), any_regular_t(array_t()));
  EXPECT_EQ(dictionary_get(set[1].cast<dictionary_t>(), "items"_name), any_regular_t("x"));
}

TEST(ReadResourcePresets, ReadsTheHostsPresetsUpToANul) {
  const auto provider = [](name_t resource) -> std::vector<std::uint8_t> {
    // The length covers 13 characters of text, the NUL and the 4 of "junk", 18 in all. Without it
    // the string would end at the NUL and the case would test nothing.
    const std::string text = resource == "bill"_name  ? std::string("[{name: 'd'}]\0junk", 18)
                             : resource == "bad"_name ? "[{name: 3}]"
                                                      : throw std::runtime_error("no resource");
    return {text.begin(), text.end()};
  };
  EXPECT_EQ(ReadResourcePresets(provider, "bill"_name),
            *ParsePresetText("[{name: 'd', items: []}]"));
  // Bad text, a provider that throws and a missing provider all give an empty array, so the caller
  // needs no handler for them.
  EXPECT_EQ(ReadResourcePresets(provider, "bad"_name), array_t());
  EXPECT_EQ(ReadResourcePresets(provider, "tip"_name), array_t());
  EXPECT_EQ(ReadResourcePresets(nullptr, "bill"_name), array_t());
}

TEST_F(PresetFileTest, ALoadThatGivesNothingGivesTheEmptyUserCategory) {
  const array_t empty = EmptyUserPresetSet("Mine");
  // No file exists yet at this point, so the missing file is the first case.
  EXPECT_EQ(LoadUserPresetSet(Target(), "Mine"), empty);
  // "[]" is well formed but has no category, so it too gives the empty user category and not an
  // empty set.
  for (const char* text : {"", "[]", "{a: 1}", "[{name: ", "[{name: 'u', items: [7]}]"}) {
    Put(PathOf("sizes.presets"), text);
    EXPECT_EQ(LoadUserPresetSet(Target(), "Mine"), empty) << text;
  }
  // Loading bad text neither changes the folder nor makes a backup. That is left to the next
  // write.
  EXPECT_EQ(Files(), std::vector<std::string>{"sizes.presets"});
}

TEST_F(PresetFileTest, NamesAndValuesReadBackAsTheyWere) {
  array_t items;
  for (const char* name : {"Bob's", "a\"b", "x\ny", "../../etc", "true", "view", "R&D <1>", ""}) {
    items.push_back(Item(name, 2.5));
  }
  // An empty dictionary, a lone "@" and mixed quotes inside an array test the writing of values,
  // where the loop above tests names.
  items.push_back(Item("nested", array_t{dictionary_t(), "@", "'\"'"}));
  const array_t set = UserSet(items);
  ASSERT_TRUE(Write(set));
  EXPECT_EQ(ReadPresetFile(Target()), set);
  EXPECT_EQ(mReports, 0);
  EXPECT_EQ(Files(), std::vector<std::string>{"sizes.presets"});
}

TEST_F(PresetFileTest, AValueThatWouldNotReadBackKeepsTheOldFile) {
  Put(PathOf("sizes.presets"), "[{name: 'old'}]");
  any_regular_t deep = 1;
  // Wraps the number in 2000 arrays, deeper than the reader accepts. The write has to notice this
  // before it replaces the old file.
  for (int i = 0; i < 2000; ++i)
    deep = array_t{deep};
  EXPECT_FALSE(Write(UserSet({Item("deep", deep)})));
  EXPECT_EQ(mReports, 1);
  EXPECT_EQ(Bytes(PathOf("sizes.presets")), "[{name: 'old'}]");
  EXPECT_EQ(Files(), std::vector<std::string>{"sizes.presets"});

  // What the text can spell reads back.
  const array_t odd = UserSet({Item("wide", INFINITY), Item("odd", NAN)});
  ASSERT_TRUE(Write(odd));
  // NaN is not equal to itself, so the two sets are compared as text.
  EXPECT_EQ(tamrel::to_bix_cel(ReadPresetFile(Target())), tamrel::to_bix_cel(odd));
}

TEST_F(PresetFileTest, AnIllFormedFileIsKeptBeforeItIsFirstOverwritten) {
  const array_t set = UserSet({Item("a", 1)});
  // The first backup name is already in use, so the ill-formed file has to go to the next one,
  // ".bak2", and "taken" must survive.
  Put(PathOf("sizes.presets.bak"), "taken");
  Put(PathOf("sizes.presets"), "[{name: 'u', items: [{value: {}}]}]");
  ASSERT_TRUE(Write(set));
  ASSERT_TRUE(Write(set));  // now well formed, so not kept again
  Put(PathOf("other.presets"), "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"other.presets", "sizes.presets",
                                               "sizes.presets.bak", "sizes.presets.bak2"}));
  EXPECT_EQ(Bytes(PathOf("sizes.presets.bak")), "taken");
  EXPECT_EQ(Bytes(PathOf("sizes.presets.bak2")), "[{name: 'u', items: [{value: {}}]}]");
  EXPECT_EQ(ReadPresetFile(Target()), set);

  // The text is ill-formed as well, but no ".bak3" may appear for it.
  Put(PathOf("sizes.presets"), "");  // an empty file holds nothing worth keeping
  ASSERT_TRUE(Write(set));
  EXPECT_FALSE(fs::exists(PathOf("sizes.presets.bak3")));
}

TEST_F(PresetFileTest, AFolderThatCannotBeWrittenShowsTheSavingErrorOnce) {
  // A file cannot be renamed over a folder, so the write fails whatever rights the user has.
  fs::create_directories(PathOf("sizes.presets"));  // a folder in the file's place
  test_support::HostWindow window;
  int boxes = 0;
  const test_support::WhenModal user(test_support::InDialog([&](QWidget& box) {
    ++boxes;
    EXPECT_EQ(box.windowTitle(), "Error saving the preset");
    EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Unable to write the preset file");
    test_support::PressKey(Qt::Key_Return);
  }));
  // The box opens from within the report callback, while the write is still running, and is
  // answered by the script above. The count shows that the callback ran once.
  EXPECT_FALSE(WritePresetFile(Target(), UserSet({Item("a", 1)}), [&] {
    ShowPresetError("Error saving the preset", "Unable to write the preset file", "OK",
                    &window.View());
  }));
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(fs::is_directory(PathOf("sizes.presets")));
  // The listing would also show a temporary file left behind by the failed write.
  EXPECT_EQ(Files(), std::vector<std::string>{"sizes.presets"});
}

// Fails the n-th step of a write (counting from 0), once or for good. Closing still releases the
// file, and removing never fails, as a real file system would let one clean up.
class FailingFileSystem : public PresetFileSystem {
 public:
  FailingFileSystem(int failing, bool forGood) : mFailing(failing), mForGood(forGood) {}

  int CreateTemporary(const std::string& target, std::string& path) override {
    return Fails() ? -1 : PresetFileSystem::CreateTemporary(target, path);
  }
  bool Write(int file, std::string_view bytes) override {
    // A failing write still puts half of the bytes into the file before it says so, which leaves a
    // partly written temporary file to clean up.
    if (Fails()) return !PresetFileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    return PresetFileSystem::Write(file, bytes);
  }
  bool Flush(int file) override { return !Fails() && PresetFileSystem::Flush(file); }
  // The real close comes first, so the file is released even when this step is made to fail. The
  // other steps ask Fails() first and then do nothing at all.
  bool Close(int file) override { return PresetFileSystem::Close(file) && !Fails(); }
  bool Rename(const std::string& from, const std::string& to) override {
    return !Fails() && PresetFileSystem::Rename(from, to);
  }

  bool Link(const std::string& from, const std::string& to) override {
    return !Fails() && PresetFileSystem::Link(from, to);
  }

  bool Failed() const { return mFailed; }

 private:
  bool Fails() {
    // The step is counted on every call because mStep++ stands on the left of the ||. With
    // mFailing 2, steps 0 and 1 pass and step 2 fails. Later steps fail as well only if mForGood
    // is set.
    const bool fails = mStep++ == mFailing || (mForGood && mFailed);
    mFailed = mFailed || fails;
    return fails;
  }

  int mFailing;
  bool mForGood;
  int mStep = 0;
  bool mFailed = false;
};

TEST_F(PresetFileTest, AFaultAtAnyStepOfAWriteKeepsTheOldFile) {
  array_t items;
  // Two hundred names of 60 characters make over 12000 bytes, so half a write differs clearly from
  // a whole one.
  for (int i = 0; i < 200; ++i)
    items.push_back(Item(std::string(60, 'a' + i % 26), i));
  const array_t set = UserSet(items);

  // The second text is ill-formed, so its write also has to keep a backup, and the steps for that
  // are made to fail too.
  for (const char* old : {"[{name: 'old', items: [{name: 'kept'}]}]", "not a set"}) {
    for (bool forGood : {false, true}) {
      // Has no end condition, as the number of steps depends on the write. The loop ends in the
      // first round where the chosen step is never reached.
      for (int step = 0;; ++step) {
        SCOPED_TRACE(testing::Message() << old << ", step " << step << ", for good " << forGood);
        Put(PathOf("sizes.presets"), old);
        mReports = 0;
        FailingFileSystem fileSystem(step, forGood);
        const bool written = Write(set, fileSystem);
        if (!fileSystem.Failed()) {  // past the last step
          ASSERT_TRUE(written);
          // Makes sure that at least six steps, 0 to 5, have failed in turn, so the loop cannot
          // pass by ending early.
          EXPECT_GT(step, 5);
          EXPECT_EQ(ReadPresetFile(Target()), set);
          // The ill-formed text leaves a backup after the write that succeeds. It would spoil the
          // listing in the next series of rounds. Where there is none, remove does nothing.
          fs::remove(PathOf("sizes.presets.bak"));
          break;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(mReports, 1);
        EXPECT_EQ(Bytes(PathOf("sizes.presets")), old);
        // After a failure neither the temporary file nor a backup may remain, even if the backup
        // had been made before the failing step.
        EXPECT_EQ(Files(), std::vector<std::string>{"sizes.presets"});
      }
    }
  }
}

}  // namespace
}  // namespace qelvesklumo::presets
