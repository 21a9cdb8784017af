/*
 * Turns the text of a group's header into a widget in two stages. ParseHeader evaluates the text
 * only to record which widget it calls and with what arguments; CreateWidgetInHeader makes the
 * adapter for a request and returns a placeable built on its address. Kinds that bind cells share
 * one template, while a display text is created without that step.
 */
#include <qelvesklumo/adaptors/containers/GroupHeader.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonBarAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoCheckboxAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioButtonAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoDisplayTextAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <sstream>

namespace qelvesklumo {
namespace {

template <typename Adapter>
tamrel::poly_placeable_t MakeBoundHeader(const WidgetRequest& request) {
  const DeclaredRequest declared(request, DeclarationOf<Adapter>());
  auto& adapter = CreateAdapter<Adapter>(declared);
  // Binding needs the finished adapter, and the same declared request that it was made from.
  BindHeaderWidgetCells(adapter, declared);
  return tamrel::placeable(&adapter);
}

}  // namespace

HeaderCall ParseHeader(const std::string& text) {
  std::istringstream stream(text);
  array_t expression;
  tamrel::expression_parser(stream, {"inlined"_name, tamrel::make_line_reader(text)})
      .require_expression(expression);

  HeaderCall call;
  tamrel::virtual_machine_t machine;
  // This lookup makes no widget: it overwrites `call` and returns an empty value, so that
  // evaluation can go on. Arguments are evaluated before the call that takes them, so of two
  // nested calls the outer one is recorded last and stays.
  machine.set_dictionary_function_lookup([&call](name_t widget, const dictionary_t& arguments) {
    call = {widget, arguments};
    return any_regular_t();
  });
  machine.evaluate(expression);
  return call;
}

std::optional<tamrel::poly_placeable_t> CreateWidgetInHeader(const WidgetRequest& request) {
  const name_t widget = request.widget;
  if (widget == "checkbox"_name) return MakeBoundHeader<UI_LumoCheckboxAdapter>(request);
  if (widget == "popup"_name) return MakeBoundHeader<UI_LumoPopupAdapter>(request);
  if (widget == "button_bar"_name) return MakeBoundHeader<UI_LumoButtonBarAdapter>(request);
  if (widget == "radio_button"_name) return MakeBoundHeader<UI_LumoRadioButtonAdapter>(request);
  if (widget == "display_text"_name) {
    return tamrel::placeable(&CreateAdapter<UI_LumoDisplayTextAdapter>(request));
  }
  // Another kind, or none.
  qelcore::debug::DoSimpleAssert("false");
  return std::nullopt;
}

}  // namespace qelvesklumo
