/*
 * Keeps a weight on a widget as a dynamic property and, on request, relinks a window's focus chain
 * so that the weights ascend along it.
 */
#include <qelui/qt/TabOrder.h>

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qelui::qt {
namespace {

constexpr char kWeightProperty[] = "qeluiTabWeight";

bool IsLighter(const QWidget* a, const QWidget* b) {
  return a->property(kWeightProperty).toInt() < b->property(kWeightProperty).toInt();
}

std::vector<QWidget*> GetTabStops(QWidget& window) {
  std::vector<QWidget*> stops;
  for (QWidget* next = window.nextInFocusChain(); next != &window;
       next = next->nextInFocusChain()) {
    if (next->focusPolicy() != Qt::NoFocus && !next->focusProxy()) stops.push_back(next);
  }
  return stops;
}

}  // namespace

void SetTabWeight(QWidget& widget, int weight) { widget.setProperty(kWeightProperty, weight); }

void ApplyTabWeights(QWidget& window) {
  std::vector<QWidget*> stops = GetTabStops(window);
  // A chain already in order, as when no widget has a weight, is left untouched.
  if (std::is_sorted(stops.begin(), stops.end(), IsLighter)) return;

  std::stable_sort(stops.begin(), stops.end(), IsLighter);
  // Linking neighbours from the front builds the whole order: for A, B, C it puts B after A, then
  // C after B.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(stops[i - 1], stops[i]);
  }
}

}  // namespace qelui::qt
