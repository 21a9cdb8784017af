#pragma once

// What a host includes first: the host interface, which lives among the views.
#include <qelvesklumo/view/UI_Lumo.h>
