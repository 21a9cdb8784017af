#pragma once

#include <qelvesklumo/adaptors/WidgetTable.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

// For the file of an adapter class that only that file defines. It ends with
//   template struct DeclaredWidget<UI_LumoKnobAdapter>;
// which gives the widget table the adapter's factory and declaration.

namespace qelvesklumo {

template <typename Adapter>
WidgetNode DeclaredWidget<Adapter>::Make(const WidgetRequest& request) {
  return MakeDeclaredWidget<Adapter>(request);
}

template <typename Adapter>
const WidgetDeclaration& DeclaredWidget<Adapter>::Declaration() {
  return DeclarationOf<Adapter>();
}

}  // namespace qelvesklumo
