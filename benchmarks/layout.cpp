#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <benchmark/benchmark.h>
#include <QGridLayout>
#include <QSpacerItem>

#include <deque>

namespace {

constexpr int kRows = 250;
constexpr int kColumns = 4;
constexpr int kLeafHeight = 20;

int LeafWidth(int row, int column) { return 40 + (row + column) % 9; }

// Never the same twice in a row, and always more than the form needs.
int NextWidth(int width) { return width < 900 ? width + 1 : 400; }

struct Widget {
  void measure(tamrel::extents_t& extents) const {
    if (width == 0) return;
    extents.width() = width;
    extents.height() = kLeafHeight;
    extents.vertical().guide_set_m.push_back(15);
    if (hasLabel) extents.horizontal().guide_set_m.push_back(width / 2);
  }

  void place(const tamrel::place_data_t& place) { right = place.left() + place.width(); }

  int width = 0;  // None for a container.
  bool hasLabel = false;
  int right = 0;
  tamrel::poly_placeable_t holder{this};
};

// A column of rows of leaves that fill them. The first leaf of each row has a label guide.
class Form {
 public:
  explicit Form(int rows) {
    const auto column = Add({}, tamrel::place_column, mWidgets.emplace_back());
    for (int y = 0; y != rows; ++y) {
      const auto row = Add(column, tamrel::place_row, mWidgets.emplace_back());
      for (int x = 0; x != kColumns; ++x) {
        Widget& leaf = mWidgets.emplace_back();
        leaf.width = LeafWidth(y, x);
        leaf.hasLabel = x == 0;
        Add(row, tamrel::place_none, leaf);
      }
    }
  }

  void Evaluate(int width) { mEngine.evaluate(tamrel::lumo_t::evaluate_relative, width); }
  void Relayout(int width) { mEngine.relayout(tamrel::lumo_t::evaluate_relative, width); }
  int RightEdge() const { return mWidgets.back().right; }

 private:
  tamrel::lumo_t::iterator Add(tamrel::lumo_t::iterator parent,
                               tamrel::layout_placement_t placement, Widget& widget) {
    tamrel::layout_attributes_t attributes;
    attributes.placement_m = placement;
    attributes.horizontal().alignment_m = tamrel::align_fill;
    return mEngine.add_placeable(parent, attributes, placement != tamrel::place_none,
                                 widget.holder);
  }

  std::deque<Widget> mWidgets;
  tamrel::lumo_t mEngine;
};

// Measures everything at each new width, or with `relayout` only lays out again.
void LayOutAtNewWidths(benchmark::State& state, int rows, bool relayout = false) {
  Form form(rows);
  int width = 400;
  form.Evaluate(width);
  for (auto _ : state) {
    width = NextWidth(width);
    if (relayout) {
      form.Relayout(width);
    } else {
      form.Evaluate(width);
    }
  }
  if (form.RightEdge() != width) state.SkipWithError("wrong result");
}

// The same leaves, without guides, in a grid that asks for their sizes again only if `invalidate`.
void LayOutGridAtNewWidths(benchmark::State& state, bool invalidate) {
  QGridLayout grid;
  grid.setContentsMargins(0, 0, 0, 0);
  grid.setSpacing(12);
  for (int y = 0; y != kRows; ++y) {
    for (int x = 0; x != kColumns; ++x) {
      grid.addItem(
          new QSpacerItem(LeafWidth(y, x), kLeafHeight, QSizePolicy::Expanding, QSizePolicy::Fixed),
          y, x);
    }
  }

  const int height = grid.sizeHint().height();
  int width = 400;
  grid.setGeometry(QRect(0, 0, width, height));
  for (auto _ : state) {
    width = NextWidth(width);
    if (invalidate) grid.invalidate();
    grid.setGeometry(QRect(0, 0, width, height));
  }
  const QRect last = grid.itemAtPosition(kRows - 1, kColumns - 1)->geometry();
  if (last.left() + last.width() != width) state.SkipWithError("wrong result");
}

void Layout(benchmark::State& state) { LayOutAtNewWidths(state, kRows); }
BENCHMARK(Layout);

void Layout_QGridLayout(benchmark::State& state) { LayOutGridAtNewWidths(state, true); }
BENCHMARK(Layout_QGridLayout);

// A window that the user resizes: the widths change, the leaves' sizes do not.
void LayoutRelayout(benchmark::State& state) { LayOutAtNewWidths(state, kRows, true); }
BENCHMARK(LayoutRelayout);

void LayoutRelayout_QGridLayout(benchmark::State& state) { LayOutGridAtNewWidths(state, false); }
BENCHMARK(LayoutRelayout_QGridLayout);

// The argument of these two is the number of leaves. Their rate should hardly depend on it.
void LayoutGrowth(benchmark::State& state) {
  LayOutAtNewWidths(state, static_cast<int>(state.range(0) / kColumns));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayoutGrowth)->Arg(1'000)->Arg(10'000)->Arg(100'000);

void LayoutBuildGrowth(benchmark::State& state) {
  for (auto _ : state) {
    const Form form(static_cast<int>(state.range(0) / kColumns));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayoutBuildGrowth)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace
