/*
 * Turns a widget's name and parameters into a node. The conditions are checked first, and a widget
 * they rule out reaches no factory. Otherwise the host's factory, if the token carries one, is
 * asked before the table, so it can also replace a widget that the table has. The table is
 * searched by name.
 */
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <qelappsupport/feature/Features.h>
#include <qelcore/debug/CodeProfiler.h>
#include <qelvesklumo/view/widget/ClientWidgetFactory.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {
namespace {

constexpr int kProfilingLevel = 6;

bool IsWanted(const dictionary_t& params) {
  using qelappsupport::feature::IsFeatureEnabled;

  if (!value_or(params, "condition"_name, true)) return false;
  // A "betafeature" decides alone: where it is present, "betafeature_off" is not read.
  if (const auto* feature = tamrel::get_if<string_t>(params, "betafeature"_name)) {
    return IsFeatureEnabled(feature->c_str());
  }
  const auto* rival = tamrel::get_if<string_t>(params, "betafeature_off"_name);
  return !rival || !IsFeatureEnabled(rival->c_str());
}

WidgetFactory FindFactory(name_t widget) {
  const auto table = GetWidgetFactoryTable();
  // The binary search needs the table sorted by name. It stops at the first entry not less than
  // `widget`, which may be the end or another name, hence both tests.
  const auto entry = std::ranges::lower_bound(table, widget, {}, &WidgetTableEntry::mWidget);
  if (entry == table.end() || entry->mWidget != widget) {
    throw std::runtime_error(std::string(widget.view()) +
                             " is not a control name and could not be created. ");
  }
  return entry->mFactory;
}

}  // namespace

WidgetNode QELWidgetFactory(const name_t& widget, const dictionary_t& params,
                            const WidgetNode& parent, const FactoryToken& token) {
  const qelcore::debug::CodeProfiler profiler("qelvesklumo::QELWidgetFactory()", kProfilingLevel);
  if (!IsWanted(params)) return parent;

  const WidgetRequest request{widget, params, parent, token};
  if (token.mClientWidgetAdapterFactory) {
    // A null adapter means that the host declines, and the table is tried. Any other is owned from
    // here on.
    if (auto* adapter = token.mClientWidgetAdapterFactory(widget, params, parent, token)) {
      return QEL_ClientWidgetAdapterFactory(std::unique_ptr<UI_QELClientWidgetLumoAdapter>(adapter),
                                            request);
    }
  }
  return FindFactory(widget)(request);
}

std::vector<name_t> GetAvailableWidgetNames() {
  std::vector<name_t> names;
  for (const WidgetTableEntry& entry : GetWidgetFactoryTable()) {
    names.push_back(entry.mWidget);
  }
  return names;
}

}  // namespace qelvesklumo
