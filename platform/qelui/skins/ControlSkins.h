#pragma once

#include <qelui/paint/Color.h>
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/ThemeClient.h>

// What the skins of the toolkit's controls that a library implements must answer.

namespace qelui::controls {
class UI_ClickView;
}

// The fill of a click view that shows its highlight.
template <>
class qelui::skins::core::SkinInterface<qelui::controls::UI_ClickView> : public SkinBase {
 public:
  virtual paint::ColorRGBA GetHighlightColor(const ui::ThemeClient& theme) const = 0;
};
