/*
 * Checks how a pack of functions feeds the arguments of a call to plain callables, by place from
 * an array or by name from a dictionary. The fixture registers one callable in both ways and gives
 * the pack to a virtual machine, so most checks run from expression text to result. Command
 * dictionaries go to the named functions without the machine.
 */
#include <qelvesklumo/library/expression/function_pack.hpp>

#include <tests/support/ErrorText.h>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

namespace tamrel {
namespace {

using test_support::ErrorText;

class FunctionPack : public testing::Test {
 protected:
  FunctionPack() {
    const auto pair = [](double first, const any_regular_t& second) {
      return array_t{first, second};
    };
    pack.register_unnamed("pair"_name, pair);
    pack.register_named("pair"_name, pair, "first"_name, "second"_name);
    // The machine refers to the fixture's pack and does not copy it, so functions that a test
    // registers later are found too.
    machine.set_array_function_lookup(std::cref(pack));
    machine.set_dictionary_function_lookup(std::cref(pack));
  }

  any_regular_t value_of(const char* text) {
    return machine.value_of(test_support::parse_expression(text));
  }

  function_pack_t pack;
  virtual_machine_t machine;
};

TEST_F(FunctionPack, FeedsParametersByPlaceOrByName) {
  // Surplus arguments are ignored, by place and by name alike.
  EXPECT_EQ(value_of("pair(1, 'a', 3)"), (array_t{1, "a"}));
  EXPECT_EQ(value_of("pair(second: 'a', first: 1, third: 3)"), (array_t{1, "a"}));
}

TEST_F(FunctionPack, ReportsTheFirstFaultOfACall) {
  pack.register_unnamed("hollow"_name, function_pack_t::unnamed_function_t());
  // Taking the text from a real bad_cast avoids spelling out type names here. pair(true) also
  // lacks its second argument, but the first one is converted before that is noticed.
  const std::string mistyped = bad_cast(type_info<bool>(), type_info<double>()).what();
  const std::pair<const char*, std::string> cases[] = {
      {"pair(1)", "No value for unnamed argument 2"},
      {"pair(true)", mistyped},
      {"pair(third: 1)", "No value for named argument 'first'"},
      {"pair(first: true)", mistyped},
      {"other()", "find_unnamed: function 'other' not found"},
      {"other(a: 1)", "find_named: function 'other' not found"},
      {"hollow()", "call to empty boost::function"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ErrorText<std::exception>([&] { value_of(row.first); }), row.second);
  }
}

TEST_F(FunctionPack, DispatchesCommandsToTheLatestRegistration) {
  int calls = 0;
  // Takes the place of the named "pair" of the fixture. It needs no arguments and returns nothing,
  // so the dispatch gives an empty value.
  pack.register_named("pair"_name, [&] { ++calls; });

  EXPECT_TRUE(pack.dispatch_command({{"command"_name, "pair"_name}}).empty());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ErrorText<std::exception>([&] {
              // The command is a string here, not a name, and so counts as not given.
              pack.dispatch_command({{"command"_name, "pair"}});
            }),
            "find_named: no function name specified");
}

}  // namespace
}  // namespace tamrel
