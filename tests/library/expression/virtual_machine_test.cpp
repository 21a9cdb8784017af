/*
 * Feeds token arrays, parsed text and compiled expressions to one virtual machine and checks what
 * comes back, what is thrown and what stays on the stack. Much of it is comparison: the same
 * tokens run with shortcuts, in single steps and compiled, and must agree even when they fail. The
 * rest covers hooks that call back into the machine, the separation of nested evaluations, and the
 * limits on depth and work. evaluate leaves its results on the stack, where a test can inspect
 * them, while value_of takes its result away.
 */
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

using test_support::ErrorText;
using test_support::parse_expression;
using test_support::repeated;

class VirtualMachine : public testing::Test {
 protected:
  any_regular_t value_of(const std::string& text) {
    return machine.value_of(parse_expression(text));
  }
  // Takes raw tokens, so that tests can try sequences that no expression text would parse to.
  // Gives "(nothing thrown)" if the evaluation succeeds.
  std::string failure_of(const array_t& tokens) {
    return ErrorText<std::exception>([&] { machine.value_of(tokens); });
  }

  virtual_machine_t machine;
};

TEST_F(VirtualMachine, KnowsOperatorsByTheirText) {
  EXPECT_EQ(machine.value_of({1, 2, name_t(".add")}), 3);
  EXPECT_EQ(machine.value_of({".add"}), ".add");
  EXPECT_EQ(machine.value_of({0, array_k}), array_t());
  EXPECT_EQ(failure_of({1, 2, at_k}), "static_table key not found");
}

TEST_F(VirtualMachine, HookArgumentsSurviveTheStacksGrowth) {
  int length = 8;
  const auto answer = [&](const auto&... arguments) {
    // Doubled at each call, so that every hook evaluates a longer literal than the one before: 17
    // zeros, then 33, up to 257. That makes the stack outgrow its storage again while the hook
    // still holds references to its arguments.
    length *= 2;
    value_of("[" + repeated("0,", length) + "0]");
    // Reads the arguments after the nested evaluation, which is where a reference into the stack's
    // old storage would show.
    return array_t{arguments...};
  };
  machine.set_array_function_lookup(answer);
  machine.set_dictionary_function_lookup(answer);
  machine.set_named_index_lookup(answer);
  machine.set_numeric_index_lookup(answer);
  machine.override_operator(add_k, answer);

  // max is built in for positional arguments, so just f reaches the hook, with [2]. With named
  // arguments, as on the next line, max is not built in and goes to the dictionary hook. The
  // numeric index arrives with its fraction dropped, 2.5 as 2.
  EXPECT_EQ(value_of("f(max(1, 2))"), value_of("[@f, [2]]"));
  EXPECT_EQ(value_of("max(a: 1)"), value_of("[@max, {a: 1}]"));
  EXPECT_EQ(value_of("{a: 1}.a"), value_of("[{a: 1}, @a]"));
  EXPECT_EQ(value_of("'text'[2.5]"), value_of("['text', 2]"));
  EXPECT_EQ(value_of("'a' + 'b'"), value_of("['a', 'b']"));
}

// Overriding not_k turns it into an operator of two values. An overridden and_k no longer skips
// its right side: the function gets that side as code that has not run, here the array holding 7.
// An empty function still counts as an override and fails when it is called, rather than bringing
// the built-in operator back.
TEST_F(VirtualMachine, AnOverrideAlwaysTakesTwoValues) {
  machine.override_operator(not_k, [](auto& a, auto& b) { return array_t{a, b}; });
  machine.override_operator(and_k, [](auto&, auto& right) { return right; });
  machine.override_operator(add_k, {});

  EXPECT_EQ(machine.value_of({1, 2, not_k}), (array_t{1, 2}));
  EXPECT_EQ(value_of("false && 7"), array_t{7});
  EXPECT_EQ(failure_of({1, 2, add_k}), "call to empty boost::function");
}

