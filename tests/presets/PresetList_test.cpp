/*
 * Pins how preset sources become the flat list of a popup and how an entry is found again in that
 * list. Merged categories go from MergePresetSources into BuildPopupEntries together with the
 * index of the first user category, and the result reports where the user's entries begin. The
 * matching tests search hand-written lists instead. Everything is evaluated from text in memory,
 * without files.
 */
#include <qelvesklumo/presets/PresetList.h>

#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvesklumo::presets {
namespace {

using test_support::Value;

array_t Set(const std::string& expression) { return Value(expression).cast<array_t>(); }

// The names of the entries, "-" for a separator.
std::vector<std::string> Names(const array_t& entries) {
  std::vector<std::string> names;
  for (const any_regular_t& entry : entries) {
    const std::string name(
        dictionary_get(entry.cast<dictionary_t>(), "name"_name).cast<string_t>().view());
    names.push_back(name.empty() ? "-" : name);
  }
  return names;
}

TEST(PresetList, SeparatesTheSourcesAndSkipsEmptyCategories) {
  const array_t defaults =
      Set("[{name: 'A', items: [{name: 'A1', value: {a: 1}}, {name: 'A2', value: {a: 2}}]},"
          " {name: 'B', items: []}]");
  const array_t user = Set("[{name: 'Elsewhere', items: [{name: 'U1', value: {u: 1}}]}]");
  const array_t merged = MergePresetSources(defaults, {}, user);
  // A, B and Elsewhere make three; the fourth element separates the defaults from the user's
  // categories.
  EXPECT_EQ(merged.size(), 4u);

  // The user category is the last of the four, at index 3. Its first preset lands at entry 5,
  // after Custom, a separator, A1, A2 and another separator; the empty B adds nothing.
  const PresetEntries built = BuildPopupEntries(merged, string_t("Custom"), merged.size() - 1);
  EXPECT_EQ(Names(built.entries), (std::vector<std::string>{"Custom", "-", "A1", "A2", "-", "U1"}));
  EXPECT_EQ(built.firstUserEntry, 5u);

  // A lone category that is not the last is followed by a separator.
  const array_t alone = MergePresetSources(Set("[{name: 'A', items: [{name: 'A1'}]}]"), {}, {});
  // An index equal to the size says that no category is the user's.
  EXPECT_EQ(Names(BuildPopupEntries(alone, string_t("Custom"), alone.size()).entries),
            (std::vector<std::string>{"Custom", "-", "A1", "-"}));
}

TEST(PresetList, ResourceAndUserAreSeparatedOnlyWhenBothHaveCategories) {
  const array_t resource = Set("[{name: 'R', items: [{name: 'R1'}]}]");
  EXPECT_EQ(MergePresetSources({}, resource, {}).size(), 1u);
  EXPECT_EQ(MergePresetSources({}, {}, resource).size(), 1u);
  EXPECT_EQ(MergePresetSources({}, resource, resource).size(), 3u);
}

TEST(PresetList, AMalformedCategoryThrows) {
  EXPECT_THROW(BuildPopupEntries(Set("[3]"), string_t("Custom"), 1), tamrel::bad_cast);
  // A category without a name throws even though it has no items to list.
  EXPECT_THROW(BuildPopupEntries(Set("[{items: []}]"), string_t("Custom"), 1), std::out_of_range);
}

TEST(PresetList, MatchesThePresetWithMostCellsAndTheLaterOfEquals) {
  const array_t entries =
      Set("[{name: 'Custom'}, {name: ''}, {name: 'P1', value: {a: 1}}, {name: 'P2', value: {a: 1, "
          "b: 2}},"
          " {name: 'P3', value: {b: 2}}, {name: 'P4', value: {a: 1, c: 3}}, {name: 'E', value: {}},"
          " {name: 'S', value: {a: '1'}}]");
  const struct {
    std::string current;
    std::optional<std::size_t> match;
  } cases[] = {
      {"{a: 1, b: 2}", 3},                             // P2 has more cells than P1 and P3.
      {"{a: 1, b: 3}", 2},                             // Only P1.
      {"{a: 2, b: 2}", 4},                             // Only P3.
      {"{a: 1, c: 3}", 5},                             // P4 over P1.
      {"{a: '1'}", 7},                                 // A string is not the number.
      {"{c: 3}", std::nullopt}, {"{}", std::nullopt},  // An empty preset never matches.
  };
  for (const auto& [current, match] : cases) {
    // A preset matches when all its cells are in the current values, which may hold more: b: 3
    // does not keep P1 from matching, while c: 3 alone is not enough for P4. Indexes count Custom
    // and the separator, so P1 is 2.
    EXPECT_EQ(FindMatchingPreset(entries, Value(current).cast<dictionary_t>()), match) << current;
  }
}

TEST(PresetList, FindsAnEntryByNameAndValue) {
  const array_t entries =
      Set("[{name: 'Custom'}, {name: 'A', value: {a: 1}}, {name: 'A', value: {a: 2}}]");
  // Both name and value must agree: the name alone would stop at entry 1, and in the next check
  // the value alone would find entry 2.
  EXPECT_EQ(FindPresetEntry(entries, Value("{name: 'A', value: {a: 2}}").cast<dictionary_t>()), 2u);
  EXPECT_EQ(FindPresetEntry(entries, Value("{name: 'B', value: {a: 2}}").cast<dictionary_t>()),
            std::nullopt);
}

}  // namespace
}  // namespace qelvesklumo::presets
