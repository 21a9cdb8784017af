#pragma once

// A cache of decoded pictures, owned by the host, that must outlive the controls drawing from it.
// UI thread only; a picture that is missing or cannot be decoded is null, not an error.

#include <qelcore/config/Export.h>
#include <qelui/paint/Image.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace qelui::paint {
class SupplierInterface;
}
namespace qelui::svg {
class ICSSData;
}

namespace qelui::utility {

class ResourceManager;

// Decodes each image once. An image is known by its name, its type and its style, and lives as long
// as the cache. The operations give null for an image that is missing or cannot be decoded, and
// take null for the default supplier and for no style.
class QELVESKLUMO_API PainterImageResourceCache {
 public:
  // An image that was loaded before.
  const paint::ImageInterface* FindImage(std::string_view name, paint::ImageFileType type,
                                         const svg::ICSSData* style = nullptr) const;

  // The image of that name, decoded from `bytes` if it was not loaded before. A bitmap draws
  // `denseBytes`, if given, on a dense screen.
  const paint::ImageInterface* GetImage(std::span<const std::uint8_t> bytes,
                                        const paint::SupplierInterface* supplier,
                                        std::string_view name, paint::ImageFileType type,
                                        std::span<const std::uint8_t> denseBytes = {}) const;

  // The image of that name, read from `manager` if it was not loaded before. On a dense screen the
  // bitmap whose name ends in "@2x" is drawn in its place. A vector image of the same name stands
  // in for a missing bitmap.
  const paint::ImageInterface* GetImage(const ResourceManager* manager,
                                        const paint::SupplierInterface* supplier,
                                        std::string_view baseName, paint::ImageFileType type,
                                        const svg::ICSSData* style = nullptr) const;

 private:
  using Key = std::tuple<std::string, paint::ImageFileType, std::uint32_t>;

  static Key MakeKey(std::string_view name, paint::ImageFileType type, const svg::ICSSData* style);
  const paint::ImageInterface* Keep(Key key, std::unique_ptr<paint::ImageInterface> image) const;

  mutable std::map<Key, std::unique_ptr<paint::ImageInterface>> mImages;
};

// An image of GetResourceManager, from a cache that lives as long as the Qt application.
QELVESKLUMO_API const paint::ImageInterface* GetSharedImage(
    std::string_view baseName, paint::ImageFileType type = paint::ImageFileType::kPNG,
    const svg::ICSSData* style = nullptr);

}  // namespace qelui::utility