TEST_F(VirtualMachine, AHookMayReplaceItself) {
  // The first call replaces the function that is running and then reads its own capture, so the
  // machine must keep the running function alive until it returns. The second lookup uses the
  // replacement, which gives 1 + 10 = 11.
  machine.set_variable_lookup([this, captured = array_t{1}](name_t) {
    machine.set_variable_lookup([](name_t) { return 10; });
    return captured[0];
  });
  EXPECT_EQ(value_of("a + a"), 11);
}

TEST_F(VirtualMachine, WhatAHookEvaluatesCannotTouchTheOuterOperands) {
  machine.set_variable_lookup([&](name_t) {
    // The outer 10 is on the stack at this point. The inner add has one value of its own and must
    // fail rather than borrow the 10, and whatever the failure leaves must not get into the outer
    // sum.
    EXPECT_ANY_THROW(machine.evaluate({1, add_k}));
    return 0;
  });
  EXPECT_EQ(value_of("10 + a"), 10);
}

TEST_F(VirtualMachine, CopiesAreIndependent) {
  machine.set_variable_lookup([](name_t) { return 1; });
  // Leaves 5 on the stack, so that the copy below has both a value and a hook to carry over: 5 + 1
  // = 6. The fresh machine assigned afterwards has neither.
  machine.evaluate({5});
  virtual_machine_t copy = machine;
  machine = virtual_machine_t();

  copy.evaluate({"x"_name, variable_k, add_k});
  EXPECT_EQ(copy.back(), 6);
  EXPECT_THROW(machine.back(), std::runtime_error);
  EXPECT_THROW(value_of("x"), std::logic_error);
}

TEST_F(VirtualMachine, RefusesTokensThatNeedMoreValuesThanTheyPush) {
  // These two values lie below each case as bait. Tokens may use just the values that they pushed
  // themselves, although enough others are there.
  machine.evaluate({1, 1});
  // An operator may lack operands, a count may be negative, too large or more than the values
  // present, and code run by and_k may yield no value at all. An empty expression is refused too,
  // since it has no result.
  const array_t cases[] = {
      {},
      {1, add_k},
      {variable_k},
      {1, 2, array_k},
      {-1, array_k},
      {1e300, dictionary_k},
      {true, array_t(), and_k},
      {array_t{1}, array_t{1}, ifelse_k},
      {1, array_k, "max"_name, function_k},
  };
  for (const array_t& tokens : cases) {
    EXPECT_EQ(failure_of(tokens), "Expression invalid.");
  }
  EXPECT_EQ(machine.back(), 1);
}

// Tokens of every kind that the shortcuts treat apart.
const array_t& token_vocabulary() {
  // The random tests pick by index from a generator with a fixed seed, so adding, removing or
  // moving an entry changes the sequences they draw.
  static const array_t vocabulary = {0,
                                     1,
                                     2,
                                     true,
                                     false,
                                     "max"_name,
                                     array_t(),
                                     array_t{1},
                                     and_k,
                                     ifelse_k,
                                     array_t{true},
                                     array_k,
                                     function_k,
                                     variable_k,
                                     or_k,
                                     index_k,
                                     add_k,
                                     bitwise_or_k,
                                     dictionary_k,
                                     equal_k,
                                     less_k,
                                     array_t{add_k}};
  return vocabulary;
}

// What an evaluation throws, and then the values that it left on the stack, which go with it.
template <class Expression>
array_t run_and_drain(virtual_machine_t& on, const Expression& expression) {
  // The first element is the message, "(nothing thrown)" on success, and the rest are the leftover
  // values from the top down. The loop ends when back throws on the empty stack, so the next run
  // on this machine starts from nothing. Comparing two such arrays compares error and stack at
  // once.
  array_t left;
  left.push_back(ErrorText<std::exception>([&] { on.evaluate(expression); }));
  while (ErrorText<std::exception>([&] { left.push_back(on.back()); }) == "(nothing thrown)") {
    on.pop_back();
  }
  return left;
}

