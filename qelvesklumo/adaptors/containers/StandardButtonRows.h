#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

// The usual closing buttons of a dialog, as a row or column of ordinary "button" widgets. They are
// known as "okButton" and "cancelButton" and report the actions @ok and @cancel. Their texts are
// "ok_name" and "cancel_name", their cells "bind_ok" and "bind_cancel", or else "bind".

namespace qelvesklumo {

WidgetNode QEL_OkCancelRowAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_OkCancelColumnAdapterFactory(const WidgetRequest& request);
const WidgetDeclaration& QEL_OkCancelRowDeclaration();

// Its text is fixed.
WidgetNode QEL_OkRowAdapterFactory(const WidgetRequest& request);
const WidgetDeclaration& QEL_OkRowDeclaration();

// Here Cancel is the default button.
WidgetNode QEL_CancelRowAdapterFactory(const WidgetRequest& request);
const WidgetDeclaration& QEL_CancelRowDeclaration();

}  // namespace qelvesklumo
