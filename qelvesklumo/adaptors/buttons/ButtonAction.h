#pragma once

#include <qelvesklumo/view/widget/ButtonState.h>

namespace qelvesklumo {

struct FactoryToken;

// What a click on a button, or on anything that acts like one, does with its value.
//
// With `bindOutput`, it sets that cell, and updates the sheet unless it is the layout sheet.
// Without, it tells the host of `action`: with the value itself or, if there is a `bind`, with a
// dictionary of "value", "contributing", and the layout sheet's contributing inputs as
// "layout_state".
//
// The action may release the view. Errors of the sheet and of the host pass through.
ButtonAction BindButtonAction(const FactoryToken& token, name_t bind, name_t bindOutput,
                              name_t action);

}  // namespace qelvesklumo