TEST_F(VirtualMachine, ShortcutsAgreeWithSingleStepsOnArbitraryTokens) {
  const array_t& vocabulary = token_vocabulary();
  machine.set_variable_lookup([](name_t) { return 1; });
  virtual_machine_t stepwise = machine;
  // Having any override at all turns the shortcuts off. The copy was made after the lookup was
  // installed, so the machines differ in nothing else.
  stepwise.override_operator(".unused"_name, {});

  // Also after a failure, both leave the same values on the stack.
  std::minstd_rand random;
  for (int run = 0; run < 5000; ++run) {
    // Three starting values give the operators drawn below something to work on, so that fewer
    // sequences fail at their first token. The generator is default-constructed, so each execution
    // of the test draws the same ones.
    array_t tokens = {2, 1, true};
    for (int i = 0; i < 3; ++i) {
      tokens.push_back(vocabulary[random() % vocabulary.size()]);
    }
    ASSERT_EQ(run_and_drain(machine, tokens), run_and_drain(stepwise, tokens));
  }
}

// The same tokens, with each operator name made at run time, as a script's own code has it.
array_t respelled(const array_t& tokens) {
  array_t result;
  for (const any_regular_t& token : tokens) {
    // Branches and right operands are arrays nested in the tokens, so the operators inside them
    // need the same treatment. Operators are recognised by their leading dot, and other names stay
    // as they are.
    if (const array_t* code = token.get_if<array_t>()) {
      result.push_back(respelled(*code));
    } else if (const name_t* name = token.get_if<name_t>(); name && name->view().starts_with('.')) {
      result.push_back(name_t(std::string(name->view()).c_str()));
    } else {
      result.push_back(token);
    }
  }
  return result;
}

TEST_F(VirtualMachine, ReadingCodeLeavesItAsItWas) {
  machine.set_variable_lookup([](name_t) { return 1; });
  virtual_machine_t stepwise = machine;
  stepwise.override_operator(".unused"_name, {});

  // Long enough that the nested code is shared by every copy of the expression.
  const std::pair<const char*, any_regular_t> cases[] = {
      {"x == 1 && x + x + x + x + x == 5", true},
      {"x == 2 || x + x + x + x + x == 5", true},
      {"x == 1 ? x + x + x + x + x + x : x - x - x - x - x - x", 6},
      {"x == 2 ? x + x + x + x + x + x : x - x - x - x - x - x", -4},
      {"6 & x + x + x + x + x + x", 6},
      {"1 | x + x + x + x + x + x", 7},
      {"7 ^ x + x + x + x + x + x", 1},
  };
  for (const auto& [text, expected] : cases) {
    const array_t parsed = parse_expression(text);
    for (virtual_machine_t* on : {&machine, &stepwise}) {
      for (const array_t& tokens : {parsed, respelled(parsed)}) {
        // Made before the first run, this shares nested code with the expression. If evaluating
        // moved values out of that code instead of copying them, a later run would give a wrong
        // result, or the comparison with a fresh parse would fail.
        const array_t copy = tokens;
        for (int run = 0; run < 3; ++run) {
          EXPECT_EQ(on->value_of(tokens), expected) << text << ", run " << run;
        }
        EXPECT_EQ(copy, parse_expression(text)) << text;
      }
    }
  }
}

