/*
 * Answers which margins and spacings a layout gets, from tables of rows that can be edited at run
 * time. Each theme object holds two sets of tables, and every lookup or addition picks one of them
 * by the skin generation that is running. Both kinds of row share the same search and insertion
 * templates, which see a row only through its key. A lookup prefers the row that matches exactly,
 * then a fallback row, and throws if there is neither.
 */
#include <qelvesklumo/view/UI_LayoutTheme.h>

#include <qelui/skins/SkinGeneration.h>

#include <iterator>
#include <stdexcept>

namespace qelvesklumo {
namespace {

// The empty name. In a table it marks the fallback row, which serves containers or themes that
// have no row of their own.
constexpr name_t kAny;
constexpr name_t kDialog = "dialog"_name;
constexpr name_t kLargeDialog = "dialog_large"_name;

// Theme, container; top, left, bottom and right margin; spacing, extra.
constexpr ThemeEntry kClassicEntries[] = {
    {kDialog, kAny, 10, 10, 10, 10, 10, 3},
    {kDialog, "group"_name, 10, 10, 10, 10, 10, 3},
    {kDialog, "radiogroup"_name, 10, 10, 10, 10, 10, 3},
    {kDialog, "dialog"_name, 15, 10, 20, 10, 10, 3},
    {"panel"_name, kAny, 5, 5, 5, 5, 5, 3},
    {"touch_panel"_name, kAny, 5, 5, 5, 5, 5, 3},
    {"touch_tooloptions"_name, kAny, 5, 5, 5, 5, 5, 3},
    {"touch_appbar"_name, kAny, 5, 5, 5, 5, 5, 3},
    {"appbar"_name, kAny, 0, 0, 0, 0, 0, 3},
    {"controlbar"_name, kAny, 5, 5, 5, 5, 5, 3},
    {"toolbar"_name, kAny, 0, 0, 0, 0, 0, 3},
    {kLargeDialog, kAny, 15, 15, 15, 15, 10, 3},
    {kLargeDialog, "group"_name, 10, 10, 15, 10, 10, 3},
    {kLargeDialog, "radiogroup"_name, 10, 10, 15, 10, 10, 3},
    {kLargeDialog, "dialog"_name, 22, 15, 30, 15, 15, 3},
    {kLargeDialog, "subview"_name, 22, 15, 30, 15, 15, 3},
};

// The order of rows does not decide between an exact and a fallback match. In the theme "dialog",
// a "dialog" container gets margins of 20, and a "subview", which has no row here, gets the 10 of
// the kAny row.
constexpr ThemeEntry kV7Entries[] = {
    {kDialog, "dialog"_name, 20, 20, 20, 20, 12, 8},
    {kDialog, kAny, 10, 10, 10, 10, 12, 8},
    {kDialog, "radiogroup"_name, 10, 10, 10, 10, 12, 8},
    {kDialog, "group"_name, 10, 10, 10, 10, 12, 8},
    {kDialog, "panel"_name, 10, 10, 0, 10, 12, 8},
    {kDialog, "tab_group"_name, 10, 10, 0, 10, 12, 8},
    {"panel"_name, kAny, 5, 5, 5, 5, 5, 8},
};

// Spacing name, theme, size. For "button_group_spacing", "dialog_large" finds its own 15, while
// "panel" falls back to 10.
constexpr SpacingOverride kClassicSpacings[] = {
    {"connected_spacing"_name, kAny, 1},
    {"connected_spacing"_name, kDialog, 2},
    {"connected_spacing"_name, kLargeDialog, 2},
    {"label_widget_spacing"_name, kAny, 3},
    {"label_widget_spacing"_name, kDialog, 3},
    {"label_widget_spacing"_name, kLargeDialog, 3},
    {"button_group_spacing"_name, kAny, 10},
    {"button_group_spacing"_name, kDialog, 10},
    {"button_group_spacing"_name, kLargeDialog, 15},
    {"related_spacing"_name, kAny, 3},
    {"related_spacing"_name, kDialog, 5},
    {"related_spacing"_name, kLargeDialog, 5},
    {"inter_group_spacing"_name, kAny, 10},
    {"inter_group_spacing"_name, kDialog, 10},
    {"inter_group_spacing"_name, kLargeDialog, 15},
    {"unrelated_spacing"_name, kAny, 10},
    {"unrelated_spacing"_name, kDialog, 20},
    {"unrelated_spacing"_name, kLargeDialog, 22},
    {"separated_spacing"_name, kAny, 15},
    {"separated_spacing"_name, kDialog, 15},
    {"separated_spacing"_name, kLargeDialog, 20},
    {"checkbox_spacing"_name, kAny, 3},
    {"checkbox_spacing"_name, kDialog, 5},
    {"checkbox_spacing"_name, kLargeDialog, 5},
};

// There are no rows for "dialog_large" here, so it takes the fallback: its "connected_spacing" is
// 1, where the classic table gives 2.
constexpr SpacingOverride kV7Spacings[] = {
    {"checkbox_spacing"_name, kAny, 0},        {"button_group_spacing"_name, kAny, 8},
    {"connected_spacing"_name, kAny, 1},       {"connected_spacing"_name, kDialog, 2},
    {"label_widget_spacing"_name, kAny, 3},    {"related_spacing"_name, kAny, 3},
    {"related_spacing"_name, kDialog, 5},      {"inter_group_spacing"_name, kAny, 10},
    {"inter_group_spacing"_name, kDialog, 10}, {"unrelated_spacing"_name, kAny, 10},
    {"unrelated_spacing"_name, kDialog, 20},   {"separated_spacing"_name, kAny, 15},
};

// Both kinds of row have a name that must match, and a qualifier that is empty in a fallback row.
struct Key {
  name_t mName;
  name_t mQualifier;

