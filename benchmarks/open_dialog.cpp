#include <qelui/ui/UI_Node.h>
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

// Both dialogs of the n-th opening show these texts, which no earlier opening has shown, so that
// neither side finds them already shaped in a cache that outlives a dialog.
QString RowLabel(int row, int opening) { return QString("Row %1 of %2").arg(row).arg(opening); }
QString RowText(int row, int opening) { return QString("Text %1, %2").arg(row).arg(opening); }
QString FlagLabel(int opening) { return QString("Enabled %1").arg(opening); }

// The scripts are plain text around those texts, so that writing them costs little beside what
// making the texts does.
std::string Quoted(const QString& text) { return "'" + text.toStdString() + "'"; }

std::string Model(int opening) {
  std::string cells;
  std::string results;
  for (int row = 0; row != kRows; ++row) {
    const std::string n = std::to_string(row);
    cells.append("text").append(n).append(": ").append(Quoted(RowText(row, opening)));
    cells.append("; level").append(n).append(": ").append(n);
    cells.append("; flag").append(n).append(": true;");
    results.append("text").append(n).append(", level").append(n).append(", flag").append(n);
    results.append(",");
  }
  return "sheet form { interface:" + cells + "output: result <== [" + results + "empty]; }";
}

// The margins and gaps are Qt's, so that both windows have about as many pixels to fill.
std::string Layout(int opening) {
  std::string rows;
  for (int row = 0; row != kRows; ++row) {
    const std::string n = std::to_string(row);
    rows.append("\n        row(spacing: 6) {");
    rows.append("\n            static_text(name: ").append(Quoted(RowLabel(row, opening)));
    rows.append(");\n            edit_text(bind: @text").append(n);
    rows.append(");\n            slider(bind: @level").append(n).append(", max_value: 100);");
    rows.append("\n            checkbox(name: ").append(Quoted(FlagLabel(opening)));
    rows.append(", bind: @flag").append(n).append(");\n        }");
  }
  return "layout form { view dialog(name: 'Form', placement: place_column, margin: 11, "
         "spacing: 6) {" +
         rows + "} }";
}

// Each of these two is on the screen for as long as it lives. The scripted one writes its two
// scripts, parses them, updates the sheet, builds the widgets, binds them to their cells and lays
// them out; the hand-written one builds the same widgets with the same texts and values in a grid.
class ScriptedDialog {
 public:
  explicit ScriptedDialog(int opening) {
    std::istringstream model(Model(opening));
    std::istringstream layout(Layout(opening));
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
  explicit HandWrittenDialog(int opening) {
    mDialog.setWindowTitle("Form");
    auto* grid = new QGridLayout(&mDialog);
    for (int row = 0; row != kRows; ++row) {
      auto* slider = new QSlider(Qt::Horizontal, &mDialog);
      slider->setMaximum(100);
      slider->setValue(row);
      auto* checkbox = new QCheckBox(FlagLabel(opening), &mDialog);
      checkbox->setChecked(true);

      grid->addWidget(new QLabel(RowLabel(row, opening), &mDialog), row, 0);
      grid->addWidget(new QLineEdit(RowText(row, opening), &mDialog), row, 1);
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

// Each opening of the process has its own number, and so its own texts.
int NextOpening() {
  static int count = 0;
  return ++count;
}

template <typename Dialog>
void OpenAndRelease(int opening = NextOpening()) {
  {
    const Dialog dialog(opening);
    ProcessEvents();
  }
  ProcessEvents();
}

// In bytes, with the window's pixels and without the caches that the first opening fills.
template <typename Dialog>
double MeasureOpenHeap() {
  OpenAndRelease<Dialog>();
  const std::int64_t before = GetHeapInUse();
  const Dialog dialog(NextOpening());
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
  state.SetLabel("Opening a dialog of 200 widgets, with texts of its own, from its scripts");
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
    OpenAndRelease<ScriptedDialog>(0);
    least = std::min(least, GetHeapInUse());
  }
  return least;
}

// Opens and releases a dialog at each iteration, and fails if the heap has grown by more than
// `allowed` bytes and a small block an opening.
void HoldHeap(benchmark::State& state, int (*opening)(), std::int64_t allowed) {
  constexpr int kSmallestBlock = 32;
  MeasureRestingHeap();
  const std::int64_t before = MeasureRestingHeap();
  for (auto _ : state) {
    OpenAndRelease<ScriptedDialog>(opening());
  }
  const std::int64_t growth = MeasureRestingHeap() - before;
  state.counters["heap_growth"] = static_cast<double>(growth);
  if (growth >= allowed + kSmallestBlock * state.iterations()) {
    state.SkipWithError(("the heap grows by " + std::to_string(growth) + " bytes").c_str());
  }
}

int SameTexts() { return 0; }

void OpenDialogHeapGrowth(benchmark::State& state) { HoldHeap(state, SameTexts, 0); }
// A check rather than a timing, so one run of it is enough however many the others have.
BENCHMARK(OpenDialogHeapGrowth)->Iterations(1'000)->Repetitions(1)->Unit(benchmark::kMillisecond);

// The toolkit remembers the lines and breaks of so many characters of the texts that it has shaped,
// and the truncations of half as many (platform/qelui/qt/TextShaping.cpp), some fifty bytes a
// character for the glyphs of a line, and less for the rest.
constexpr std::int64_t kRememberedCharacters = 32'768;
constexpr std::int64_t kBytesPerCharacter = 50;
constexpr std::int64_t kTextCacheBound =
    (2 * kRememberedCharacters + kRememberedCharacters / 2) * kBytesPerCharacter;

// The same with texts of their own at each opening, some 1,800 characters, so that every cache of
// texts fills up: the heap may grow by what the caches hold when full, and no further.
void OpenDialogHeapGrowthNewTexts(benchmark::State& state) {
  HoldHeap(state, NextOpening, kTextCacheBound);
}
BENCHMARK(OpenDialogHeapGrowthNewTexts)
    ->Iterations(1'000)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
