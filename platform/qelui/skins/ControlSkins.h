#pragma once

#include <qelui/controls/ControlState.h>
#include <qelui/paint/Color.h>
#include <qelui/skins/SkinManager.h>

// What the skins of the toolkit's controls that a library implements must answer.

namespace qelui::ui {
class Theme;
}

namespace qelui::controls {
class UI_ClickView;
class UI_ReferencePoint;
}  // namespace qelui::controls

namespace qelui::skins::core {

template <>
class SkinInterface<controls::UI_ReferencePoint> : public SkinBase {
 public:
  // The squares' fill and outline, and the chosen square's colour.
  virtual paint::ColorRGBA GetFillColor(const ui::Theme& theme,
                                        controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetPenColor(const ui::Theme& theme,
                                       controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetSelectionColor(const ui::Theme& theme) const = 0;
};

template <>
class SkinInterface<controls::UI_ClickView> : public SkinBase {
 public:
  // The fill of a click view that shows its highlight.
  virtual paint::ColorRGBA GetHighlightColor(const ui::Theme& theme) const = 0;
};

}  // namespace qelui::skins::core
