#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/StandardColorManagement.h>
#include <tests/support/HeapUsage.h>
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tamrel;
using test_support::GetHeapInUse;

void ProcessEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string RowText(int row) { return "Row number " + std::to_string(row); }

array_t ListItems(int rows) {
  array_t items;
  items.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row != rows; ++row) {
    items.push_back(any_regular_t(dictionary_t{{"name"_name, any_regular_t(RowText(row))},
                                               {"value"_name, any_regular_t(double(row))}}));
  }
  return items;
}

// A "list" whose rows come from an array cell, on the screen for as long as it lives.
class ScriptedList {
 public:
  explicit ScriptedList(const any_regular_t& items) {
    std::istringstream model("sheet list { interface: items: []; pick: 0; }");
    std::istringstream layout(
        "layout list { view dialog(name: 'List') {"
        "  list(bind: @pick, items: @items, width: 240, height: 300); } }");
    const auto sheet = mLumo.ParseVeskScript(model, nullptr, "list.vsk");
    sheet->set("items"_name, items);
    sheet->update();
    mLumo.ParseLumoScript(layout, sheet, nullptr)->GetRootContainer()->UI_Show(true);
  }
  ~ScriptedList() { mLumo.ReleaseLumoResources(); }

 private:
  qelvesklumo::UI_Lumo mLumo{nullptr};
};

// Qt's own view of the same texts: a QTreeView over a QStandardItemModel, its first row current,
// on the screen for as long as it lives.
class StockView {
 public:
  explicit StockView(const any_regular_t& value) {
    const auto& items = value.cast<array_t>();
    mModel.setColumnCount(1);
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const any_regular_t& item : items) {
      rows << new QStandardItem(QString::fromStdString(
          find_value(item.cast<dictionary_t>(), "name"_name)->cast<std::string>()));
    }
    mModel.invisibleRootItem()->appendRows(rows);
    mView.setHeaderHidden(true);
    mView.setRootIsDecorated(false);
    mView.setUniformRowHeights(true);
    mView.setModel(&mModel);
    mView.setCurrentIndex(mModel.index(0, 0));
    mView.resize(240, 300);
    mView.show();
  }

 private:
  QStandardItemModel mModel;
  QTreeView mView;
};

