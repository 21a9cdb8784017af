#pragma once

// The colour management for hosts that have none: installed by the toolkit's start unless the host
// set its own. UI thread; a value it cannot read draws nothing.

#include <qelcore/config/Export.h>
#include <qelui/paint/Visual.h>

namespace qelvesklumo {

// A colour management for hosts that have none of their own. It reads the values of
// RegularColor and RegularImage: a colour is a dictionary of the numbers "r", "g", "b" and, if
// it likes, "a", from 0 to 1; a picture is such a colour, which fills it, or an array of them,
// an even gradient. It leaves alone any other value, and data that it does not know.
QELVESKLUMO_API void StandardColorManagement(const qelui::paint::ColorDestinationProfile& profile,
                                             const qelui::paint::OpaqueApplicationData& data,
                                             void* output);

// Installs StandardColorManagement, and returns the colour management that was in place. The
// library does this itself when the toolkit starts, unless the host has installed one of its own
// by then; a host that installs one later replaces it.
QELVESKLUMO_API qelui::paint::ColorManagementCallback InstallStandardColorManagement();

}  // namespace qelvesklumo
