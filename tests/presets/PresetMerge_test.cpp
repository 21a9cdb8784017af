/*
 * Checks how presets of one set are joined to another, first in memory and then through a user
 * file on disk. MergePresetItems works on the items of one category and MergePresetCategories on
 * whole categories, both changing their first argument in place. AppendPresetFile and
 * DeleteUserPreset do their work from file to file and return the resulting set. The file tests
 * therefore compare three things: the returned set, what the file holds afterwards, and how often
 * the failure callbacks ran.
 */
#include <qelvesklumo/presets/PresetMerge.h>

#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>

#include <qelcore/string/Strings.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelvesklumo::presets {
namespace {

namespace fs = std::filesystem;

// Sets are written in the expression language, as a person would write a preset file.
array_t Set(const char* text) { return evaluate_serialization(text).cast<array_t>(); }

// Each case merges its first list into a lone Warm with t: 5 and expects the second. A preset
// whose name and value are both there is dropped; one with a new value gets the next free number.
// In the third case t: 6 becomes Warm 1 and t: 7 Warm 2, and the second t: 6 is dropped because
// Warm 1 already holds it. A string '5' is a value other than the number 5.
TEST(MergePresetItems, RenamesClashesAndSkipsWhatIsThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"[{name: 'Cool', value: {t: 1}, note: 'kept'}]",
       "[{name: 'Warm', value: {t: 5}}, {name: 'Cool', value: {t: 1}, note: 'kept'}]"},
      {"[{name: 'Warm', value: {t: 5}}]", "[{name: 'Warm', value: {t: 5}}]"},
      {"[{name: 'Warm', value: {t: 6}}, {name: 'Warm', value: {t: 7}}, {name: 'Warm', value: {t: "
       "6}}]",
       "[{name: 'Warm', value: {t: 5}}, {name: 'Warm 1', value: {t: 6}}, {name: 'Warm 2', value: "
       "{t: 7}}]"},
      {"[{name: 'Warm', value: {t: '5'}}]",
       "[{name: 'Warm', value: {t: 5}}, {name: 'Warm 1', value: {t: '5'}}]"},
      // A numbered name that the source brings itself is taken, with its value.
      {"[{name: 'Warm 1', value: {t: 9}}, {name: 'Warm', value: {t: 9}}, {name: 'Warm', value: "
       "{t: 8}}, {name: 'Warm', value: {t: 8}}]",
       "[{name: 'Warm', value: {t: 5}}, {name: 'Warm 1', value: {t: 9}}, {name: 'Warm 2', value: "
       "{t: 8}}]"},
      // Values are equal whatever the order of their cells, and 0 equals -0.
      {"[{name: 'Warm', value: {t: 6, u: 1}}, {name: 'Warm', value: {u: 1, t: 6}}, {name: "
       "'Warm', value: {t: 0}}, {name: 'Warm', value: {t: -0}}]",
       "[{name: 'Warm', value: {t: 5}}, {name: 'Warm 1', value: {t: 6, u: 1}}, {name: 'Warm 2', "
       "value: {t: 0}}]"},
  };
  for (const auto& [source, merged] : cases) {
    // Made anew for each case, because the merge changes it.
    array_t target = Set("[{name: 'Warm', value: {t: 5}}]");
    MergePresetItems(target, Set(source));
    EXPECT_EQ(target, Set(merged)) << source;
  }
}