template <typename List>
void Open(benchmark::State& state) {
  const any_regular_t items(ListItems(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    {
      const List list(items);
      ProcessEvents();
    }
    ProcessEvents();
  }
  state.SetComplexityN(state.range(0));
}

// Both sides make a list of rows of these texts from an array of items, select or make current the
// first, show it at 240 by 300 and draw it once; then they close it.
void ListOpen(benchmark::State& state) {
  state.SetLabel("Opening a list of 10,000 rows from a cell, and drawing it");
  Open<ScriptedList>(state);
}
BENCHMARK(ListOpen)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ListOpen_QTreeView(benchmark::State& state) { Open<StockView>(state); }
BENCHMARK(ListOpen_QTreeView)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The same at other sizes, which should cost in proportion.
void ListGrowth(benchmark::State& state) { Open<ScriptedList>(state); }
BENCHMARK(ListGrowth)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A "multicolumn_tree" of top rows with these texts as their names, 240 by 300 on the screen; its
// items are a constant of the layout's sheet, so that no script text of them is parsed.
class ScriptedTree {
 public:
  explicit ScriptedTree(const any_regular_t& items) {
    std::istringstream layout(
        "layout tree { view dialog(name: 'Tree') {"
        "  multicolumn_tree(items: rows, width: 240, height: 300); } }");
    const auto cells = std::make_shared<sheet_t>();
    cells->add_constant("rows"_name, items);
    cells->update();
    qelvesklumo::ParserParams params{.mLayoutSheet = cells};
    mLumo.ParseLumoScript(layout, params)->GetRootContainer()->UI_Show(true);
  }
  ~ScriptedTree() { mLumo.ReleaseLumoResources(); }

 private:
  qelvesklumo::UI_Lumo mLumo{nullptr};
};

// Both sides make a tree of top rows of these texts, show it at 240 by 300 and draw it once; then
// they close it. Qt's side is the same view as for the list.
void TreeOpen(benchmark::State& state) {
  state.SetLabel("Opening a tree of 100,000 rows from a cell, and drawing it");
  array_t rows;
  for (int row = 0; row != state.range(0); ++row) {
    rows.push_back(any_regular_t(dictionary_t{{"name"_name, any_regular_t(RowText(row))}}));
  }
  const any_regular_t items(std::move(rows));
  for (auto _ : state) {
    {
      const ScriptedTree tree(items);
      ProcessEvents();
    }
    ProcessEvents();
  }
}
BENCHMARK(TreeOpen)->Arg(100'000)->Unit(benchmark::kMillisecond);

void TreeOpen_QTreeView(benchmark::State& state) { Open<StockView>(state); }
BENCHMARK(TreeOpen_QTreeView)->Arg(100'000)->Unit(benchmark::kMillisecond);

any_regular_t Colors(int count) {
  array_t colors;
  colors.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index != count; ++index) {
    const double part = double(index) / count;
    colors.push_back(any_regular_t(dictionary_t{{"r"_name, any_regular_t(part)},
                                                {"g"_name, any_regular_t(1 - part)},
                                                {"b"_name, any_regular_t(0.5)}}));
  }
  return any_regular_t(std::move(colors));
}

// A "color_ramp" whose strip shows a cell of so many colours, opened, drawn once and closed: the
// cost should grow in proportion to the colours.
void ColorRampOpen(benchmark::State& state) {
  const auto previous = qelvesklumo::InstallStandardColorManagement();
  const any_regular_t colors = Colors(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    {
      qelvesklumo::UI_Lumo lumo(nullptr);
      std::istringstream model("sheet ramp { interface: hue: 0; colors: []; }");
      std::istringstream layout(
          "layout ramp { view dialog(name: 'Ramp') {"
          "  color_ramp(bind: @hue, ramp: @colors, minLength: 300); } }");
      const auto sheet = lumo.ParseVeskScript(model, nullptr, "ramp.vsk");
      sheet->set("colors"_name, colors);
      sheet->update();
      lumo.ParseLumoScript(layout, sheet, nullptr)->GetRootContainer()->UI_Show(true);
      ProcessEvents();
      lumo.ReleaseLumoResources();
    }
    ProcessEvents();
  }
  qelui::paint::SetColorManagementCallback(previous);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ColorRampOpen)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

constexpr int kSequenceRows = 1'000;

const char* const kRowLayout =
    "layout person { view subview(placement: place_row, spacing: 8) {"
    "  static_text(name: 'Name:'); edit_text(bind: @name, width: 140); } }";
const char* const kRowModel =
    "sheet person { interface: name: ''; output: result <== { name: name }; }";

any_regular_t Person(int row) {
  return any_regular_t(dictionary_t{{"name"_name, any_regular_t(RowText(row))}});
}

// A "sequence_list" of two-widget rows, joined to a sequence of its host.
class ScriptedSequenceList {
 public:
  ScriptedSequenceList() {
    for (int row = 0; row != kSequenceRows; ++row) {
      mPeople.push_back(Person(row));
    }
    mLumo.SetResourceProvider([](name_t name) {
      const std::string text = name == "people_item_attribute_set.lumo"_name  ? kRowLayout
                               : name == "people_item_attribute_set.vsk"_name ? kRowModel
                                                                              : "";
      return std::vector<std::uint8_t>(text.begin(), text.end());
    });
    std::istringstream model("sheet people { }");
    std::istringstream layout(
        "layout people { view dialog(name: 'People') {"
        "  sequence_list(context: @people, bind_view: @shown, bind_controller: @edits,"
        "                width: 300, height: 400); } }");
    mSheet = mLumo.ParseVeskScript(model, nullptr, "people.vsk");
    mSheet->update();
    mLines = std::make_shared<sheet_t>();
    mLines->add_interface("shown"_name, any_regular_t(dictionary_t()));
    mLines->add_interface("edits"_name, any_regular_t(dictionary_t()));
    mLines->update();
    qelvesklumo::ParserParams params{.mVeskSheet = mSheet, .mExtraSheets = {mLines}};
    mLumo.ParseLumoScript(layout, params)->GetRootContainer()->UI_Show(true);
    connect_sequence_controller_cell(*mWiring, *mLines, "edits"_name, mPeople);
    connect_sequence_view_cell(*mWiring, *mLines, "shown"_name, mPeople);
    mPeople.add_view(mKeys);
  }
  ~ScriptedSequenceList() {
    mPeople.remove_view(mKeys);
    mWiring.reset();
    mLumo.ReleaseLumoResources();
  }

  void Change(int row, int value) { mPeople.set(mKeyList.keys[row], Person(value)); }

 private:
  struct keys_t {
    void refresh(sequence_key, sequence_value_t) {}
    void extend(sequence_key, sequence_key key, sequence_value_t) { keys.push_back(key); }
    void extend_set(sequence_key, const sequence_keys_t& added) {
      keys.insert(keys.end(), added.begin(), added.end());
    }
    void erase(const sequence_keys_t&) {}
    void clear() { keys.clear(); }
    sequence_keys_t keys;
  };

  sequence_model mPeople;
  keys_t mKeyList;
  poly<sequence_view> mKeys{&mKeyList};
  qelvesklumo::UI_Lumo mLumo{nullptr};
  qelvesklumo::SheetSharedPtr mSheet;
  qelvesklumo::SheetSharedPtr mLines;  // The host's own, with the cells of the sequence.
  std::optional<assemblage_t> mWiring{std::in_place};
};

// The same rows as widgets of their own, in a scroll area.
class HandWrittenSequenceList {
 public:
  HandWrittenSequenceList() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    for (int row = 0; row != kSequenceRows; ++row) {
      auto* line = new QWidget(rows);
      auto* parts = new QHBoxLayout(line);
      parts->addWidget(new QLabel("Name:", line));
      auto* field = new QLineEdit(QString::fromStdString(RowText(row)), line);
      field->setFixedWidth(140);
      parts->addWidget(field);
      column->addWidget(line);
      mFields.push_back(field);
    }
    mArea.setWidget(rows);
    mArea.resize(300, 400);
    mArea.show();
  }

  void Change(int row, int value) {
    mFields[static_cast<std::size_t>(row)]->setText(QString::fromStdString(RowText(value)));
  }

 private:
  QScrollArea mArea;
  std::vector<QLineEdit*> mFields;
};

template <typename List>
void Edit(benchmark::State& state) {
  List list;
  // Until the rows have been laid out and drawn once.
  int value = 0;
  for (int round = 0; round != 10; ++round) {
    list.Change(kSequenceRows / 2, ++value);
    ProcessEvents();
  }
  for (auto _ : state) {
    list.Change(kSequenceRows / 2, ++value);
    ProcessEvents();
  }
}

void SequenceListEdit(benchmark::State& state) {
  state.SetLabel("Changing one element of a sequence list of 1,000 rows of two widgets");
  Edit<ScriptedSequenceList>(state);
}
BENCHMARK(SequenceListEdit)->Unit(benchmark::kMicrosecond);

void SequenceListEdit_HandWritten(benchmark::State& state) { Edit<HandWrittenSequenceList>(state); }
BENCHMARK(SequenceListEdit_HandWritten)->Unit(benchmark::kMicrosecond);

// The least of several rounds, since Qt's caches make single ones differ.
std::int64_t MeasureRestingHeap() {
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (int round = 0; round != 3; ++round) {
    {
      const ScriptedSequenceList list;
      ProcessEvents();
    }
    ProcessEvents();
    least = std::min(least, GetHeapInUse());
  }
  return least;
}

void SequenceListHeapGrowth(benchmark::State& state) {
  constexpr int kSmallestBlock = 32;
  // Qt's caches take some fifteen lists of a thousand rows to settle.
  for (int round = 0; round != 5; ++round) {
    MeasureRestingHeap();
  }
  const std::int64_t before = MeasureRestingHeap();
  for (auto _ : state) {
    {
      const ScriptedSequenceList list;
      ProcessEvents();
    }
    ProcessEvents();
  }
  const std::int64_t growth = MeasureRestingHeap() - before;
  state.counters["heap_growth"] = static_cast<double>(growth);
  if (growth >= kSmallestBlock * state.iterations()) {
    state.SkipWithError(("the heap grows by " + std::to_string(growth) + " bytes").c_str());
  }
}
// A check rather than a timing: a list of 1,000 rows opened and released 100 times.
BENCHMARK(SequenceListHeapGrowth)->Iterations(100)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
