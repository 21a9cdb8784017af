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

// The request of a widget that has a declaration, with its parameters read as the declaration
// says. Its adapter reads them from `arguments` alone: the script's dictionary is kept privately,
// for the base and the factory steps, which reach it through the plain request.
class QELVESKLUMO_API DeclaredRequest {
 public:
  DeclaredRequest(const WidgetRequest& request, const WidgetDeclaration& declared);

  DeclaredRequest As(name_t variant) const { return {mRequest.As(variant), declaration}; }

  UI_LumoViewHolder& View() const { return mRequest.View(); }

  // For the steps that every widget shares, which read the common parameters and offer the
  // whole to the host's node factory.
  operator const WidgetRequest&() const { return mRequest; }

 private:
  WidgetRequest mRequest;

 public:
  const name_t widget;
  const WidgetNode& parent;
  const FactoryToken& token;
  const WidgetDeclaration& declaration;
  const ParsedParameters arguments;
};

// Throws std::logic_error unless `parameter` is among those that the request's widget declares, or
// among the common ones: a binding reads no key that the widget's page does not name.
QELVESKLUMO_API void RequireDeclared(const DeclaredRequest& request,
                                     const ParameterInfo& parameter);

// The declared parameter called `name`, by the same rule.
QELVESKLUMO_API const ParameterInfo& FindDeclared(const DeclaredRequest& request, name_t name);

// Makes a widget, and answers where its children go.
using WidgetFactory = WidgetNode (*)(const WidgetRequest& request);

}  // namespace qelvesklumo
