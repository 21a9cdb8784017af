/*
 * Turns item dictionaries into entries under various ItemRules and checks the text, picture,
 * swatch, value and parent of each. ReadItem handles a single item, while an ItemList reads an
 * array in order and throws std::bad_cast at the first item that breaks the rules. The filled list
 * is then searched by index or value and poured into an ItemModel.
 */
#include <qelvesklumo/view/widget/ItemReader.h>
#include <tests/support/ExpectedReports.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace qelvesklumo {
namespace {

using test_support::ExpectedReports;

dictionary_t Item(std::initializer_list<std::pair<const name_t, any_regular_t>> keys) {
  return dictionary_t(keys);
}

TEST(ItemReader, ReadsTheTextPictureAndValueThatTheRulesName) {
  const dictionary_t red{{"r"_name, 255.0}, {"g"_name, 0.0}, {"b"_name, 0.0}};
  const ItemRules icons{.picture = "icon"_name, .color = true};
  const ItemRules images{.nameRequired = false, .picture = "image"_name};
  struct Case {
    dictionary_t item;
    ItemRules rules;
    std::u16string text;
    std::u16string picture;
    bool swatch;
  };
  // An icon may be given as a string or as a name, and the string "none" stands for no icon at
  // all. A color dictionary gives a swatch and no picture.
  const Case cases[] = {
      {Item({{"name"_name, string_t("A")}, {"icon"_name, string_t("open")}}), icons, u"A", u"open",
       false},
      {Item({{"name"_name, string_t("A")}, {"icon"_name, name_t("open")}}), icons, u"A", u"open",
       false},
      {Item({{"name"_name, string_t("A")}, {"icon"_name, string_t("none")}}), icons, u"A", u"",
       false},
      {Item({{"name"_name, string_t("A")}, {"color"_name, red}}), icons, u"A", u"", true},
      // Only a string names an image, and a name that is no string gives no text.
      {Item({{"name"_name, name_t("A")}, {"image"_name, name_t("open")}}), images, u"", u"", false},
      {Item({{"image"_name, string_t("open")}}), images, u"", u"open", false},
  };
  for (const Case& c : cases) {
    const ItemEntry entry = ReadItem(any_regular_t(c.item), c.rules);
    EXPECT_EQ(entry.row.text, c.text);
    EXPECT_EQ(entry.row.iconName, c.picture);
    EXPECT_EQ(entry.row.color.has_value(), c.swatch);
    // The entry gives back the whole item, even where a key yielded nothing, as the name A does
    // under the image rules.
    EXPECT_EQ(entry.GetItem(), c.item);
  }
}

TEST(ItemReader, KeepsTheEntriesBeforeOneThatFails) {
  const array_t items{
      any_regular_t(Item({{"name"_name, string_t("One")}, {"value"_name, 1.0}})),
      any_regular_t(Item({{"name"_name, string_t("Two")}})),
      any_regular_t(Item({{"name"_name, 3.0}, {"value"_name, 3.0}})),
      any_regular_t(Item({{"name"_name, string_t("Four")}, {"value"_name, 4.0}})),
  };
  ItemList list;
  {
    const ExpectedReports reports{"Every item must have a value"};
    // The second item has no value, so reading stops there with the report and the exception. The
    // third and fourth are not reached, and "One" stays in the list.
    EXPECT_THROW(list.Assign(items, {.missingValue = "Every item must have a value"}),
                 std::bad_cast);
  }
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetEntry(0)->row.text, u"One");

  // Without those rules, an item without a value has the empty one, and a name may be missing.
  list.Assign(items, {.nameRequired = false});
  // Assigning replaces the old entry and does not add to it: four items give four entries, not
  // five.
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_TRUE(list.GetEntry(1)->value.empty());
  EXPECT_EQ(list.GetEntry(2)->row.text, u"");
  EXPECT_EQ(list.Find(any_regular_t(4.0)), 3);
  // Values are matched by type too, so true does not find the 1.0 at index 0.
  EXPECT_EQ(list.Find(any_regular_t(true)), std::nullopt);
  EXPECT_EQ(list.GetEntry(4), nullptr);

  qelui::controls::ItemModel model;
  list.FillModel(model);
  ASSERT_EQ(model.GetRowCount(), 4);
  EXPECT_EQ(model.GetItem(3).text, u"Four");

  // The only element is a number and not a dictionary. The four earlier entries are dropped all
  // the same, so the list ends up empty.
  EXPECT_THROW(list.Assign(array_t{any_regular_t(1.0)}, {}), std::bad_cast);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(ItemReader, ReadsRowsBelowRowsDepthFirst) {
  const ItemRules rules{.nameRequired = false, .nameTyped = true, .children = "rows"_name};
  // Wraps the array in an any_regular_t so that the result can serve as the "rows" value of
  // another item.
  const auto rows = [](std::initializer_list<dictionary_t> items) {
    array_t array;
    for (const dictionary_t& item : items)
      array.push_back(any_regular_t(item));
    return any_regular_t(array);
  };
  const array_t items =
      rows({
               Item({{"name"_name, string_t("A")},
                     {"rows"_name,
                      rows({Item({{"name"_name, string_t("A1")},
                                  {"rows"_name, rows({Item({{"name"_name, string_t("A1a")}})})}}),
                            Item({})})}}),
               Item({{"name"_name, string_t("B")}, {"rows"_name, any_regular_t(4.0)}}),
           })
          .cast<array_t>();
  const ItemList list(items, rules);
  std::vector<std::pair<std::u16string, int>> read;
  for (const ItemEntry& entry : list.GetEntries())
    read.emplace_back(entry.row.text, entry.parent);
  // The entries form one flat list, and each holds its parent's index in it, or -1 at the top. A1a
  // has parent 1 because A1 is entry 1; the nameless row is a child of A at 0. B's "rows" is a
  // number, which counts as having no children.
  EXPECT_EQ(read, (std::vector<std::pair<std::u16string, int>>{
                      {u"A", -1}, {u"A1", 0}, {u"A1a", 1}, {u"", 0}, {u"B", -1}}));

  // A name may be missing, but one that is there is a string, also far down.
  const array_t wrong =
      rows({Item({{"rows"_name, rows({Item({{"name"_name, 3.0}})})}})}).cast<array_t>();
  EXPECT_THROW(ItemList(wrong, rules), std::bad_cast);
  // Without a children key the nested rows are not read, so the wrong name below goes unnoticed
  // and only the outer item is counted.
  EXPECT_EQ(ItemList(wrong, {.nameRequired = false}).GetCount(), 1);
}

}  // namespace
}  // namespace qelvesklumo
