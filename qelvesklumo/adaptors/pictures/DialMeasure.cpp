/*
 * Sizes a dial by the width of a run of zeros in the interface font, and gives a control its
 * accessible name.
 */
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>

#include <qelui/paint/Font.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelvesklumo {

int GetDialSide(int zeros) {
  // Checked before the cast to an unsigned type, which would turn -1 into a huge count.
  if (zeros < 0) throw std::length_error("a dial's diameter must not be negative");
  const auto count = static_cast<std::size_t>(std::min(zeros, tamrel::max_sample_count));
  const float width = GetUIFont(qelui::ui::GetFontSize()).GetWidth(std::u16string(count, u'0'));
  return static_cast<int>(width);
}

void NameControl(qelui::ui::UI_Node& control, const qelcore::UTF16String& name) {
  control.UI_SetAccessibleName(name.empty() ? control.UI_GetToolTip() : name);
}

}  // namespace qelvesklumo
