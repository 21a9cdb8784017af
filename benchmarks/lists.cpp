#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/StandardColorManagement.h>
#include <tests/support/HeapUsage.h>
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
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

// The width and height of the lists that are sized by their rows, in average characters and rows.
constexpr int kCharacters = 20;
constexpr int kLines = 15;

// A "list" whose rows come from an array cell, on the screen for as long as it lives: 240 by 300,
// or, given `size`, as wide as that many of its rows' average characters and as tall as that many
// rows, so that it measures every row's text.
class ScriptedList {
 public:
  explicit ScriptedList(const any_regular_t& items,
                        const std::string& size = "width: 240, height: 300") {
    std::istringstream model("sheet list { interface: items: []; pick: 0; }");
    std::istringstream layout(
        "layout list { view dialog(name: 'List') {"
        "  list(bind: @pick, items: @items, " +
        size + "); } }");
    const auto sheet = mLumo.ParseVeskScript(model, nullptr, "list.vsk");
    sheet->set("items"_name, items);
    sheet->update();
    mLumo.ParseLumoScript(layout, sheet, nullptr)->GetRootContainer()->UI_Show(true);
  }
  ~ScriptedList() { mLumo.ReleaseLumoResources(); }

 private:
  qelvesklumo::UI_Lumo mLumo{nullptr};
};

class MeasuredScriptedList : public ScriptedList {
 public:
  explicit MeasuredScriptedList(const any_regular_t& items)
      : ScriptedList(items, "characters: " + std::to_string(kCharacters) +
                                ", lines: " + std::to_string(kLines)) {}
};

QStringList RowTexts(const any_regular_t& value) {
  const auto& items = value.cast<array_t>();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const any_regular_t& item : items) {
    texts << QString::fromStdString(
        find_value(item.cast<dictionary_t>(), "name"_name)->cast<std::string>());
  }
  return texts;
}

// Qt's own view of the same texts: a QTreeView over a QStandardItemModel, its first row current,
// on the screen for as long as it lives.
class StockView {
 public:
  explicit StockView(const any_regular_t& value) {
    mModel.setColumnCount(1);
    QList<QStandardItem*> rows;
    const QStringList texts = RowTexts(value);
    rows.reserve(texts.size());
    for (const QString& text : texts) {
      rows << new QStandardItem(text);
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

// What a Qt developer picks for a list of texts: a QListView over a QStringListModel, its first row
// current, on the screen for as long as it lives.
class StringListView {
 public:
  explicit StringListView(const any_regular_t& value) : mModel(RowTexts(value)) {
    mView.setUniformItemSizes(true);
    mView.setModel(&mModel);
    mView.setCurrentIndex(mModel.index(0, 0));
  }

  void Show(int width, int height) {
    mView.resize(width, height);
    mView.show();
  }

 protected:
  QStringListModel mModel;
  QListView mView;
};

class ListView : public StringListView {
 public:
  explicit ListView(const any_regular_t& value) : StringListView(value) { Show(240, 300); }
};

// The same view, sized as the scripted list sizes itself by characters and lines: it measures the
// advance of every row's text in the view's font, and takes the widest over the longest as the
// average character; beside the text, a row has its insets and the view its frame.
class MeasuredListView : public StringListView {
 public:
  explicit MeasuredListView(const any_regular_t& value) : StringListView(value) {
    const QFontMetricsF metrics(mView.font());
    double widest = 0;
    qsizetype longest = 0;
    for (const QString& text : mModel.stringList()) {
      widest = std::max(widest, metrics.horizontalAdvance(text));
      longest = std::max(longest, text.size());
    }
    constexpr double kTextRoom = 8;
    const int frame = 2 * mView.frameWidth();
    const double average = longest == 0 ? 0 : widest / static_cast<double>(longest);
    Show(static_cast<int>(std::ceil(average * kCharacters + kTextRoom)) + frame,
         mView.sizeHintForRow(0) * kLines + frame);
  }
};

// The same texts in a Qt Quick ListView, whose delegate is a Text and whose current row is
// highlighted, 240 by 300 in a window of its own, which draws with Qt Quick's software renderer as
// the widgets do with their raster engine. The texts are its model as a QStringList, as Qt's guide
// to C++ models shows. The QML is compiled once, as an application would have it compiled ahead
// of time; each list makes its objects from it, and is made once its window has drawn a frame.
class QuickList {
 public:
  explicit QuickList(const any_regular_t& value) {
    mRoot.reset(qobject_cast<QQuickItem*>(
        mComponent.createWithInitialProperties({{"model", QVariant::fromValue(RowTexts(value))}})));
    mRoot->setParentItem(mWindow.contentItem());
    bool drawn = false;
    QObject::connect(&mWindow, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    mWindow.resize(240, 300);
    mWindow.show();
    while (!drawn) {
      QCoreApplication::processEvents();
    }
    QObject::disconnect(&mWindow, &QQuickWindow::frameSwapped, nullptr, nullptr);
  }

 private:
  static QQmlComponent& Component() {
    static QQmlEngine* const engine = [] {
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
      return new QQmlEngine;
    }();
    static QQmlComponent* const component = [] {
      auto* made = new QQmlComponent(engine);
      made->setData(R"(
        import QtQuick
        ListView {
          width: 240; height: 300
          currentIndex: 0
          highlight: Rectangle { color: "lightsteelblue" }
          delegate: Text { required property string modelData; text: modelData }
        })",
                    QUrl("list.qml"));
      if (made->isError()) qFatal("%s", qPrintable(made->errorString()));
      return made;
    }();
    return *component;
  }

  // First, since the renderer must be chosen before the first window is made.
  QQmlComponent& mComponent = Component();
  QQuickWindow mWindow;
  std::unique_ptr<QQuickItem> mRoot;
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
// first, show it at 240 by 300 and draw it once; then they close it. At a given size, neither
// measures a row that it does not draw.
void ListOpen(benchmark::State& state) {
  state.SetLabel("Opening a list of 10,000 rows from a cell, and drawing it");
  Open<ScriptedList>(state);
}
BENCHMARK(ListOpen)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ListOpen_QListView(benchmark::State& state) { Open<ListView>(state); }
BENCHMARK(ListOpen_QListView)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ListOpen_QuickListView(benchmark::State& state) { Open<QuickList>(state); }
BENCHMARK(ListOpen_QuickListView)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ListOpen_QTreeView(benchmark::State& state) { Open<StockView>(state); }
BENCHMARK(ListOpen_QTreeView)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The same, but sized by its rows, 20 average characters wide and 15 rows tall, so that both sides
// measure the text of every row before they show it.
void ListOpenMeasured(benchmark::State& state) {
  state.SetLabel("Opening a list of 10,000 rows sized by its texts, and drawing it");
  Open<MeasuredScriptedList>(state);
}
BENCHMARK(ListOpenMeasured)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ListOpenMeasured_QListView(benchmark::State& state) { Open<MeasuredListView>(state); }
BENCHMARK(ListOpenMeasured_QListView)->Arg(10'000)->Unit(benchmark::kMillisecond);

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
