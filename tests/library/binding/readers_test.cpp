/*
 * Checks how loosely typed values become touch lists, modifier flags and number units, and which
 * wrong types are ignored or refused. Touch lists and number units pass over a value whose type is
 * wrong as a whole, while modifiers throw; a wrong element inside an array throws in all three.
 */
#include <qelvesklumo/library/binding/modifiers.hpp>
#include <qelvesklumo/library/binding/number_unit.hpp>
#include <qelvesklumo/library/binding/touch_list.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tamrel {
namespace {

using test_support::ErrorText;

TEST(TouchList, IsAnArrayOfNames) {
  const auto read = [](any_regular_t touch) { return read_touch_list({{"touch"_name, touch}}); };

  EXPECT_EQ(read(array_t{"b"_name, "a"_name}), (std::vector{"b"_name, "a"_name}));
  // A lone name is not taken as a list of one.
  EXPECT_TRUE(read("a"_name).empty());
  EXPECT_THROW(read(array_t{"a"_name, 1}), bad_cast);
}

TEST(Modifiers, AreANameOrAnArrayOfNames) {
  // 0xbc has five bits set, so one name can stand for a combination of flags.
  EXPECT_EQ(modifiers_from_value("optctlcmd"_name), modifiers_t{0xbc});
  EXPECT_EQ(modifiers_from_value(array_t{"shift"_name, "cmd"_name}), modifiers_t{0x83});
  EXPECT_EQ(modifiers_from_value(array_t{}), modifiers_t::none);
  EXPECT_THROW(modifiers_from_value("shift"), bad_cast);
  EXPECT_THROW(modifiers_from_value(array_t{3}), bad_cast);

  EXPECT_EQ(ErrorText<std::invalid_argument>([&] { modifiers_from_name("Shift"_name); }),
            "unknown modifier: Shift");
}

TEST(NumberUnit, OverridesOnlyWhatIsGivenWithTheRightType) {
  const number_unit_t base{.position_m = 4, .name_m = "metres", .scale_m = {2, 3}};
  number_unit_t expected = base;
  expected.short_name_m = "m";
  expected.bind_m = "length"_name;
  expected.decimal_places_m = 2;
  expected.scale_m.first = 10;
  expected.max_value_m = 99;

  // The name is given as a name_t, not a string, and the increment as a string, so both keep their
  // base values. 2.9 is cut to 2, and a scale of one element replaces the first number only,
  // giving {10, 3}.
  EXPECT_EQ(read_number_unit({{"name"_name, "feet"_name},
                              {"short_name"_name, "m"},
                              {"bind"_name, "length"_name},
                              {"decimal_places"_name, 2.9},
                              {"increment"_name, "5"},
                              {"scale"_name, array_t{10}},
                              {"max_value"_name, 99}},
                             base),
            expected);
  // The array itself has the right type, so its bad second element is an error and not a reason to
  // keep the base scale.
  EXPECT_THROW(read_number_unit({{"scale"_name, array_t{1, "0"}}}, base), bad_cast);
}

}  // namespace
}  // namespace tamrel
