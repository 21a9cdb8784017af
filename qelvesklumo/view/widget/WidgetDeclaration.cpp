#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

namespace qelvesklumo {

DeclaredRequest::DeclaredRequest(const WidgetRequest& request, const WidgetDeclaration& declared)
    : WidgetRequest(request),
      declaration(declared),
      arguments(request.params, declared.mParameters) {}

}  // namespace qelvesklumo