  bool operator==(const Key&) const = default;
};

// The two overloads fix what the search compares: a theme entry is named by its theme and
// qualified by its container, a spacing by its own name and qualified by the theme. The getters
// must build their keys in the same order.
Key KeyOf(const ThemeEntry& row) { return {row.mThemeName, row.mContainerName}; }
Key KeyOf(const SpacingOverride& row) { return {row.mSpacingName, row.mThemeName}; }

// An exact match ends the search at once, but a fallback is only remembered, since an exact row
// may still follow. The result refers into the table, so it must not be used after rows have been
// added or the theme has been reset or reloaded.
template <typename Row>
const Row& FindRow(const std::vector<Row>& table, Key wanted, const char* error) {
  const Row* fallback = nullptr;
  for (const Row& row : table) {
    const Key key = KeyOf(row);
    if (key.mName != wanted.mName) continue;
    if (key.mQualifier.empty()) {
      fallback = &row;
    } else if (key.mQualifier == wanted.mQualifier) {
      return row;
    }
  }
  if (!fallback) throw std::runtime_error(error);
  return *fallback;
}

template <typename Row>
void AddRow(std::vector<Row>& table, const Row& added, bool appendOnly) {
  // Replacing removes every row with an equal key first, so one row with that key remains. With
  // appendOnly, earlier rows stay and are still found by the search.
  if (!appendOnly) std::erase_if(table, [&](const Row& row) { return KeyOf(row) == KeyOf(added); });
  table.push_back(added);
}

template <typename Row, std::size_t Size>
std::vector<Row> ToVector(const Row (&rows)[Size]) {
  return {std::begin(rows), std::end(rows)};
}

}  // namespace

UI_LayoutTheme::UI_LayoutTheme(bool loadDefaults) {
  // Without the defaults all tables start empty, and a lookup throws until a matching row has been
  // added.
  if (loadDefaults) LoadDefaultTheme();
}

// Fills both sets whatever skin is running, because the choice between them is made at each call.
// Rows added earlier are lost.
void UI_LayoutTheme::LoadDefaultTheme() {
  mClassic = {ToVector(kClassicEntries), ToVector(kClassicSpacings)};
  mV7 = {ToVector(kV7Entries), ToVector(kV7Spacings)};
}

void UI_LayoutTheme::ResetTheme() { mClassic = mV7 = {}; }

const ThemeEntry& UI_LayoutTheme::GetThemeEntry(name_t theme, name_t container) const {
  return FindRow(RunningTables().mThemeEntries, {theme, container}, "Undefined Theme Entry");
}

const SpacingOverride& UI_LayoutTheme::GetSpacingOverride(name_t spacing, name_t theme) const {
  return FindRow(RunningTables().mSpacingOverrides, {spacing, theme}, "Undefined Theme Override");
}

// The entry is taken by value, so even one obtained from GetThemeEntry survives the erasing of its
// old row.
void UI_LayoutTheme::AddThemeEntry(ThemeEntry entry, bool appendOnly) {
  AddRow(RunningTables().mThemeEntries, entry, appendOnly);
}

void UI_LayoutTheme::AddSpacingOverride(SpacingOverride spacing, bool appendOnly) {
  AddRow(RunningTables().mSpacingOverrides, spacing, appendOnly);
}

// An addition reaches only the set that is in force at that moment; the other set does not learn
// of it.
UI_LayoutTheme::Tables& UI_LayoutTheme::RunningTables() {
  return qelui::skins::IsRunningV7OrBeyond() ? mV7 : mClassic;
}

const UI_LayoutTheme::Tables& UI_LayoutTheme::RunningTables() const {
  return qelui::skins::IsRunningV7OrBeyond() ? mV7 : mClassic;
}

}  // namespace qelvesklumo
