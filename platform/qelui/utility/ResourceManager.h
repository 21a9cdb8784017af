#pragma once

// Where the toolkit finds scripts and pictures by name. The host owns its resource manager, which
// must outlive every view using it; a missing resource is an empty answer. UI thread only.

#include <qelcore/config/Export.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelui::utility {

// Finds a host's scripts and images by name and type. The type is the extension that the resource
// would have as a file, such as "png" or "lumo".
class ResourceManager {
 public:
  virtual ~ResourceManager() = default;

  virtual bool HasResource(std::u16string_view name, std::u16string_view type) const = 0;

  // Empty if there is no such resource.
  virtual std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                                 std::u16string_view type) const = 0;
};

// Serves the files in and below a folder, which may be one of Qt's resource system (":/dialogs").
// A name that leads out of the folder finds nothing.
class QELVESKLUMO_API OS_ResourceManager final : public ResourceManager {
 public:
  explicit OS_ResourceManager(std::u16string folder);

  bool HasResource(std::u16string_view name, std::u16string_view type) const override;
  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override;

 private:
  std::u16string mFolder;
};

// Where a control looks for an image when it has no resources of its own. Null until the host sets
// one.
QELVESKLUMO_API const ResourceManager* GetResourceManager();

// `manager` is not owned, and may be null.
QELVESKLUMO_API void SetResourceManager(const ResourceManager* manager);

}  // namespace qelui::utility
