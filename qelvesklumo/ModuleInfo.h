#pragma once

// The library as a module of the toolkit: its skins, registered by Initialize. The host makes one
// object and keeps it for as long as views are drawn; UI thread only.

#include <qelcore/config/Export.h>
#include <qelui/ui/ModuleInfo.h>

namespace qelvesklumo {

// The library as a module of the toolkit.
class QELVESKLUMO_API ModuleInfo final : public qelui::ui::ModuleInfo {
 public:
  // Adds the skins of the library's controls to the toolkit's "V4" skin set. Each skin is made and
  // registered with the skin manager once, however often this runs. What the toolkit throws
  // passes through.
  void Initialize() override;

  // The module's one instance, which the host that loads the library makes and sets; the library
  // never makes one, and deletes the one set here when it is unloaded.
  static ModuleInfo* S_instanceP;
};

}  // namespace qelvesklumo
