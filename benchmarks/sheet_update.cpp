#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <benchmark/benchmark.h>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kOutputs = 500;

std::string OutputName(int index) { return "o" + std::to_string(index); }

// A declaration `before` name `between` formula `;` for each output.
std::string DeclareOutputs(int count, const char* before, const char* between) {
  std::string text;
  for (int i = 0; i != count; ++i) {
    text += before + OutputName(i) + between + "x * 2 + " + std::to_string(i) + ";\n";
  }
  return text;
}

template <class ReadOutput>
void CheckOutputs(benchmark::State& state, int count, double x, ReadOutput read) {
  for (int i = 0; i != count; ++i) {
    if (read(OutputName(i)) != x * 2 + i) return state.SkipWithError("wrong result");
  }
}

void UpdateSheet(benchmark::State& state, int outputs) {
  tamrel::sheet_t sheet;
  sheet.vm_m.set_variable_lookup([&sheet](tamrel::name_t name) { return sheet.get(name); });
  std::istringstream text(
      "sheet s { interface: x : 0; output: " + DeclareOutputs(outputs, "", " <== ") + "}");
  tamrel::parse_vesk(text, {}, tamrel::make_sheet_callback_suite(sheet));
  sheet.update();

  const tamrel::name_t input("x");
  double x = 0;
  for (auto _ : state) {
    sheet.set(input, ++x);
    sheet.update();
  }
  CheckOutputs(state, outputs, x,
               [&](const std::string& name) { return sheet[tamrel::name_t(name)].cast<double>(); });
}

void SheetUpdate(benchmark::State& state) { UpdateSheet(state, kOutputs); }
BENCHMARK(SheetUpdate)->Unit(benchmark::kMicrosecond);

void SheetUpdate_Qml(benchmark::State& state) {
  const std::string text = "import QtQml\nQtObject { property real x: 0;\n" +
                           DeclareOutputs(kOutputs, "property real ", ": ") + "}";
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(text.c_str(), {});
  const std::unique_ptr<QObject> object(component.create());
  if (!object) return state.SkipWithError(qPrintable(component.errorString()));

  const QMetaObject& type = *object->metaObject();
  const QMetaProperty input = type.property(type.indexOfProperty("x"));
  double x = 0;
  for (auto _ : state) {
    input.write(object.get(), ++x);
  }
  CheckOutputs(state, kOutputs, x,
               [&](const std::string& name) { return object->property(name.c_str()).toDouble(); });
}
BENCHMARK(SheetUpdate_Qml)->Unit(benchmark::kMicrosecond);

// The time for each cell should not depend on how many there are.
void SheetUpdateGrowth(benchmark::State& state) {
  UpdateSheet(state, static_cast<int>(state.range(0)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SheetUpdateGrowth)
    ->DenseRange(100, 1000, 300)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
