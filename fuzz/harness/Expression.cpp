#include <fuzz/harness/Checks.h>
#include <fuzz/harness/Harnesses.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/expression/expression_formatter.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>
#include <tests/support/expressions.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace fuzz {
namespace {

using namespace tamrel;

// The written form keeps 16 decimals.
bool AlikeNumbers(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= 2e-16;
}

// As ==, but for what writing is known to change.
bool Alike(const any_regular_t& a, const any_regular_t& b) {
  if (a.type_info() != b.type_info()) return false;
  if (a.holds<double>()) return AlikeNumbers(a.cast<double>(), b.cast<double>());
  if (a.holds<array_t>()) return std::ranges::equal(a.cast<array_t>(), b.cast<array_t>(), Alike);
  if (!a.holds<dictionary_t>()) return a == b;

  const dictionary_t& ours = a.cast<dictionary_t>();
  const dictionary_t& theirs = b.cast<dictionary_t>();
  return ours.size() == theirs.size() && std::ranges::all_of(ours, [&](const auto& entry) {
           const auto found = theirs.find(entry.first);
           return found != theirs.end() && Alike(entry.second, found->second);
         });
}

// Every variable is its own name.
virtual_machine_t Machine() {
  virtual_machine_t machine;
  machine.set_variable_lookup([](name_t name) { return any_regular_t(name); });
  machine.set_array_function_lookup([](name_t function, const array_t& arguments) {
    return Modest(qelvesklumo::GetStandardFunctionPack()(function, arguments));
  });
  return machine;
}

template <class Expression>
any_regular_t Evaluate(const Expression& expression) {
  return Machine().value_of(expression);
}

// A host's own operator, which no expression here uses. That one is installed is enough to make
// every operator run as a single step, as it does under any override.
constexpr name_t kHostOperator = ".host_operator"_name;

// The value of an expression, or the text of what evaluating it threw.
struct Outcome {
  template <class Expression>
  explicit Outcome(const Expression& expression) {
    try {
      value = Evaluate(expression);
    } catch (const std::exception& error) {
      failure = error.what();
      Attempt([] { throw; });  // Which holds it to what every failure promises.
    }
  }

  template <class Expression>
  Outcome(virtual_machine_t& machine, const Expression& expression) {
    try {
      value = machine.value_of(expression);
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }

  bool Alike(const Outcome& other) const {
    return failure == other.failure && fuzz::Alike(value, other.value);
  }

  any_regular_t value;
  std::optional<std::string> failure;
};

// Evaluates `tokens` twice on the machine of such a host, and holds it to its promise that reading
// an expression changes nothing: each gives the outcome that `expected` is, and leaves the tokens
// as `parsed`, a copy of their own, has them.
void EvaluateStepwise(const array_t& tokens, const array_t& parsed, const Outcome& expected) {
  virtual_machine_t machine = Machine();
  machine.override_operator(kHostOperator, [](const auto& left, const auto& right) {
    return array_t{left, right};
  });
  for (int run = 0; run < 2; ++run) {
    Require(Outcome(machine, tokens).Alike(expected), "An override changes no other operator.");
    Require(Alike(tokens, parsed), "Evaluating an expression leaves it as it was.");
  }
}

void ReadBack(const any_regular_t& value) {
  std::string text;
  if (!Attempt([&] { text = to_bix_cel(value); })) return;

  any_regular_t read;
  Require(Attempt([&] { read = test_support::evaluate_text(text); }),
          "What is written can be read.");
  Require(Alike(value, read), "What is written is read back equal.");
}

}  // namespace

void RunExpression(std::string_view input) {
  Attempt([&] {
    const array_t tokens = test_support::parse_expression(std::string(input));
    Attempt([&] { format_expression(tokens); });

    const Outcome outcome(tokens);
    const Outcome compiled(compiled_expression_t{tokens});
    Require(compiled.Alike(outcome), "A compiled expression evaluates as its tokens do.");
    EvaluateStepwise(tokens, test_support::parse_expression(std::string(input)), outcome);
    if (outcome.failure) return;
    const any_regular_t& value = outcome.value;
    ReadBack(value);
    Attempt([&] { Evaluate(qelvesklumo::tokenize_regular(value)); });
  });
}

}  // namespace fuzz
