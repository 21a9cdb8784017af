/*
 * Answers a request for a picture from a map, and on a miss decodes the picture and keeps it. Both
 * GetImage overloads follow the same path: FindImage, then Decode or Load, then Keep. The map owns
 * the images and nothing here removes or replaces one, so the pointers handed out stay valid as
 * long as the cache. A failure is not recorded, so the next request for that picture tries again.
 */
#include <qelui/utility/PainterImageResourceCache.h>

#include <qelcore/string/Strings.h>
#include <qelui/paint/Supplier.h>
#include <qelui/qt/ApplicationStatic.h>
#include <qelui/qt/Conversions.h>
#include <qelui/svg/CSSData.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/ResourceManager.h>

#include <utility>

namespace qelui::utility {
namespace {

using paint::ImageFileType;
using paint::ImageInterface;
using paint::SupplierInterface;

std::unique_ptr<ImageInterface> Decode(const SupplierInterface* supplier,
                                       const paint::ImageSource& source) {
  // Read reports a missing resource as no bytes, which ends here before a supplier is asked.
  if (source.bytes.empty()) return nullptr;
  return (supplier ? supplier : paint::GetDefaultSupplier())->NewImage(source);
}

std::vector<std::uint8_t> Read(const ResourceManager& manager, std::u16string_view name,
                               ImageFileType type) {
  if (!manager.HasResource(name, GetResourceType(type))) return {};
  return manager.ReadResource(name, GetResourceType(type));
}

std::unique_ptr<ImageInterface> Load(const ResourceManager& manager,
                                     const SupplierInterface* supplier, const std::u16string& name,
                                     ImageFileType type, const svg::ICSSData* style) {
  if (type != ImageFileType::kSVG) {
    if (const auto bytes = Read(manager, name, type); !bytes.empty()) {
      // Without an "@2x" resource this is empty, and the bitmap is decoded all the same.
      const auto denseBytes = Read(manager, name + u"@2x", type);
      return Decode(supplier, {.type = type, .bytes = bytes, .denseBytes = denseBytes});
    }
  }
  // Serves vector requests and bitmaps that have no bytes. A bitmap that has bytes but cannot be
  // decoded has already returned null above, without trying the vector image.
  const auto bytes = Read(manager, name, ImageFileType::kSVG);
  return Decode(supplier, {.type = ImageFileType::kSVG, .bytes = bytes, .style = style});
}

}  // namespace

const ImageInterface* PainterImageResourceCache::FindImage(std::string_view name,
                                                           ImageFileType type,
                                                           const svg::ICSSData* style) const {
  const auto found = mImages.find(MakeKey(name, type, style));
  return found == mImages.end() ? nullptr : found->second.get();
}

const ImageInterface* PainterImageResourceCache::GetImage(
    std::span<const std::uint8_t> bytes, const SupplierInterface* supplier, std::string_view name,
    ImageFileType type, std::span<const std::uint8_t> denseBytes) const {
  // A hit ignores `bytes` and `supplier`: a second call with the same name and type but other
  // bytes gets the first image.
  if (const auto* image = FindImage(name, type)) return image;
  return Keep(MakeKey(name, type, nullptr),
              Decode(supplier, {.type = type, .bytes = bytes, .denseBytes = denseBytes}));
}

const ImageInterface* PainterImageResourceCache::GetImage(const ResourceManager* manager,
                                                          const SupplierInterface* supplier,
                                                          std::string_view baseName,
                                                          ImageFileType type,
                                                          const svg::ICSSData* style) const {
  // Comes before the test of `manager`, so an image loaded earlier is found even without one.
  if (const auto* image = FindImage(baseName, type, style)) return image;
  if (!manager) return nullptr;
  const auto name = qelcore::string::UTF8to16(baseName);
  // The key holds the type that was asked for. A vector image standing in for a missing PNG is
  // kept as PNG, and a later request for the SVG decodes it again.
  return Keep(MakeKey(baseName, type, style), Load(*manager, supplier, name, type, style));
}

auto PainterImageResourceCache::MakeKey(std::string_view name, ImageFileType type,
                                        const svg::ICSSData* style) -> Key {
  // Of a style only the current color counts, without its alpha. QColor::rgb() sets the alpha
  // bits, so black gives 0xff000000 and differs from the 0 of no style.
  return {std::string(name), type, style ? qt::ToQt(style->GetCurrentColor()).rgb() : 0};
}

const ImageInterface* PainterImageResourceCache::Keep(Key key,
                                                      std::unique_ptr<ImageInterface> image) const {
  if (!image) return nullptr;
  return mImages.try_emplace(std::move(key), std::move(image)).first->second.get();
}

const ImageInterface* GetSharedImage(std::string_view baseName, ImageFileType type,
                                     const svg::ICSSData* style) {
  return qt::ApplicationStatic<PainterImageResourceCache>().GetImage(GetResourceManager(), nullptr,
                                                                     baseName, type, style);
}

}  // namespace qelui::utility
