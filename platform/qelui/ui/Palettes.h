#pragma once

// The light and dark palettes and the colours that a palette gives the theme's numbers. Pure
// functions; for the UI thread, since they make Qt palettes.

#include <qelcore/config/Export.h>
#include <qelui/paint/Color.h>
#include <qelui/ui/ColorID.h>

class QPalette;

namespace qelui::ui {

// The palettes of the themes "light" and "dark". A host may also give them to its application.
QELVESKLUMO_API QPalette MakeLightPalette();
QELVESKLUMO_API QPalette MakeDarkPalette();

// The colour that `id` stands for in a user interface drawn with `palette`.
QELVESKLUMO_API paint::ColorRGBA ColorFromPalette(ColorID id, const QPalette& palette);

}  // namespace qelui::ui
