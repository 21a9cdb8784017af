/*
 * Turns a layout script into widgets by running the tamrel parser with callbacks of its own.
 * ParseWidgets builds the callback suite, wraps the view callback so that the view holder knows
 * the current script position, and starts the parse. For each widget the parser comes back through
 * CreateWidgetCallback, which settles the parameters and hands on the node that the factory
 * returns.
 */
#include <qelvesklumo/view/widget/WidgetParsing.h>

#include <qelui/ui/UI_Container.h>
#include <qelvesklumo/view/ScriptErrors.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/layout/lumo_parser.hpp>

#include <utility>

namespace qelvesklumo {

void ParseWidgets(std::istream& script, std::string_view name, const WidgetNode& parent,
                  const FactoryToken& token, tamrel::virtual_machine_t& machine) {
  const auto createWidget = [&token,
                             factory = UI_LumoManager::Instance()->GetDefaultWidgetFactory()](
                                const boost::any& node, name_t widget, const dictionary_t& params) {
    return CreateWidgetCallback(token, node, widget, params, factory);
  };

  auto suite =
      tamrel::make_layout_callback_suite(createWidget, *GetWidgetSheets(token).layout, machine);
  // The capture moves the suite's first callback into addView before the assignment replaces it,
  // so the wrapper calls that callback and not itself.
  suite.add_view_proc_m = [&token, addView = std::move(suite.add_view_proc_m)](
                              const boost::any& node, const tamrel::line_position_t& position,
                              const auto&... declaration) {
    // Set before the view is added, so that code running inside addView already finds this
    // widget's position.
    token.mViewHolder->SetWidgetPosition(position);
    return addView(node, position, declaration...);
  };
  tamrel::parse_lumo(script, make_stream_error_formatter(script, name), parent, suite);
}

boost::any CreateWidgetCallback(const FactoryToken& token, const boost::any& parent, name_t widget,
                                const dictionary_t& params, const WidgetFactoryFunction& factory) {
  const auto& parentNode = boost::any_cast<const WidgetNode&>(parent);
  // The widget's controls are made inside the container that will hold them. It is kept for the
  // call, which may release the view.
  const auto container =
      token.mViewHolder ? token.mViewHolder->GetParentContainer(parentNode) : nullptr;
  const qelui::ui::UI_Container::CreationScope creation(container.get());
  const auto* overrides = tamrel::get_if<dictionary_t>(params, "parameters"_name);
  if (!overrides) return factory(widget, params, parentNode, token);

  // Starting from the overrides and inserting only absent keys lets the overrides win: {a: 1, b:
  // 2, parameters: {a: 5}} gives a = 5 and b = 2, with the "parameters" entry itself still
  // present.
  dictionary_t merged = *overrides;
  for (const auto& entry : params) {
    if (!merged.contains(entry.first)) merged.insert(entry);
  }
  return factory(widget, merged, parentNode, token);
}

}  // namespace qelvesklumo
