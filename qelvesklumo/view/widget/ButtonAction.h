#pragma once

#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/ButtonState.h>

#include <functional>

namespace qelvesklumo {

class FactoryToken;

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

// What a button state, or anything that acts like one, follows of the cell `bind` of the property
// model, even where the layout has a cell of that name. Each that is given hears of the cell now
// and after each change, until `ties` go.
struct ButtonCellFollowers {
  std::function<void(bool satisfied)> invariants;  // Whether the invariants that depend on it hold.
  std::function<void(const any_regular_t& value)> value;
  std::function<void(const dictionary_t& contributing)> contributing;  // The inputs behind it.
};
void FollowButtonCell(AdapterTies& ties, const FactoryToken& token, name_t bind,
                      ButtonCellFollowers followers);

}  // namespace qelvesklumo
