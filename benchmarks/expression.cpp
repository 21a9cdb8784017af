#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <benchmark/benchmark.h>
#include <QJSEngine>
#include <QJSValue>

#include <sstream>

namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 480;
constexpr double kFactor = 1.5;
constexpr double kResult = 480.5;

void Expression(benchmark::State& state) {
  std::istringstream text("w > h ? (w * k + 1) / 2 : max(h - k, 0)");
  tamrel::array_t expression;
  tamrel::expression_parser(text, {}).require_expression(expression);

  const tamrel::name_t w("w");
  const tamrel::name_t h("h");
  tamrel::virtual_machine_t machine;
  machine.set_variable_lookup([w, h](tamrel::name_t name) -> tamrel::any_regular_t {
    return name == w ? kWidth : name == h ? kHeight : kFactor;
  });

  double result = 0;
  for (auto _ : state) {
    result = machine.value_of(expression).cast<double>();
  }
  if (result != kResult) state.SkipWithError("wrong result");
}
BENCHMARK(Expression);

void Expression_QJSEngine(benchmark::State& state) {
  QJSEngine engine;
  const QJSValue function = engine.evaluate(
      "(function (w, h, k) { return w > h ? (w * k + 1) / 2 : Math.max(h - k, 0); })");
  const QJSValueList arguments{kWidth, kHeight, kFactor};

  double result = 0;
  for (auto _ : state) {
    result = function.call(arguments).toNumber();
  }
  if (result != kResult) state.SkipWithError("wrong result");
}
BENCHMARK(Expression_QJSEngine);

}  // namespace
