#pragma once

#include <qelcore/utility/Flags.h>

namespace qelui::controls {

enum ControlStateFlag : unsigned {
  kStateDown = 1 << 0,
  kStateRollover = 1 << 1,
  kStateDisabled = 1 << 2,
};

// How a control should look at the moment. With no flag, it is at rest.
using ControlState = qelcore::utility::Flags<unsigned>;

}  // namespace qelui::controls
