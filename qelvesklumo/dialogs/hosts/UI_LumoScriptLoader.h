#pragma once

// A layout script of a module's resources, read once when the loader is made, which keeps the
// bytes. UI thread only; a missing module or resource is reported and leaves the loader empty.

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>

#include <cstdint>
#include <vector>

namespace qelui::utility {
class ResourceManager;
}

namespace qelui::lumocontracts {

// The bytes of one layout script of a module's own resources, read once, when it is made. A
// missing module or resource is reported as an assertion and leaves the loader empty.
class QELVESKLUMO_API UI_LumoScriptLoader {
 public:
  // `module` holds the resources of the module that ships the script, and may be null.
  UI_LumoScriptLoader(const utility::ResourceManager* module, const qelcore::UTF16String& name);

  const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }
  bool IsEmpty() const { return mBytes.empty(); }

  friend bool operator==(const UI_LumoScriptLoader&, const UI_LumoScriptLoader&) = default;

 private:
  std::vector<std::uint8_t> mBytes;
};

}  // namespace qelui::lumocontracts