TEST_F(VirtualMachine, CompiledExpressionsAgreeWithTheirTokens) {
  const array_t& vocabulary = token_vocabulary();
  machine.set_variable_lookup([](name_t) { return 1; });

  // Code within code, too, is compiled.
  std::minstd_rand random;
  const auto arbitrary = [&](int length) {
    array_t tokens = {2, 1, true};
    for (int i = 0; i < length; ++i) {
      tokens.push_back(vocabulary[random() % vocabulary.size()]);
    }
    return tokens;
  };
  for (int run = 0; run < 5000; ++run) {
    array_t tokens = arbitrary(6);
    // Inserted as a single element, so it is nested code and not four more tokens. The position
    // lies between 0 and 8 of nine tokens, so at least one token follows it.
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(random() % tokens.size()),
                  arbitrary(4));
    const compiled_expression_t compiled(tokens);
    // Compiling must keep the original tokens, nested code included.
    ASSERT_EQ(compiled.tokens(), tokens);
    ASSERT_EQ(run_and_drain(machine, compiled), run_and_drain(machine, tokens)) << run;
  }

  // Any name but w, h and z is 1, and z makes the lookup itself throw, so that an error from a
  // hook is compared as well.
  machine.set_variable_lookup([](name_t name) -> any_regular_t {
    if (name == "z"_name) throw std::invalid_argument("no z");
    return name == "w"_name ? 640 : name == "h"_name ? 480 : 1;
  });
  // Mixes expressions that succeed with ones that fail partway. The first takes its true branch,
  // as 640 > 480 and 1 < 2: min(652, 238) + round(91.43) = 238 + 91 = 329. Here f has no hook
  // behind it, and round gets one argument too many.
  std::vector<array_t> cases;
  for (const char* text : {"w > h && k < 2 ? min(w * k + 12, (h - 4) / 2) + round(w / 7) : 0",
                           "w != h || k == 1 ? (w | 1) ^ h & 3 : -w % 7", "[w, h][k] + {a: w}.a",
                           "max(w, 2 < 1 ? k : h) + f(1)", "z", "max()", "round(1, 2)",
                           "min(w, 'a')", "localize('w') + max(w)"}) {
    cases.push_back(parse_expression(text));
  }
  // Calls whose count of arguments is no count, or more than there are.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double count : {-1.0, nan, 0.5, 3.0, 1e300}) {
    cases.push_back({7, count, array_k, "max"_name, function_k});
  }
  for (const array_t& tokens : cases) {
    EXPECT_EQ(run_and_drain(machine, compiled_expression_t(tokens)), run_and_drain(machine, tokens))
        << tokens.size();
  }
}

TEST_F(VirtualMachine, ACompiledExpressionAsksForOverridesThatAHookInstalls) {
  const array_t tokens = parse_expression("a + 1 + (b ? 2 * a : 0)");
  const compiled_expression_t compiled(tokens);
  const auto results = [&](const auto& expression) {
    // Starts afresh, because the override installed during one series of runs would otherwise be
    // in force from the start of the next.
    machine = virtual_machine_t();
    machine.set_variable_lookup([&](name_t name) -> any_regular_t {
      if (name == "b"_name) {
        // Installed in the middle of the first run: 3 + 1 is already 4 by then, and the last
        // addition goes to the override and gives [4, 6]. In the second run both additions use it,
        // which gives [[3, 1], 6].
        machine.override_operator(add_k, [](auto& a, auto& b) { return array_t{a, b}; });
        return true;
      }
      return 3;
    });
    // The braces fix the order, so the first element comes from the run that installs the
    // override.
    return array_t{machine.value_of(expression), machine.value_of(expression)};
  };
  EXPECT_EQ(results(compiled), results(tokens));
  EXPECT_EQ(results(compiled)[1], (array_t{array_t{3, 1}, 6}));
}

TEST_F(VirtualMachine, CompilesCodeThatRepeatsItselfOnlyWithinReason) {
  // Each level holds the one below twice, which its copies share: 2^40 arrays in all, which run
  // as tokens alone.
  array_t code = {1};
  for (int level = 0; level < 40; ++level) {
    // A run follows one branch per level and so takes few steps, while compiling each copy
    // separately would visit them all. The level pushed last is on top at the end, so the result
    // is 39.
    code = {true, code, code, ifelse_k, 2, 3, 4, level};
  }
  const compiled_expression_t compiled(code);
  EXPECT_EQ(run_and_drain(machine, compiled), run_and_drain(machine, code));
  EXPECT_EQ(machine.value_of(compiled), 39);
}

