#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <benchmark/benchmark.h>
#include <QJSEngine>
#include <QJSValue>
#include <lua.hpp>

#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 480;
constexpr double kFactor = 1.5;

// Each formula is parsed or compiled once and then evaluated with w = 640, h = 480 and k = 1.5, as
// a sheet evaluates its cells.
struct Formula {
  const char* ours;
  const char* javaScript;  // The body of a function of w, h and k.
  double result;
};

constexpr Formula kShort{
    "w > h ? (w * k + 1) / 2 : max(h - k, 0)",
    "return w > h ? (w * k + 1) / 2 : Math.max(h - k, 0);",
    480.5,
};

// About 120 characters of comparisons, logic, arithmetic and calls, as a long cell formula has.
constexpr Formula kLong{
    "w > h && k < 2 && h != 0 ? min(w * k + 12, (h - 4) / 2) + round(w / 7) * 0.5 : "
    "max(h * k - w / 3, 0) + (w + h) * (k - 1) / 4",
    "return w > h && k < 2 && h != 0 ? Math.min(w * k + 12, (h - 4) / 2) + Math.round(w / 7) * 0.5"
    " : Math.max(h * k - w / 3, 0) + (w + h) * (k - 1) / 4;",
    283.5,
};

// The short formula as the body of a Lua function, with max a local of its chunk.
constexpr const char* kShortLua =
    "if w > h then return (w * k + 1) / 2 else return max(h - k, 0) end";

// The long formula as the body of a Lua function, with min, max and floor as locals of its chunk.
constexpr const char* kLongLua =
    "if w > h and k < 2 and h ~= 0 then return min(w * k + 12, (h - 4) / 2) + floor(w / 7 + 0.5)"
    " * 0.5 else return max(h * k - w / 3, 0) + (w + h) * (k - 1) / 4 end";

// The machine asks a function for w, h and k, which answers with constants; so does each peer, with
// the values as arguments. What reading a variable costs in a sheet, ExpressionSheet measures.
void EvaluateOurs(benchmark::State& state, const Formula& formula) {
  std::istringstream text(formula.ours);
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
  if (result != formula.result) state.SkipWithError("wrong result");
}

void EvaluateJavaScript(benchmark::State& state, const Formula& formula) {
  QJSEngine engine;
  const QJSValue function =
      engine.evaluate(QString("(function (w, h, k) { %1 })").arg(formula.javaScript));
  const QJSValueList arguments{kWidth, kHeight, kFactor};

  double result = 0;
  for (auto _ : state) {
    result = function.call(arguments).toNumber();
  }
  if (result != formula.result) state.SkipWithError("wrong result");
}

void EvaluateLua(benchmark::State& state, const char* body, double expected) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> owner(luaL_newstate(), lua_close);
  lua_State* const lua = owner.get();
  luaL_openlibs(lua);
  const std::string chunk =
      "local min, max, floor = math.min, math.max, math.floor\n"
      "return function (w, h, k) " +
      std::string(body) + " end";
  if (luaL_dostring(lua, chunk.c_str()) != LUA_OK) {
    return state.SkipWithError(lua_tostring(lua, -1));
  }
  const int function = luaL_ref(lua, LUA_REGISTRYINDEX);

  double result = 0;
  for (auto _ : state) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, function);
    lua_pushnumber(lua, kWidth);
    lua_pushnumber(lua, kHeight);
    lua_pushnumber(lua, kFactor);
    lua_call(lua, 3, 1);
    result = lua_tonumber(lua, -1);
    lua_pop(lua, 1);
  }
  if (result != expected) state.SkipWithError("wrong result");
}

// A sheet of the inputs w, h and k and an output of the long formula. Each step updates the sheet,
// which calculates the output again, reading each input through the sheet's variable lookup.
void ExpressionSheet(benchmark::State& state) {
  state.SetLabel("Updating a sheet whose output is an expression of 120 characters of its inputs");
  tamrel::sheet_t sheet;
  sheet.vm_m.set_variable_lookup([&sheet](tamrel::name_t name) { return sheet.get(name); });
  std::istringstream text(
      std::string("sheet s { input: w: 640; h: 480; k: 1.5; output: result <== ") + kLong.ours +
      "; }");
  tamrel::parse_vesk(text, {}, tamrel::make_sheet_callback_suite(sheet));

  const tamrel::name_t result("result");
  for (auto _ : state) {
    sheet.update();
  }
  if (sheet[result] != tamrel::any_regular_t(kLong.result)) state.SkipWithError("wrong result");
}
BENCHMARK(ExpressionSheet);

// The same formula as a function that reads w, h and k as properties of the object that it is
// given, which the engine made.
void ExpressionSheet_QJSEngine(benchmark::State& state) {
  QJSEngine engine;
  const QJSValue function = engine.evaluate(
      QString("(function (s) { const w = s.w, h = s.h, k = s.k; %1 })").arg(kLong.javaScript));
  const QJSValueList arguments{
      engine.evaluate(QString("({w: %1, h: %2, k: %3})").arg(kWidth).arg(kHeight).arg(kFactor))};

  double result = 0;
  for (auto _ : state) {
    result = function.call(arguments).toNumber();
  }
  if (result != kLong.result) state.SkipWithError("wrong result");
}
BENCHMARK(ExpressionSheet_QJSEngine);

void Expression(benchmark::State& state) {
  state.SetLabel("Evaluating a short expression");
  EvaluateOurs(state, kShort);
}
BENCHMARK(Expression);

void Expression_QJSEngine(benchmark::State& state) { EvaluateJavaScript(state, kShort); }
BENCHMARK(Expression_QJSEngine);

void Expression_Lua(benchmark::State& state) { EvaluateLua(state, kShortLua, kShort.result); }
BENCHMARK(Expression_Lua);

void ExpressionLong(benchmark::State& state) {
  state.SetLabel("Evaluating an expression of 120 characters");
  EvaluateOurs(state, kLong);
}
BENCHMARK(ExpressionLong);

void ExpressionLong_QJSEngine(benchmark::State& state) { EvaluateJavaScript(state, kLong); }
BENCHMARK(ExpressionLong_QJSEngine);

void ExpressionLong_Lua(benchmark::State& state) { EvaluateLua(state, kLongLua, kLong.result); }
BENCHMARK(ExpressionLong_Lua);

}  // namespace
