#pragma once

#include <QAbstractButton>

#include <concepts>

namespace qelui::qt {

// A stock button as the peer of a UI_Button, which draws it and holds its value.
template <std::derived_from<QAbstractButton> Stock>
class ButtonWidget : public Stock {
 public:
  using Stock::Stock;

 protected:
  // The whole frame takes clicks, wherever the style would have drawn.
  bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }

  // The node decides what a click does to the value.
  void nextCheckState() override {}
};

}  // namespace qelui::qt