TEST_F(VirtualMachine, LimitsNestedEvaluations) {
  // One link passes through a branch, an && and an ||, all of which run nested code. The limit
  // must count links and not those inner steps, or it would be reached long before 1024.
  const array_t expression = parse_expression("true ? (true && (false || next)) : false");
  int links = 0;
  // Counts down at each lookup and ends the chain at 0, so links is the number of evaluations
  // nested in each other.
  machine.set_variable_lookup(
      [&](name_t) { return --links == 0 ? true : machine.value_of(expression); });

  links = 1025;
  EXPECT_EQ(failure_of(expression), "Expression nested too deeply.");
  // Follows the refusal on purpose: the full depth has to be available again once the failed chain
  // has unwound.
  links = 1024;
  EXPECT_EQ(machine.value_of(expression), true);

  machine.set_variable_lookup([&](name_t) { return value_of("next"); });
  EXPECT_EQ(ErrorText<std::exception>([&] { value_of("next"); }), "Expression nested too deeply.");
}

TEST_F(VirtualMachine, ACompiledExpressionNestsAsDeepAsItsTokens) {
  // Same expression and same limits as in the test above, but each link runs compiled code, which
  // must neither shorten nor lengthen the chain.
  const compiled_expression_t expression(
      parse_expression("true ? (true && (false || next)) : false"));
  int links = 0;
  machine.set_variable_lookup(
      [&](name_t) { return --links == 0 ? true : machine.value_of(expression); });

  links = 1025;
  EXPECT_EQ(ErrorText<std::exception>([&] { machine.value_of(expression); }),
            "Expression nested too deeply.");
  links = 1024;
  EXPECT_EQ(machine.value_of(expression), true);
}

TEST_F(VirtualMachine, LimitsTheNestingOfValues) {
  // Each round wraps the value on top in an array of one element, which makes a value nested 1024
  // deep. That is the deepest allowed: one more array or dictionary around it is refused.
  array_t tokens = {0};
  for (int depth = 0; depth < 1024; ++depth) {
    tokens.push_back(1);
    tokens.push_back(array_k);
  }
  const any_regular_t deepest = machine.value_of(tokens);
  EXPECT_EQ(failure_of({deepest, 1, array_k}), "Expression nested too deeply.");
  EXPECT_EQ(failure_of({"a"_name, deepest, 1, dictionary_k}), "Expression nested too deeply.");
}

TEST_F(VirtualMachine, StopsComputedCodeThatDoublesAtEachLevel) {
  // "xxx" is code that runs "xx" twice.
  machine.set_variable_lookup([](name_t name) {
    const name_t shorter(name.view().substr(1));
    if (!shorter) return array_t{0};
    // Computes 0 | xx | xx, where each lookup returns an array that the operator runs as code. A
    // name of 60 letters would reach the innermost code 2^59 times while nesting no deeper than
    // about 60, so a limit on depth could not stop it.
    return array_t{0, shorter, variable_k, bitwise_or_k, shorter, variable_k, bitwise_or_k};
  });
  EXPECT_EQ(ErrorText<std::exception>([&] { value_of("1 << " + repeated("x", 60)); }),
            "Expression too complex.");
  // The limit applies to a single evaluation: after the refusal a short name still works, and its
  // code yields 0, so 1 << 0 is 1.
  EXPECT_EQ(value_of("1 << xxx"), 1);
}

