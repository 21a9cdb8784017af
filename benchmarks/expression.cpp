#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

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

// The long formula as the body of a Lua function, with min, max and floor as locals of its chunk.
constexpr const char* kLongLua =
    "if w > h and k < 2 and h ~= 0 then return min(w * k + 12, (h - 4) / 2) + floor(w / 7 + 0.5)"
    " * 0.5 else return max(h * k - w / 3, 0) + (w + h) * (k - 1) / 4 end";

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

void Expression(benchmark::State& state) { EvaluateOurs(state, kShort); }
BENCHMARK(Expression);

void Expression_QJSEngine(benchmark::State& state) { EvaluateJavaScript(state, kShort); }
BENCHMARK(Expression_QJSEngine);

void ExpressionLong(benchmark::State& state) { EvaluateOurs(state, kLong); }
BENCHMARK(ExpressionLong);

void ExpressionLong_QJSEngine(benchmark::State& state) { EvaluateJavaScript(state, kLong); }
BENCHMARK(ExpressionLong_QJSEngine);

void ExpressionLong_Lua(benchmark::State& state) { EvaluateLua(state, kLongLua, kLong.result); }
BENCHMARK(ExpressionLong_Lua);

}  // namespace
