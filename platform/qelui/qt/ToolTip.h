#pragma once

#include <string_view>

class QHelpEvent;
class QString;
class QWidget;

namespace qelui::qt {

// The markup that Qt shows as exactly `text`, wrapped at `width` pixels if that is positive.
QString ToToolTipMarkup(std::u16string_view text, int width);

// Answers false, and does nothing, if `text` is empty.
bool ShowToolTip(QWidget& widget, QHelpEvent& event, std::u16string_view text, int width);

}  // namespace qelui::qt
