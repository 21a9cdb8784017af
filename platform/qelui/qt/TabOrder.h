#pragma once

class QWidget;

namespace qelui::qt {

// A widget that has not been given a weight has 0.
void SetTabWeight(QWidget& widget, int weight);

// Sorts the window's focus chain by weight; widgets of equal weight keep their order. Since Qt
// appends each new widget to the chain, this is done just before the chain is used.
void ApplyTabWeights(QWidget& window);

}  // namespace qelui::qt