TEST_F(VirtualMachine, NumericExpressionsAllocateNothing) {
  machine.set_variable_lookup([](name_t) { return 3; });
  const array_t expression =
      parse_expression("x > 1 && !(x == 2) ? max(x & 6, round(x / 2), -x) << 1 : [1, 2][0]");
  const compiled_expression_t compiled(expression);
  // An uncounted first run, so that storage the machine keeps between runs is already there when
  // counting starts.
  machine.value_of(expression);

  // Counts from here on, so parsing and compiling have to come before it. With x = 3 the condition
  // holds and max(2, 2, -3) << 1 gives 4. The array in the other branch is never built.
  const test_support::AllocationCounter allocations;
  const any_regular_t result = machine.value_of(expression);
  const any_regular_t compiled_result = machine.value_of(compiled);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(compiled_result, 4);
}

// A view's parameters are read as a dictionary: the same one, in the same order and with the same
// errors as taking it out of the expression's value, and with a block fewer.
TEST_F(VirtualMachine, ReadsADictionaryAsItsValue) {
  // Copied into a vector so that the order of the entries is compared as well.
  const auto entries = [](const dictionary_t& dictionary) {
    return std::vector<dictionary_t::value_type>(dictionary.begin(), dictionary.end());
  };
  // The reference path: evaluate to a value, then take the dictionary out of it, or throw bad_cast
  // with the type that was found.
  const auto from_value = [&](const array_t& tokens) {
    any_regular_t value = machine.value_of(tokens);
    if (dictionary_t* dictionary = value.get_if<dictionary_t>()) return std::move(*dictionary);
    throw bad_cast(value.type_info(), type_info<dictionary_t>());
  };
  const auto failures = [&](const array_t& tokens) {
    return std::pair(ErrorText<std::exception>([&] { machine.dictionary_of(tokens); }),
                     ErrorText<std::exception>([&] { from_value(tokens); }));
  };

  for (const std::string text : {"{}", "{a: 1}", "{b: 2, a: 1, c: [3, {d: 4}]}",
                                 "{e: 1, f: 2, g: 3, h: 4, i: 5, e: 6, j: 7, k: 8, l: 9}",
                                 "true ? {a: 1} : {b: 2}", "{a: 1 + 2}.a == 3 ? {x: 'y'} : {}"}) {
    SCOPED_TRACE(text);
    const array_t tokens = parse_expression(text);
    EXPECT_EQ(entries(machine.dictionary_of(tokens)), entries(from_value(tokens)));
  }
  for (const array_t& tokens :
       {array_t{1}, array_t{1, 2, 1, dictionary_k}, array_t{"a"_name, 1, 2, dictionary_k},
        array_t{dictionary_k}, array_t{}}) {
    const auto [failure, expected] = failures(tokens);
    // Makes sure that the reference path really fails, since two successes would compare equal as
    // well.
    EXPECT_NE(expected, "(nothing thrown)");
    EXPECT_EQ(failure, expected);
  }

  const array_t tokens = parse_expression("{a: 1, b: 2}");
  // Counts the blocks allocated while read runs. Both paths have already run on this machine, so
  // storage it keeps does not tip the comparison.
  const auto blocks = [](auto read) {
    const test_support::AllocationCounter allocations;
    read();
    return allocations.Count();
  };
  EXPECT_EQ(blocks([&] { machine.dictionary_of(tokens); }) + 1,
            blocks([&] { from_value(tokens); }));

  // A host's own `.dictionary` is called as before.
  machine.override_operator(dictionary_k, [](auto&, auto& count) {
    // The second argument is the top of the stack, which for .dictionary is the number of entries,
    // here 2.
    return any_regular_t(dictionary_t{{"n"_name, count}});
  });
  EXPECT_EQ(machine.dictionary_of(tokens), (dictionary_t{{"n"_name, 2}}));
  // An override may return something other than a dictionary, and then both paths must report the
  // same error.
  machine.override_operator(dictionary_k, [](auto&, auto&) { return any_regular_t(1); });
  const auto [failure, expected] = failures(tokens);
  EXPECT_EQ(failure, expected);
  EXPECT_NE(failure, "(nothing thrown)");
}

}  // namespace
}  // namespace tamrel
