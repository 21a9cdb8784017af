#pragma once

#include <qelvesklumo/view/widget/WidgetRequest.h>

namespace qelvesklumo {

struct WidgetDeclaration;

// What the widget table takes of a declared widget's adapter: the factory that its declaration
// implies, and the declaration. The table names the adapter's class, which need not be complete
// there; the adapter's own file instantiates this for it (see DeclaredWidget.h).
template <typename Adapter>
struct DeclaredWidget {
  static WidgetNode Make(const WidgetRequest& request);
  static const WidgetDeclaration& Declaration();
};

}  // namespace qelvesklumo
