#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <benchmark/benchmark.h>
#include <QGridLayout>
#include <QSpacerItem>

#include <deque>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 250;
constexpr int kColumns = 4;
constexpr int kLeafHeight = 20;

int LeafWidth(int row, int column) { return 40 + (row + column) % 9; }

// Never the same twice in a row, and always more than the form needs.
int NextWidth(int width) { return width < 900 ? width + 1 : 400; }

// The leaf whose width the n-th step changes, by a pixel more or less at its visits in turn.
constexpr int kLeaves = kRows * kColumns;
int ChangedLeaf(int step) { return (step * 37) % kLeaves; }
int WidthChange(int step) { return step / kLeaves % 2 == 0 ? 1 : -1; }

struct Widget {
  void measure(tamrel::extents_t& extents) const {
    if (width == 0) return;
    extents.width() = width;
    extents.height() = height;
    extents.vertical().guide_set_m.push_back(15);
    if (hasLabel) extents.horizontal().guide_set_m.push_back(width / 2);
  }

  void place(const tamrel::place_data_t& place) {
    right = place.left() + place.width();
    bottom = place.top() + place.height();
  }

  int width = 0;  // None for a container.
  int height = kLeafHeight;
  bool hasLabel = false;
  int right = 0;
  int bottom = 0;
  tamrel::poly_placeable_t holder{this};
};

// A column of rows of leaves that fill them. The first leaf of each row has a label guide.
class Form {
 public:
  explicit Form(int rows) {
    const auto column = Add({}, tamrel::place_column, mWidgets.emplace_back());
    for (int y = 0; y != rows; ++y) {
      mLastRow = &mWidgets.emplace_back();
      const auto row = Add(column, tamrel::place_row, *mLastRow);
      for (int x = 0; x != kColumns; ++x) {
        Widget& leaf = mWidgets.emplace_back();
        leaf.width = LeafWidth(y, x);
        leaf.hasLabel = x == 0;
        Add(row, tamrel::place_none, leaf);
        mLeaves.push_back(&leaf);
      }
    }
  }

  std::pair<int, int> Evaluate(int width, int height = 0) {
    return mEngine.evaluate(tamrel::lumo_t::evaluate_relative, width, height);
  }
  void Relayout(int width, int height) {
    mEngine.relayout(tamrel::lumo_t::evaluate_relative, width, height);
  }
  void Widen(int leaf, int change) { mLeaves[leaf]->width += change; }
  void Grow(int leaf, int change) {
    mLeaves[leaf]->width += change;
    mLeaves[leaf]->height += change;
  }
  int RightEdge() const { return mWidgets.back().right; }
  int BottomEdge() const { return mLastRow->bottom; }

 private:
  tamrel::lumo_t::iterator Add(tamrel::lumo_t::iterator parent,
                               tamrel::layout_placement_t placement, Widget& widget) {
    tamrel::layout_attributes_t attributes;
    attributes.placement_m = placement;
    attributes.horizontal().alignment_m = tamrel::align_fill;
    attributes.vertical().alignment_m = tamrel::align_fill;
    return mEngine.add_placeable(parent, attributes, placement != tamrel::place_none,
                                 widget.holder);
  }

  std::deque<Widget> mWidgets;
  std::vector<Widget*> mLeaves;
  Widget* mLastRow = nullptr;
  tamrel::lumo_t mEngine;
};

// The same leaves, without guides, in a grid with the same gaps.
class Grid {
 public:
  Grid() {
    mGrid.setContentsMargins(0, 0, 0, 0);
    mGrid.setSpacing(kSpacing);
    for (int y = 0; y != kRows; ++y) {
      for (int x = 0; x != kColumns; ++x) {
        auto* leaf = new QSpacerItem(LeafWidth(y, x), kLeafHeight, QSizePolicy::Expanding,
                                     QSizePolicy::Expanding);
        mGrid.addItem(leaf, y, x);
        mLeaves.push_back(leaf);
      }
    }
  }

  QSize Natural() const { return mGrid.sizeHint(); }
  void SetGeometry(int width, int height) { mGrid.setGeometry(QRect(0, 0, width, height)); }
  // A spacer's size is its hint, so changing it must invalidate the grid, as a widget's would.
  void Widen(int leaf, int change) { Resize(leaf, change, 0); }
  void Grow(int leaf, int change) { Resize(leaf, change, change); }
  QRect Last() const { return mGrid.itemAtPosition(kRows - 1, kColumns - 1)->geometry(); }

 private:
  void Resize(int leaf, int wider, int taller) {
    const QSize size = mLeaves[leaf]->sizeHint();
    mLeaves[leaf]->changeSize(size.width() + wider, size.height() + taller, QSizePolicy::Expanding,
                              QSizePolicy::Expanding);
    mGrid.invalidate();
  }

