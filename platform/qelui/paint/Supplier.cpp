/*
 * Decodes image files into objects that paint themselves with a QPainter. The supplier sends SVG
 * sources to one builder and all others to a second; both return null when the source yields no
 * usable picture. Bitmaps are decoded up front, while a vector image keeps its parsed document and
 * renders it at the pixel size that a drawing needs. It keeps that rendering for the next drawing,
 * so its const Draw does change it.
 */
#include <qelui/paint/OSSupplier.h>

#include <qelui/qt/Conversions.h>
#include <qelui/svg/CSSData.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace qelui::paint {
namespace {

using qt::ToQt;

// Device pixels to one logical pixel.
qreal GetDensity(const QPainter& painter) { return std::abs(painter.deviceTransform().m11()); }

class Bitmap final : public ImageInterface {
 public:
  Bitmap(QImage image, QImage dense) : mImage(std::move(image)), mDense(std::move(dense)) {}

  PointI32 GetSize() const override { return {mImage.width(), mImage.height()}; }

  void Draw(QPainter& painter, const RectF32& rect) const override {
    // A 16 pixel wide image drawn 16 wide at density 1.5 covers 24 pixels, so the dense one is
    // taken; at density 1 it covers 16 and the plain one stays.
    const bool enlarged = rect.width * GetDensity(painter) > mImage.width();
    painter.drawImage(ToQt(rect), enlarged && !mDense.isNull() ? mDense : mImage);
  }

 private:
  QImage mImage;
  QImage mDense;
};

class VectorImage final : public ImageInterface {
 public:
  explicit VectorImage(const QByteArray& text) : mRenderer(text) {}

  bool IsValid() const { return mRenderer.isValid() && !mRenderer.defaultSize().isEmpty(); }

  PointI32 GetSize() const override {
    const QSize size = mRenderer.defaultSize().boundedTo({kLargestSide, kLargestSide});
    return {size.width(), size.height()};
  }

  // Going through a bitmap makes redrawing cheap, and fades overlapping shapes as one.
  void Draw(QPainter& painter, const RectF32& rect) const override {
    const QSizeF wanted = ToQt(rect).size() * GetDensity(painter);
    const QSize pixels = wanted.boundedTo({kLargestSide, kLargestSide}).toSize();
    if (pixels.isEmpty()) return;
    // Comparing the size is enough, as the document is fixed at construction. A rect of 100 by 50
    // at density 1.5 asks for 150 by 75 pixels, and the next drawing at that size reuses them.
    if (mRendered.size() != pixels) Render(pixels);
    painter.drawImage(ToQt(rect), mRendered);
  }

 private:
  static constexpr int kLargestSide = 4096;

  void Render(QSize pixels) const {
    mRendered = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    mRendered.fill(Qt::transparent);
    QPainter painter(&mRendered);
    mRenderer.render(&painter);
  }

  mutable QSvgRenderer mRenderer;
  mutable QImage mRendered;
};

// The longest side of a bitmap that is decoded at all.
constexpr int kLargestBitmapSide = 10000;

// Files are often misnamed, so either format is accepted for either type; no other decoder runs.
// A picture that claims to be larger than a screen is not decoded.
QImage DecodeBitmap(std::span<const std::uint8_t> bytes) {
  const QByteArrayView data(bytes);
  const char* format = data.startsWith("\x89PNG")    ? "PNG"
                       : data.startsWith("\xff\xd8") ? "JPG"
                                                     : nullptr;
  if (!format) return {};
  QByteArray copy = data.toByteArray();
  QBuffer buffer(&copy);
  QImageReader reader(&buffer, format);
  // Read from the header, so that an oversized picture is refused before its pixels take memory.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kLargestBitmapSide || size.height() > kLargestBitmapSide) {
    return {};
  }
  return reader.read();
}

std::unique_ptr<ImageInterface> NewBitmap(const ImageSource& source) {
  QImage image = DecodeBitmap(source.bytes);
  if (image.isNull()) return nullptr;
  // Empty or undecodable dense bytes give a null image, which Bitmap::Draw passes over.
  return std::make_unique<Bitmap>(std::move(image), DecodeBitmap(source.denseBytes));
}

std::unique_ptr<ImageInterface> NewVectorImage(const ImageSource& source) {
  QByteArray text = QByteArrayView(source.bytes).toByteArray();
  if (source.style) {
    // Has to happen before VectorImage's constructor parses the text. Pure red is written as
    // #ff0000.
    text.replace("currentColor", ToQt(source.style->GetCurrentColor()).name().toLatin1());
  }
  auto image = std::make_unique<VectorImage>(text);
  return image->IsValid() ? std::move(image) : nullptr;
}

class OSSupplier final : public SupplierInterface {
 public:
  std::unique_ptr<ImageInterface> NewImage(const ImageSource& source) const override {
    return source.type == ImageFileType::kSVG ? NewVectorImage(source) : NewBitmap(source);
  }
};

}  // namespace

std::unique_ptr<SupplierInterface> NewOSSupplier() { return std::make_unique<OSSupplier>(); }

const SupplierInterface* GetDefaultSupplier() {
  // Shared by all callers, who must not delete it.
  static const OSSupplier supplier;
  return &supplier;
}

}  // namespace qelui::paint
