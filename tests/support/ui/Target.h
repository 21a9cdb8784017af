#pragma once

#include <qelui/ui/UI_Node.h>

#include <concepts>

namespace test_support {

// What a test acts on or looks at: a node, a pointer to one, or a widget.
class Target {
 public:
  Target(QWidget& widget) : mWidget(&widget) {}
  Target(const qelui::ui::UI_Node& node) : mWidget(node.UI_GetPlatformView()) {}
  Target(const qelui::ui::UI_Node* node) : Target(*node) {}
  template <std::derived_from<qelui::ui::UI_Node> Node>
  Target(const boost::intrusive_ptr<Node>& node) : Target(*node) {}

  QWidget& Widget() const { return *mWidget; }

 private:
  QWidget* mWidget;
};

}  // namespace test_support
