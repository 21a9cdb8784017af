#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/ButtonComponents.h>
#include <qelui/controls/ControlState.h>
#include <qelui/paint/Color.h>
#include <qelui/paint/Geometry.h>

namespace qelui::paint {
class Painter;
}

namespace qelui::controls {

class UI_ControlView;

// The shape of a button's panel. Any but the default one is drawn flat.
struct ButtonShape {
  bool innerBevel = true;
  bool outerBevel = true;
  // Leaves a pixel free around the panel.
  bool inset = false;
  // Has square corners on the left, to join the control on that side.
  bool semiRounded = false;
};

// Describes a button's panel, which need not be that of a UI_Button.
struct DrawButtonParameters {
  // Lends its palette and its style.
  const UI_ControlView& control;
  RectF32 rect;
  ControlState state;
  ButtonComponents components;
  ButtonShape shape;
  // Without its container, only the focus and the hold icon are drawn.
  bool drawContainer = true;
  bool defaultAppearance = false;
  bool drawFocus = false;
};

QELVESKLUMO_API void DrawButtonPanel(const DrawButtonParameters& parameters,
                                     paint::Painter& painter);

// The colour for text and marks on that panel.
QELVESKLUMO_API paint::ColorRGBA GetButtonTextColor(const DrawButtonParameters& parameters);

}  // namespace qelui::controls
