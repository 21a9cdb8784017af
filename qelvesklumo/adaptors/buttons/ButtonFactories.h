#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

namespace qelvesklumo {

// "button": shows picture and text with "picture_text_both", else a picture if the widget or its
// first item has an "image", else text. The host's node factory is asked for a
// "picture_text_button", "picture_button" or "text_button".
WidgetNode QEL_ButtonAdapterFactory(const WidgetRequest& request);
// What every kind of "button" reads.
ParameterList GetButtonParameters();

// "link_button".
WidgetNode QEL_LinkButtonAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
