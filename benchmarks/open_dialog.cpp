#include <qelvesklumo/UI_Lumo.h>
#include <tests/support/HeapUsage.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>

namespace {

using test_support::GetHeapInUse;

constexpr int kRows = 50;

std::string ForEachRow(const QString& pattern) {
  QString text;
  for (int row = 0; row != kRows; ++row) {
    text += pattern.arg(row);
  }
  return text.toStdString();
}

const std::string kModel =
    "sheet form { interface:" + ForEachRow("text%1: 'Text %1'; level%1: %1; flag%1: true;") +
    "output: result <== [" + ForEachRow("text%1, level%1, flag%1,") + "empty]; }";

// The margins and gaps are Qt's, so that both windows have about as many pixels to fill.
const std::string kLayout =
    "layout form { view dialog(name: 'Form', placement: place_column, margin: 11, spacing: 6) {" +
    ForEachRow(R"(
        row(spacing: 6) {
            static_text(name: 'Row %1');
            edit_text(bind: @text%1);
            slider(bind: @level%1, max_value: 100);
            checkbox(name: 'Enabled', bind: @flag%1);
        })") +
    "} }";

// Each of these two is on the screen for as long as it lives.
class ScriptedDialog {
 public:
  ScriptedDialog() {
    std::istringstream model(kModel);
    std::istringstream layout(kLayout);
    const auto sheet = mLumo.ParseVeskScript(model, nullptr, "form.vsk");
    sheet->update();
    mLumo.ParseLumoScript(layout, sheet, nullptr)->GetRootContainer()->UI_Show(true);
  }
  ~ScriptedDialog() { mLumo.ReleaseLumoResources(); }

 private:
  qelvesklumo::UI_Lumo mLumo{nullptr};
};

class HandWrittenDialog {
 public:
  HandWrittenDialog() {
    mDialog.setWindowTitle("Form");
    auto* grid = new QGridLayout(&mDialog);
    for (int row = 0; row != kRows; ++row) {
      auto* slider = new QSlider(Qt::Horizontal, &mDialog);
      slider->setMaximum(100);
      slider->setValue(row);
      auto* checkbox = new QCheckBox("Enabled", &mDialog);
      checkbox->setChecked(true);

      grid->addWidget(new QLabel(QString("Row %1").arg(row), &mDialog), row, 0);
      grid->addWidget(new QLineEdit(QString("Text %1").arg(row), &mDialog), row, 1);
      grid->addWidget(slider, row, 2);
      grid->addWidget(checkbox, row, 3);
    }
    // The offscreen platform complains of a window that has a least size.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    mDialog.resize(mDialog.sizeHint());
    mDialog.show();
  }

 private:
  QDialog mDialog;
};

void ProcessEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Dialog>
void OpenAndRelease() {
  {
    const Dialog dialog;
    ProcessEvents();
  }
  ProcessEvents();
}

// In bytes, with the window's pixels and without the caches that the first opening fills.
template <typename Dialog>
double MeasureOpenHeap() {
  OpenAndRelease<Dialog>();
  const std::int64_t before = GetHeapInUse();
  const Dialog dialog;
  ProcessEvents();
  return static_cast<double>(GetHeapInUse() - before);
}

template <typename Dialog>
void Open(benchmark::State& state) {
  state.counters["open_heap"] = MeasureOpenHeap<Dialog>();
  ProcessEvents();
  for (auto _ : state) {
    OpenAndRelease<Dialog>();
  }
}

void OpenDialog(benchmark::State& state) {
  Open<ScriptedDialog>(state);
  const double ratio = state.counters["open_heap"] / MeasureOpenHeap<HandWrittenDialog>();
  state.counters["heap_over_peer"] = ratio;
  if (ratio > 2) state.SkipWithError("more than twice the heap of the hand-written dialog");
}
BENCHMARK(OpenDialog)->Unit(benchmark::kMillisecond);

void OpenDialog_HandWritten(benchmark::State& state) { Open<HandWrittenDialog>(state); }
BENCHMARK(OpenDialog_HandWritten)->Unit(benchmark::kMillisecond);

// The least of several rounds, since Qt's caches make single ones differ.
std::int64_t MeasureRestingHeap() {
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (int round = 0; round != 20; ++round) {
    OpenAndRelease<ScriptedDialog>();
    least = std::min(least, GetHeapInUse());
  }
  return least;
}

void OpenDialogHeapGrowth(benchmark::State& state) {
  constexpr int kSmallestBlock = 32;
  MeasureRestingHeap();
  const std::int64_t before = MeasureRestingHeap();
  for (auto _ : state) {
    OpenAndRelease<ScriptedDialog>();
  }
  const std::int64_t growth = MeasureRestingHeap() - before;
  state.counters["heap_growth"] = static_cast<double>(growth);
  if (growth >= kSmallestBlock * state.iterations()) {
    state.SkipWithError(("the heap grows by " + std::to_string(growth) + " bytes").c_str());
  }
}
// A check rather than a timing, so one run of it is enough however many the others have.
BENCHMARK(OpenDialogHeapGrowth)->Iterations(1'000)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
