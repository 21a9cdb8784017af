/*
 * Times how an edit of one input spreads to computed values in a sheet, in a QML object and in
 * QProperty bindings. One group edits an input that every output depends on, the other an input
 * that reaches a single output among many. Cells are declared before the timed loop, and after it
 * the outputs are compared with x * 2 + i, so a wrong result ends as an error instead of a timing.
 * The sheet and QML cells come from the same generated formulas.
 */
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <benchmark/benchmark.h>
#include <QMetaProperty>
#include <QProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kOutputs = 500;

std::string OutputName(int index) { return "o" + std::to_string(index); }

// A declaration `before` name `between` formula `;` for each output.
std::string DeclareOutputs(int count, const char* before, const char* between) {
  // With count 2, "property real " and ": " this gives `property real o0: x * 2 + 0;` and
  // `property real o1: x * 2 + 1;`. With "" and " <== " the same formulas become sheet cells, such
  // as `o1 <== x * 2 + 1;`.
  std::string text;
  for (int i = 0; i != count; ++i) {
    text += before + OutputName(i) + between + "x * 2 + " + std::to_string(i) + ";\n";
  }
  return text;
}

// Stops at the first output that differs. Comparing doubles exactly works because x only takes
// whole values here, for which x * 2 + i has no rounding.
template <class ReadOutput>
void CheckOutputs(benchmark::State& state, int count, double x, ReadOutput read) {
  for (int i = 0; i != count; ++i) {
    if (read(i) != x * 2 + i) return state.SkipWithError("wrong result");
  }
}

// A sheet of `cells`, updated once.
void LoadSheet(tamrel::sheet_t& sheet, const std::string& cells) {
  // Formulas name other cells, and this lookup finds them in the sheet itself, so it is set before
  // the first update. It holds a reference, so the sheet must not move afterwards.
  sheet.vm_m.set_variable_lookup([&sheet](tamrel::name_t name) { return sheet.get(name); });
  std::istringstream text("sheet s { " + cells + "}");
  tamrel::parse_vesk(text, {}, tamrel::make_sheet_callback_suite(sheet));
  sheet.update();
}

// Each edit of x reaches every output.
void UpdateSheet(benchmark::State& state, int outputs) {
  tamrel::sheet_t sheet;
  LoadSheet(sheet, "interface: x : 0; output: " + DeclareOutputs(outputs, "", " <== "));

  const tamrel::name_t input("x");
  double x = 0;
  for (auto _ : state) {
    // Each step sets a new value, so none can pass as unchanged. After n iterations x is n, and o3
    // must be 2n + 3.
    sheet.set(input, ++x);
    sheet.update();
  }
  CheckOutputs(state, outputs, x,
               [&](int i) { return sheet[tamrel::name_t(OutputName(i))].cast<double>(); });
}

// The QML component of x, of the outputs and of `more` declarations.
std::unique_ptr<QObject> CreateQmlObject(QQmlEngine& engine, int outputs, const std::string& more) {
  const std::string text = "import QtQml\nQtObject { property real x: 0;\n" + more +
                           DeclareOutputs(outputs, "property real ", ": ") + "}";
  QQmlComponent component(&engine);
  component.setData(text.c_str(), {});
  // The caller owns what create() returns. It is null when the text does not compile, and then
  // qFatal ends the process with QML's own message.
  std::unique_ptr<QObject> object(component.create());
  if (!object) qFatal("%s", qPrintable(component.errorString()));
  return object;
}

// Looked up once, so that the timed loops write without searching by name. An unknown name gives
// an invalid property, whose write() fails and changes nothing.
QMetaProperty FindProperty(const QObject& object, const char* name) {
  const QMetaObject& type = *object.metaObject();
  return type.property(type.indexOfProperty(name));
}

void SheetUpdate(benchmark::State& state) {
  state.SetLabel("Updating 500 cells that an edit reaches");
  UpdateSheet(state, kOutputs);
}
BENCHMARK(SheetUpdate)->Unit(benchmark::kMicrosecond);

void SheetUpdate_Qml(benchmark::State& state) {
  // Declared before the object, so that the engine is destroyed after it.
  QQmlEngine engine;
  const std::unique_ptr<QObject> object = CreateQmlObject(engine, kOutputs, "");
  const QMetaProperty input = FindProperty(*object, "x");
  double x = 0;
  for (auto _ : state) {
    // QML evaluates the dependent bindings during the write, so the loop need not read the
    // outputs.
    input.write(object.get(), ++x);
  }
  CheckOutputs(state, kOutputs, x,
               [&](int i) { return object->property(OutputName(i).c_str()).toDouble(); });
}
BENCHMARK(SheetUpdate_Qml)->Unit(benchmark::kMicrosecond);

// A binding is evaluated when it is read, so each output is read after every edit.
void SheetUpdate_QProperty(benchmark::State& state) {
  QProperty<double> x(0);
  const auto outputs = std::make_unique<QProperty<double>[]>(kOutputs);
  for (int i = 0; i != kOutputs; ++i) {
    // The binding refers to x, which is declared first and so outlives the outputs; i is copied
    // because the loop changes it.
    outputs[i].setBinding([&x, i] { return x.value() * 2 + i; });
  }

  for (auto _ : state) {
    x = x.value() + 1;
    for (int i = 0; i != kOutputs; ++i) {
      benchmark::DoNotOptimize(outputs[i].value());
    }
  }
  CheckOutputs(state, kOutputs, x.value(), [&](int i) { return outputs[i].value(); });
}
BENCHMARK(SheetUpdate_QProperty)->Unit(benchmark::kMicrosecond);

