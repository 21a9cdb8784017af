#pragma once

// What a host needs to bring widgets of its own into layouts.
//
// For a new kind of widget, derive from UI_QELClientWidgetLumoAdapter, and hand a function that
// makes it to UI_Lumo::SetClientWidgetAdpaterFactory. The adapter's constructor makes and installs
// a control, and binds it with the functions of CellBinding.h. One that can be a layout's top
// widget also owns a UI_QELLumoRoot.
//
// To have one of the library's widgets use a control of the host's class, hand a function that
// makes it to UI_Lumo::SetClientWidgetNodeFactory. The controls of "dialog" and "subview" are
// UI_LumoDialog and UI_LumoSubView.

#include <qelvesklumo/view/DialogQELLumoRoot.h>
#include <qelvesklumo/view/UI_LumoDialog.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELClientWidgetLumoAdapter.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>
