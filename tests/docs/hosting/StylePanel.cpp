/*
 * Hides the page's StylePanel behind QWidget; SetStylePanelSize throws std::bad_cast for any other
 * widget.
 */
#include "snippet2.cpp"

#include <tests/docs/hosting/Snippets.h>

namespace hosting {

QWidget* MakeStylePanel(QWidget* parent) { return new StylePanel(parent); }

void SetStylePanelSize(QWidget& panel, double size) {
  dynamic_cast<StylePanel&>(panel).SetSize(size);
}

}  // namespace hosting
