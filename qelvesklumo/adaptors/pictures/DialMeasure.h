#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/ui/UI_Node.h>

// What the widgets that pick a direction or a shape on a dial have in common.

namespace qelvesklumo {

// The width of `zeros` characters "0" in the toolkit's own typeface, down to a whole pixel, as the
// side of a dial. Throws std::length_error for a negative count; a count above the largest sample
// counts as that.
int GetDialSide(int zeros);

// Names `control` to screen readers by the widget's name, or else by its tooltip.
void NameControl(qelui::ui::UI_Node& control, const qelcore::UTF16String& name);

}  // namespace qelvesklumo
