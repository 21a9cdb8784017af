/*
 * Ties a widget's request to its declaration and looks up parameters by name, so that naming an
 * undeclared one throws.
 */
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qelvesklumo {

DeclaredRequest::DeclaredRequest(const WidgetRequest& request, const WidgetDeclaration& declared)
    : mRequest(request),
      widget(request.widget),
      parent(request.parent),
      token(request.token),
      declaration(declared),
      arguments(request.params, declared.mParameters) {}

const ParameterInfo& FindDeclared(const DeclaredRequest& request, name_t name) {
  // The widget's own parameters come first, so its entry wins over a common one of the same name.
  for (const ParameterList list : {request.declaration.mParameters, GetCommonParameters()}) {
    const auto found = std::ranges::find(list, name, &ParameterInfo::mName);
    if (found != list.end()) return *found;
  }
  throw std::logic_error('"' + std::string(request.widget.view()) + "\" declares no \"" +
                         std::string(name.view()) + "\".");
}

// Drops the entry found, as only the throw matters; the match is by name alone.
void RequireDeclared(const DeclaredRequest& request, const ParameterInfo& parameter) {
  FindDeclared(request, parameter.mName);
}

}  // namespace qelvesklumo
