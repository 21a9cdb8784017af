#pragma once

#include <qelvesklumo/dialogs/VantorPlayground_LumoSection.h>

namespace qelvesklumo::uiplayground {

// The section that this library adds to every playground: a sample layout whose link opens the
// documentation of layouts in the desktop's browser.
class VantorPlayground_LumoLayoutSection final : public VantorPlayground_LumoSection {
 public:
  VantorPlayground_LumoLayoutSection();

  // Throws the core error "Invalid type conversion." if the sample lacks its link.
  void PopulateView() override;
  bool UsesSlowControls() const override { return true; }

  // Where the link leads; a setting of the build.
  static const qelcore::UTF16String& GetDocumentationAddress();
};

}  // namespace qelvesklumo::uiplayground
