#pragma once

// What a library that brings controls of its own tells the toolkit. The module owns the object;
// the toolkit calls it on the UI thread.

namespace qelui::ui {

// What a library that brings controls of its own tells the toolkit. The toolkit, or the host that
// loads the library, calls Initialize before the library's controls are drawn; calling it again
// does no harm. UI thread only.
class ModuleInfo {
 public:
  ModuleInfo() = default;
  ModuleInfo(const ModuleInfo&) = delete;
  ModuleInfo& operator=(const ModuleInfo&) = delete;
  virtual ~ModuleInfo() = default;

  virtual void Initialize() = 0;
};

}  // namespace qelui::ui
