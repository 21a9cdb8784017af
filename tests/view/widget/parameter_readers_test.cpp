/*
 * Checks the helpers that turn widget parameters into plain values: image sets, button states, key
 * modifiers and number units, and the comparison of dictionaries. ReadImageSet fills missing
 * states into the very dictionary that it is given, and Spell then writes all eight states as
 * letters, so that one string shows the whole set. A ButtonState carries such a filled set too and
 * is checked the same way.
 */
#include <qelvesklumo/view/KeyModifiers.h>
#include <qelvesklumo/view/widget/ButtonState.h>
#include <qelvesklumo/view/widget/DictionaryComparison.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/NumberUnits.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qelvesklumo {
namespace {

using enum tamrel::modifiers_t;

// The one-letter images of the four light states, a blank, and those of the four dark ones.
std::string Spell(const dictionary_t& images) {
  std::string letters;
  for (const std::string prefix : {"", "dark_"}) {
    if (!letters.empty()) letters += ' ';
    for (const char* state : {"normal", "rollover", "down", "down_rollover"}) {
      // A state that is absent or holds something other than a string is spelled as a dash.
      letters += value_or<std::string>(images, name_t(prefix + state), "-");
    }
  }
  return letters;
}

TEST(ImageStates, MissingStatesFallBackOnTheirRelatives) {
  // A missing down_rollover takes the down image of its own theme, so a "down" of b spells aabb. A
  // missing dark rollover or down takes the light one, unless dark_normal is given, which then
  // fills the dark half: dddd. A light down_rollover of c does not reach the dark half, because
  // the dark one follows dark_down, here a.
  const std::pair<dictionary_t, const char*> cases[] = {
      {{}, "aaaa aaaa"},
      {{{"down"_name, "b"}}, "aabb aabb"},
      {{{"rollover"_name, "r"}}, "araa araa"},
      {{{"down_rollover"_name, "c"}}, "aaac aaaa"},
      {{{"down"_name, "b"}, {"dark_normal"_name, "d"}}, "aabb dddd"},
      {{{"dark_down"_name, "e"}}, "aaaa aaee"},
      {{{"rollover"_name, "r"_name}}, "aaaa aaaa"},
  };
  // Each case is copied, since the dictionary is changed below and the table is const.
  for (auto [images, expected] : cases) {
    images["normal"_name] = "a";
    EXPECT_TRUE(ReadImageSet(images));
    EXPECT_EQ(Spell(images), expected);
  }

  dictionary_t unusable{{"normal"_name, "a"_name}, {"down"_name, "b"}};
  EXPECT_FALSE(ReadImageSet(unusable));
  // The normal image is a name and not a string, so there is nothing to fall back on. The set is
  // refused and left unfilled, with only the given "down" in it.
  EXPECT_EQ(Spell(unusable), "--b- ----");
}

TEST(ImageStates, ALookSelectsExactlyOneState) {
  using namespace qelui::controls;
  using enum qelui::ui::IconType;
  const dictionary_t images{
      {"normal"_name, "a"}, {"down_rollover"_name, "b"}, {"dark_rollover"_name, "c"}};

  EXPECT_EQ(GetImageNameForState(images, kStateDisabled, kForLightTheme), "a");
  EXPECT_EQ(GetImageNameForState(images, kStateDown | kStateRollover, kForLightTheme), "b");
  EXPECT_EQ(GetImageNameForState(images, kStateRollover, kForDarkTheme), "c");
  // These images have not been through ReadImageSet, so nothing falls back: dark_normal is absent
  // and the result is empty, although "normal" exists.
  EXPECT_EQ(GetImageNameForState(images, {}, kForDarkTheme), "");
}

TEST(ButtonState, AnItemInheritsWhatItDoesNotSay) {
  const ButtonState button = ReadButtonState({{"name"_name, "Save"},
                                              {"image"_name, "x"},
                                              {"action"_name, "save"_name},
                                              {"modifier_set"_name, "command"_name}});
  const ButtonState item =
      ReadButtonState({{"name"_name, 3},
                       {"image"_name, "y"},
                       {"value"_name, true},
                       {"modifiers"_name, array_t{"shift"_name, "option"_name}},
                       {"modifier_set"_name, "control"_name}},
                      button);
  // The item's name is a number, which counts as not given, so the button's name stays.
  EXPECT_EQ(item.mName, "Save");
  EXPECT_EQ(item.mAction, "save"_name);
  EXPECT_EQ(item.mValue, true);
  // The item's shift and option are added to the button's command. Its modifier_set is not counted
  // beside its modifiers, so control is missing.
  EXPECT_EQ(item.mModifiers, command | shift | option);
  // A plain image replaces only the normal state, and the other seven keep the button's x. A
  // dictionary of images, as below, replaces the whole set.
  EXPECT_EQ(Spell(item.mImages), "yxxx xxxx");

  const dictionary_t ownImages{{"image"_name, dictionary_t{{"normal"_name, "z"}}}};
  EXPECT_EQ(Spell(ReadButtonState(ownImages, button).mImages), "zzzz zzzz");
}

TEST(ButtonState, TheFirstStateThatCoversTheKeysIsFound) {
  const ButtonStates states{
      {}, {.mModifiers = option | command}, {.mModifiers = option}, {.mModifiers = shift}};
  const auto indexFor = [&](tamrel::modifiers_t pressed) {
    return FindButtonStateForModifiers(states, pressed, option | command | shift) - states.begin();
  };
  // Control is outside the mask of keys that count, so this is the same as no key, which the first
  // state covers.
  EXPECT_EQ(indexFor(control), 0);
  // The state for option and command covers option as well and comes before the one for option
  // alone, so order decides and not the closest match.
  EXPECT_EQ(indexFor(option), 1);
  EXPECT_EQ(indexFor(shift | control), 3);
  // No single state covers both keys, so the result is the end of the list, index 4.
  EXPECT_EQ(indexFor(shift | option), 4);
  EXPECT_THROW(GetDefaultButtonState({}), std::runtime_error);
}

TEST(KeyModifiers, ConvertBothWays) {
  const std::uint32_t flagsOfBit[] = {0x30, 0x03, 0x80, 0x40, 0x0c};
  for (int bit = 0; bit < 5; ++bit) {
    const qelui::utility::ModKeys keys(1 << bit);
    EXPECT_EQ(ConvertKeyModifiers(keys), tamrel::modifiers_t{flagsOfBit[bit]});
    // A bit may turn into two flags, as 0x30 shows, but both lead back to the one bit.
    EXPECT_EQ(ToModKeys(ConvertKeyModifiers(keys)), keys);
  }
  // 0xe3 has bits 0, 1, 5, 6 and 7 set. The upper three add nothing, and the lower two give 0x30
  // and 0x03.
  EXPECT_EQ(ConvertKeyModifiers(0xe3), control | shift);
}

TEST(NumberUnits, InheritFromTheWidgetAndShareTheIdentifierOfTheirCell) {
  dictionary_t params{{"bind"_name, "a"_name}, {"increment"_name, 5}};
  // Without a "units" key the widget itself counts as one unit. An empty array, further down,
  // gives none.
  EXPECT_EQ(ReadNumberUnits(params).size(), 1u);

  params["units"_name] = array_t{dictionary_t{}, dictionary_t{{"bind"_name, "b"_name}},
                                 dictionary_t{{"increment"_name, 2}}};
  // The second unit takes only its increment from the widget, the third only its cell. The third
  // binds a like the first, so it shares identifier 0, while its position is still 2.
  const std::vector<tamrel::number_unit_t> expected{
      {.position_m = 0, .identifier_m = 0, .bind_m = "a"_name, .increment_m = 5},
      {.position_m = 1, .identifier_m = 1, .bind_m = "b"_name, .increment_m = 5},
      {.position_m = 2, .identifier_m = 0, .bind_m = "a"_name, .increment_m = 2}};
  EXPECT_EQ(ReadNumberUnits(params), expected);

  EXPECT_TRUE(ReadNumberUnits({{"units"_name, array_t{}}}).empty());
  EXPECT_THROW(ReadNumberUnits({{"units"_name, "cm"}}), tamrel::bad_cast);
  EXPECT_THROW(ReadNumberUnits({{"units"_name, array_t{"cm"}}}), tamrel::bad_cast);
}

TEST(DictionaryComparison, LooksAtSharedKeysByTypeAndValue) {
  const dictionary_t whole{{"a"_name, 1}, {"b"_name, 2}};
  const dictionary_t part{{"a"_name, 1}};
  const dictionary_t other{{"a"_name, true}};

  EXPECT_TRUE(DictionariesConflict(whole, other));
  // A key that only one side has is no conflict, but it does keep the smaller dictionary from
  // including the larger one.
  EXPECT_FALSE(DictionariesConflict(whole, part));
  EXPECT_TRUE(DictionaryIncludes(whole, part));
  EXPECT_TRUE(DictionaryIncludes(whole, {}));
  EXPECT_FALSE(DictionaryIncludes(part, whole));
  EXPECT_FALSE(DictionaryIncludes(whole, other));
}

}  // namespace
}  // namespace qelvesklumo
