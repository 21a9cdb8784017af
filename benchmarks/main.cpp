/*
 * Runs the registered benchmarks with one QApplication alive, which widgets need.
 */
#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Qt picks its platform while QApplication is constructed, so this comes first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
