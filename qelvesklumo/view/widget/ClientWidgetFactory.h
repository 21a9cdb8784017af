#pragma once

#include <qelvesklumo/view/UI_QELClientWidgetLumoAdapter.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <memory>

namespace qelvesklumo {

// Makes an adapter of the host's own a widget of the view, and the view's root if it has none yet.
WidgetNode QEL_ClientWidgetAdapterFactory(std::unique_ptr<UI_QELClientWidgetLumoAdapter> client,
                                          const WidgetRequest& request);

}  // namespace qelvesklumo