// With the outputs of x, the edited input and the output that it reaches, 1,000 cells.
constexpr int kSparseOutputs = 998;
// The sheet's and the QML object's texts spell this factor out as 3, so a change here must be made
// there too.
constexpr double kSparseFactor = 3;

// Each step sets the edited input and learns what changed: the sheet updates and calls the observer
// of each output whose value changed, which is only that of `reached`.
void SheetUpdateSparse(benchmark::State& state) {
  state.SetLabel("Updating 1,000 cells of which an edit reaches one, and hearing what changed");
  tamrel::sheet_t sheet;
  LoadSheet(sheet, "interface: x : 0; edited : 0; output: reached <== edited * 3;" +
                       DeclareOutputs(kSparseOutputs, "", " <== "));
  int changes = 0;
  double reached = 0;
  std::vector<tamrel::connection_t> connections;
  connections.push_back(
      sheet.monitor_value(tamrel::name_t("reached"), [&](const tamrel::any_regular_t& value) {
        ++changes;
        reached = value.cast<double>();
      }));
  for (int i = 0; i != kSparseOutputs; ++i) {
    connections.push_back(sheet.monitor_value(tamrel::name_t(OutputName(i)),
                                              [&](const tamrel::any_regular_t&) { ++changes; }));
  }

  const tamrel::name_t input("edited");
  double edited = 0;
  // Drops any calls made while the observers were being attached, since the count must equal the
  // iterations in the end.
  changes = 0;
  for (auto _ : state) {
    sheet.set(input, ++edited);
    sheet.update();
  }
  // After n iterations `reached` is 3n and the count n; a call for any of the other 998 outputs
  // would make the count too high.
  if (reached != edited * kSparseFactor || changes != state.iterations()) {
    return state.SkipWithError("wrong result");
  }
  // x is never edited here, so the outputs must still have their first values, such as 7 for o7.
  CheckOutputs(state, kSparseOutputs, 0,
               [&](int i) { return sheet[tamrel::name_t(OutputName(i))].cast<double>(); });
}
BENCHMARK(SheetUpdateSparse)->Unit(benchmark::kMicrosecond);

// The same cells as properties, each with a notifier, which hears of every change as it happens.
void SheetUpdateSparse_QProperty(benchmark::State& state) {
  QProperty<double> x(0);
  QProperty<double> edited(0);
  QProperty<double> reached;
  reached.setBinding([&edited] { return edited.value() * kSparseFactor; });
  const auto outputs = std::make_unique<QProperty<double>[]>(kSparseOutputs);
  for (int i = 0; i != kSparseOutputs; ++i) {
    outputs[i].setBinding([&x, i] { return x.value() * 2 + i; });
  }
  int changes = 0;
  double last = 0;
  // A notifier stops listening when it is destroyed, so they are kept here until the function
  // ends.
  std::vector<QPropertyNotifier> notifiers;
  notifiers.push_back(reached.addNotifier([&] {
    ++changes;
    last = reached.value();
  }));
  for (int i = 0; i != kSparseOutputs; ++i) {
    notifiers.push_back(outputs[i].addNotifier([&changes] { ++changes; }));
  }

  for (auto _ : state) {
    // The notifier makes its binding evaluate at once, so no output is read here, unlike in
    // SheetUpdate_QProperty.
    edited = edited.value() + 1;
  }
  if (last != edited.value() * kSparseFactor || changes != state.iterations()) {
    return state.SkipWithError("wrong result");
  }
  CheckOutputs(state, kSparseOutputs, 0, [&](int i) { return outputs[i].value(); });
}
BENCHMARK(SheetUpdateSparse_QProperty)->Unit(benchmark::kMicrosecond);

void SheetUpdateSparse_Qml(benchmark::State& state) {
  QQmlEngine engine;
  const std::unique_ptr<QObject> object = CreateQmlObject(
      engine, kSparseOutputs, "property real edited: 0; property real reached: edited * 3;\n");
  const QMetaProperty input = FindProperty(*object, "edited");
  double edited = 0;
  for (auto _ : state) {
    input.write(object.get(), ++edited);
  }
  // Nothing listens for changes here, so only the values are checked and there is no count to
  // compare.
  if (object->property("reached").toDouble() != edited * kSparseFactor) {
    return state.SkipWithError("wrong result");
  }
  CheckOutputs(state, kSparseOutputs, 0,
               [&](int i) { return object->property(OutputName(i).c_str()).toDouble(); });
}
BENCHMARK(SheetUpdateSparse_Qml)->Unit(benchmark::kMicrosecond);

// The time for each cell should not depend on how many there are.
void SheetUpdateGrowth(benchmark::State& state) {
  UpdateSheet(state, static_cast<int>(state.range(0)));
  // The range gives 100, 400, 700 and 1,000 outputs, and the library fits a linear time to these
  // sizes.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SheetUpdateGrowth)
    ->DenseRange(100, 1000, 300)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