TEST(MergePresetItems, ThousandsOfPresetsOfOneNameMergeInOnePass) {
  // A shared file whose presets all have one name: each clash is numbered without trying the
  // numbers before it one by one, which would take minutes.
  constexpr int kCount = 4000;
  array_t source;
  for (int i = 0; i < kCount; ++i) {
    // The value equals the position, so after the merge the number in a name and its tip must
    // agree: the first stays Dinner with tip 0, the next is Dinner 1 with tip 1.
    source.push_back(dictionary_t{{"name"_name, string_t("Dinner")},
                                  {"value"_name, dictionary_t{{"tip"_name, double(i)}}}});
  }
  array_t merged;
  MergePresetItems(merged, source);
  // Fatal on a mismatch, since the loop below indexes up to the last preset.
  ASSERT_EQ(merged.size(), std::size_t{kCount});
  for (int i : {0, 1, 2, kCount / 2, kCount - 1}) {
    const auto& item = merged[i].cast<dictionary_t>();
    EXPECT_EQ(dictionary_get(item, "name"_name),
              any_regular_t(i == 0 ? std::string("Dinner") : "Dinner " + std::to_string(i)));
    EXPECT_EQ(dictionary_get(dictionary_get(item, "value"_name).cast<dictionary_t>(), "tip"_name),
              any_regular_t(double(i)));
  }

  // Every value is there already, under one numbered name or another.
  array_t again = merged;
  // The source calls every preset plain Dinner, so each must be recognised by its value under a
  // numbered name. The second merge brings the numbered names themselves. Neither may add an
  // entry.
  MergePresetItems(again, source);
  MergePresetItems(again, merged);
  EXPECT_EQ(again, merged);
}

// The target's own name, category_id and colour survive a match, and only its items grow. A
// category that matches neither by name nor by id is copied as it is, even where its items are no
// list.
TEST(MergePresetCategories, ReplacesOnlyTheItemsOfTheMatchingCategory) {
  const char* const user =
      "[{name: 'Mine', category_id: @__user__presets__category__, colour: 'red', items: "
      "[{name: 'a', value: {}}]}]";
  const std::pair<const char*, const char*> cases[] = {
      // By name.
      {"[{name: 'Mine', items: [{name: 'b', value: {}}]}]",
       "[{name: 'Mine', category_id: @__user__presets__category__, colour: 'red', items: "
       "[{name: 'a', value: {}}, {name: 'b', value: {}}]}]"},
      // Both user categories, under other names.
      {"[{name: 'Exported', category_id: @__user__presets__category__, items: [{name: 'b', "
       "value: {}}]}]",
       "[{name: 'Mine', category_id: @__user__presets__category__, colour: 'red', items: "
       "[{name: 'a', value: {}}, {name: 'b', value: {}}]}]"},
      // Neither.
      {"[{name: 'Shop', items: 'none'}]",
       "[{name: 'Mine', category_id: @__user__presets__category__, colour: 'red', items: "
       "[{name: 'a', value: {}}]}, {name: 'Shop', items: 'none'}]"},
  };
  for (const auto& [source, merged] : cases) {
    array_t target = Set(user);
    MergePresetCategories(target, Set(source));
    EXPECT_EQ(target, Set(merged)) << source;
  }
  array_t empty;
  MergePresetCategories(empty, Set("[{name: 'Shop'}]"));
  EXPECT_EQ(empty, Set("[{name: 'Shop'}]"));
}

// GoogleTest makes a new object for each test, so each starts with an empty folder and both
// counters at zero.
class UserFileTest : public testing::Test {
 protected:
  UserFileTest() {
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
  }
  ~UserFileTest() override { fs::remove_all(mFolder); }

