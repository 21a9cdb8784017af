#pragma once

#include <qelcore/config/Export.h>
#include <qelui/paint/Image.h>

#include <cstdint>
#include <memory>
#include <span>

namespace qelui::svg {
class ICSSData;
}

namespace qelui::paint {

// The contents of an image file.
struct ImageSource {
  ImageFileType type = ImageFileType::kPNG;
  std::span<const std::uint8_t> bytes;
  // A bitmap of twice the resolution, for dense screens. May be empty.
  std::span<const std::uint8_t> denseBytes;
  // Styles a vector image. May be null.
  const svg::ICSSData* style = nullptr;
};

// Makes the resources that a surface draws with. Images do not refer to their supplier or source.
class SupplierInterface {
 public:
  virtual ~SupplierInterface() = default;

  // Null if the source cannot be decoded.
  virtual std::unique_ptr<ImageInterface> NewImage(const ImageSource& source) const = 0;
};

// The supplier of nodes that were given none. It lives as long as the process.
QELVESKLUMO_API const SupplierInterface* GetDefaultSupplier();

}  // namespace qelui::paint
