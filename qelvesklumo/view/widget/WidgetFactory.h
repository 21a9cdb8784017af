#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <span>
#include <vector>

namespace qelvesklumo {

// Makes one widget of a layout: through the host's client factory if that claims it, else through
// the widget table. A widget that its "condition", "betafeature" or "betafeature_off" rules out
// gives `parent` back, so that its children go there. Throws std::runtime_error for an unknown
// widget, and passes on what a factory throws.
QELVESKLUMO_API WidgetNode QELWidgetFactory(const name_t& widget, const dictionary_t& params,
                                            const WidgetNode& parent, const FactoryToken& token);

// The names in the widget table, in order.
QELVESKLUMO_API std::vector<name_t> GetAvailableWidgetNames();

struct WidgetTableEntry {
  name_t mWidget;
  WidgetFactory mFactory;
  // What the widget is: its own parameters, beside the common ones, its steps and its rules.
  const WidgetDeclaration& (*mDeclaration)();
};

// The library's own widgets, sorted by name. Defined with the adapters.
QELVESKLUMO_API std::span<const WidgetTableEntry> GetWidgetFactoryTable();

}  // namespace qelvesklumo