  std::u16string PathOf(const std::string& name) const {
    return qelcore::string::UTF8to16((mFolder / name).string());
  }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(mFolder / name, std::ios::binary) << text;
  }
  // Raw bytes tell an untouched file from one rewritten with an equal set, which UserFile cannot.
  std::string Bytes(const std::string& name) const {
    std::ifstream in(mFolder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Load and save failures are counted apart, so a test can tell a refused source from a user file
  // that could not be written.
  array_t Append(const std::string& name) {
    return AppendPresetFile(
        PathOf("user.presets"), PathOf(name), "Mine", [this] { ++mLoadFailures; },
        [this] { ++mSaveFailures; });
  }
  array_t Delete(const char* preset) {
    return DeleteUserPreset(PathOf("user.presets"),
                            evaluate_serialization(preset).cast<dictionary_t>(), "Mine",
                            [this] { ++mSaveFailures; });
  }
  array_t UserFile() const { return ReadPresetFile(PathOf("user.presets")); }

  fs::path mFolder = fs::temp_directory_path() / ("preset_merge_test_" + std::to_string(getpid()));
  int mLoadFailures = 0;
  int mSaveFailures = 0;
};

TEST_F(UserFileTest, AnAppendedFileIsCheckedWholeBeforeAnythingChanges) {
  const char* const user = "[{name: 'Mine', items: [{name: 'a', value: {w: 1}}]}]";
  Put("user.presets", user);
  // The first text has a good category ahead of one whose item lacks a name; merging as it is read
  // would already have added b. The others are a number among the categories, an empty set, a
  // dictionary in place of a list, and text that breaks off.
  const char* const bad[] = {
      "[{name: 'Mine', items: [{name: 'b', value: {}}]}, {name: 'Shop', items: [{value: {}}]}]",
      "[{name: 'Shop'}, 7]",
      "[]",
      "{name: 'Shop'}",
      "[{name: 'Shop', items: [{name: 'b'",
  };
  for (const char* text : bad) {
    Put("appended.presets", text);
    // A refused file still returns the user's set as it stands, not an empty one.
    EXPECT_EQ(Append("appended.presets"), Set(user)) << text;
  }
  EXPECT_EQ(Append("missing.presets"), Set(user));
  // One failure for each bad text and one for the missing file, six in all.
  EXPECT_EQ(mLoadFailures, std::size(bad) + 1);
  EXPECT_EQ(Bytes("user.presets"), user);

  Put("appended.presets", "[{name: 'Mine', items: [{name: 'b', value: {w: 2}}]}]");
  const array_t merged =
      Set("[{name: 'Mine', items: [{name: 'a', value: {w: 1}}, {name: 'b', "
          "value: {w: 2}}]}]");
  EXPECT_EQ(Append("appended.presets"), merged);
  EXPECT_EQ(UserFile(), merged);
  EXPECT_EQ(mSaveFailures, 0);
}

TEST_F(UserFileTest, ChangesKeepWhatOthersSavedMeanwhile) {
  // Two widgets on one file: each change starts from the file, not from what a widget last saw.
  Put("dinner.presets", "[{name: 'x', items: [{name: 'Dinner', value: {tip: 15}}]}]");
  Put("lunch.presets", "[{name: 'y', items: [{name: 'Lunch', value: {tip: 10}}]}]");
  Put("user.presets", "[{name: 'Mine', category_id: @__user__presets__category__}]");
  Append("dinner.presets");
  Append("lunch.presets");
  // The second append must build on the first one's result, although the test ignores what both
  // return. Neither x nor y matches the user category by name or id, so each stays a category of
  // its own, and Mine, which came without items, gets an empty list.
  EXPECT_EQ(UserFile(),
            Set("[{name: 'Mine', category_id: @__user__presets__category__, items: []}, {name: "
                "'x', items: [{name: 'Dinner', value: {tip: 15}}]}, {name: 'y', items: [{name: "
                "'Lunch', value: {tip: 10}}]}]"));

  Put("user.presets",
      "[{name: 'Mine', items: [{name: 'Dinner', value: {tip: 15}}, {name: 'Dinner', value: "
      "{tip: 20}}, {name: 'Dinner', value: {tip: 15}}]}]");
  const std::string before = Bytes("user.presets");
  // The name is there twice over but no value is 5, so the file is not even rewritten.
  Delete("{name: 'Dinner', value: {tip: 5}}");  // none is equal
  EXPECT_EQ(Bytes("user.presets"), before);
  // Two presets equal the one given; only the first goes, and the later one keeps its place after
  // tip 20.
  EXPECT_EQ(Delete("{name: 'Dinner', value: {tip: 15}}"),
            Set("[{name: 'Mine', items: [{name: 'Dinner', value: {tip: 20}}, {name: 'Dinner', "
                "value: {tip: 15}}]}]"));
  EXPECT_EQ(UserFile().size(), 1u);

  // Without a file there is nothing to delete, and nothing is written.
  fs::remove(mFolder / "user.presets");
  // The callback stays silent here: a missing file is an empty user set, not a failure.
  EXPECT_EQ(Delete("{name: 'Dinner', value: {tip: 20}}"), EmptyUserPresetSet("Mine"));
  EXPECT_FALSE(fs::exists(mFolder / "user.presets"));
  EXPECT_EQ(mSaveFailures, 0);
}

}  // namespace
}  // namespace qelvesklumo::presets
