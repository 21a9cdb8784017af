#pragma once

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/utility/Values.h>

// The parameters of a popup that only concern its control.

namespace qelvesklumo {

// A popup that shows text, of the class and the type that "popup_type" and "searchable" ask for.
qelui::controls::UI_PopupSharedPtr CreatePopup(const dictionary_t& params);

// Applies what says how any popup looks, how its menu does, and when it notifies. Throws bad_cast
// if an "iconpopup_" key has the wrong type.
void ConfigurePopup(qelui::controls::UI_Popup& popup, const dictionary_t& params);

// The width of `popup` with room for the number of characters under `key`; 0 for less than one.
int ReadPopupWidth(const qelui::controls::UI_Popup& popup, const dictionary_t& params, name_t key);

}  // namespace qelvesklumo