  static constexpr int kSpacing = 12;
  QGridLayout mGrid;
  std::vector<QSpacerItem*> mLeaves;
};

// Room beyond the natural size of the form, which can grow: a row can be a pixel taller after each
// visit of its leaves.
constexpr int kRoom = 100;
constexpr int kHeightRoom = kRows + kRoom;

// Whether the last row ends where the window does, but for a pixel that rounding may lose.
bool IsAtHeight(int bottom, int height) { return bottom <= height && bottom + 1 >= height; }

// A window of fixed size, `heightRoom` taller than the natural size, in which, at each step,
// `change` makes one leaf a pixel larger or smaller.
void ResolveForm(benchmark::State& state, void (Form::*change)(int, int), int heightRoom) {
  Form form(kRows);
  const auto [width, height] = form.Evaluate(0);
  int step = 0;
  for (auto _ : state) {
    ++step;
    (form.*change)(ChangedLeaf(step), WidthChange(step));
    form.Evaluate(width + kRoom, height + heightRoom);
  }
  if (form.RightEdge() != width + kRoom || !IsAtHeight(form.BottomEdge(), height + heightRoom)) {
    state.SkipWithError("wrong result");
  }
}

void ResolveGrid(benchmark::State& state, void (Grid::*change)(int, int), int heightRoom) {
  Grid grid;
  const QSize natural = grid.Natural();
  int step = 0;
  for (auto _ : state) {
    ++step;
    (grid.*change)(ChangedLeaf(step), WidthChange(step));
    grid.SetGeometry(natural.width() + kRoom, natural.height() + heightRoom);
  }
  const QRect last = grid.Last();
  if (last.right() + 1 != natural.width() + kRoom ||
      !IsAtHeight(last.bottom() + 1, natural.height() + heightRoom)) {
    state.SkipWithError("wrong result");
  }
}

// One leaf becomes a pixel wider or narrower at each step. Both sides measure the leaves again;
// ours solves the widths again and keeps its vertical solve, since no height has changed, while
// QGridLayout, invalidated, solves both dimensions again.
void LayoutResolve(benchmark::State& state) {
  state.SetLabel("Laying out 1,000 widgets again when one grows or shrinks by a pixel");
  ResolveForm(state, &Form::Widen, kRoom);
}
BENCHMARK(LayoutResolve);

void LayoutResolve_QGridLayout(benchmark::State& state) { ResolveGrid(state, &Grid::Widen, kRoom); }
BENCHMARK(LayoutResolve_QGridLayout);

// One leaf becomes a pixel wider and taller, or narrower and shorter, at each step, so that both
// sides solve both dimensions again.
void LayoutResolveBoth(benchmark::State& state) {
  state.SetLabel("Laying out 1,000 widgets again when one grows or shrinks by a pixel both ways");
  ResolveForm(state, &Form::Grow, kHeightRoom);
}
BENCHMARK(LayoutResolveBoth);

void LayoutResolveBoth_QGridLayout(benchmark::State& state) {
  ResolveGrid(state, &Grid::Grow, kHeightRoom);
}
BENCHMARK(LayoutResolveBoth_QGridLayout);

// The height that goes with a width in a resize: both change at each step.
int HeightFor(int natural, int width) { return natural + width % 97; }

// A window that the user resizes, in both directions at once. The leaves' sizes do not change, so
// both sides lay out again with the measurements that they have.
void LayoutResize(benchmark::State& state) {
  state.SetLabel("Laying out 1,000 widgets again at a new width and height");
  Form form(kRows);
  const int natural = form.Evaluate(0).second;
  int width = 400;
  form.Evaluate(width, natural);
  for (auto _ : state) {
    width = NextWidth(width);
    form.Relayout(width, HeightFor(natural, width));
  }
  if (form.RightEdge() != width || !IsAtHeight(form.BottomEdge(), HeightFor(natural, width))) {
    state.SkipWithError("wrong result");
  }
}
BENCHMARK(LayoutResize);

void LayoutResize_QGridLayout(benchmark::State& state) {
  Grid grid;
  const int natural = grid.Natural().height();
  int width = 400;
  grid.SetGeometry(width, natural);
  for (auto _ : state) {
    width = NextWidth(width);
    grid.SetGeometry(width, HeightFor(natural, width));
  }
  const QRect last = grid.Last();
  if (last.right() + 1 != width || !IsAtHeight(last.bottom() + 1, HeightFor(natural, width))) {
    state.SkipWithError("wrong result");
  }
}
BENCHMARK(LayoutResize_QGridLayout);

// Measures everything at each new width.
void LayOutAtNewWidths(benchmark::State& state, int rows) {
  Form form(rows);
  int width = 400;
  form.Evaluate(width);
  for (auto _ : state) {
    width = NextWidth(width);
    form.Evaluate(width);
  }
  if (form.RightEdge() != width) state.SkipWithError("wrong result");
}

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
