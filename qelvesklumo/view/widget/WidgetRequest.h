#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetNode.h>

namespace qelvesklumo {

struct WidgetDeclaration;

// One widget of a layout, as its factory and its adapter's constructor get it. It refers to the
// parser's own objects, and must not be kept.
struct WidgetRequest {
  UI_LumoViewHolder& View() const { return *token.mViewHolder; }

  // The same request under the name of a variant of the widget.
  WidgetRequest As(name_t variant) const { return {variant, params, parent, token}; }

  name_t widget;
  const dictionary_t& params;
  const WidgetNode& parent;
  const FactoryToken& token;
};

// The request of a widget that has a declaration, with its parameters checked against it. Its
// adapter reads them from `arguments`.
struct QELVESKLUMO_API DeclaredRequest : WidgetRequest {
  DeclaredRequest(const WidgetRequest& request, const WidgetDeclaration& declared);

  DeclaredRequest As(name_t variant) const { return {WidgetRequest::As(variant), declaration}; }

  const WidgetDeclaration& declaration;
  const ParsedParameters arguments;
};

// Makes a widget, and answers where its children go.
using WidgetFactory = WidgetNode (*)(const WidgetRequest& request);

}  // namespace qelvesklumo
