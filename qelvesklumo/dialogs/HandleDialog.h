#pragma once

// The modal runner, for hosts: it lives among the views, so that the presets below the dialogs can
// run their own dialogs through it.
#include <qelvesklumo/view/HandleDialog.h>
