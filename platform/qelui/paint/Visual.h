#pragma once

// The colour management that a host may install: one callback for the process, called on the UI
// thread for each colour or picture that a control draws. What the callback throws is reported by
// the control, which then draws nothing.

#include <qelcore/config/Export.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelui/paint/Color.h>
#include <qelui/paint/Geometry.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <functional>

namespace qelui::paint {

// How the pixels that a conversion writes are laid out.
enum class PixelLayout {
  // Four bytes a pixel: red, green, blue, alpha.
  kRGBA = 0,
  // Four bytes a pixel: alpha, red, green, blue. A colour is always converted into one such pixel.
  kARGB = 4,
};

// The display that a colour is converted for, and the pixels that it is to be written as. A
// picture's profile is the derived ImageDestinationProfile.
struct ColorDestinationProfile {
  virtual ~ColorDestinationProfile() = default;

  int mDisplayID = 0;
  PixelLayout mPixelLayout = PixelLayout::kRGBA;
  int mBitDepth = 8;

  friend bool operator==(const ColorDestinationProfile&, const ColorDestinationProfile&) = default;
};

// The same for a picture: `mBounds` is the whole picture in device pixels, `mRegion` the part of it
// that is wanted now.
struct ImageDestinationProfile : ColorDestinationProfile {
  RectI32 mBounds;
  RectI32 mRegion;

  friend bool operator==(const ImageDestinationProfile&, const ImageDestinationProfile&) = default;
};

// What a colour or picture hands to the colour management, which alone knows what it holds.
class OpaqueApplicationData {
 public:
  virtual ~OpaqueApplicationData() = default;
};

// Writes the pixels of `data` for `profile` into `output`: four bytes for a colour, and for a
// picture (whose profile is an ImageDestinationProfile) the QImage that `output` points at, which
// it sizes to the profile's region. It may leave
// `output` as it is for data that it does not know. Called on the UI thread, while a control
// draws; it may throw, and the drawing then fails as a whole.
using ColorManagementCallback = std::function<void(
    const ColorDestinationProfile& profile, const OpaqueApplicationData& data, void* output)>;

// Replaces the process's colour management, and returns the one that was in place. An empty
// function removes it, and colours that need it are then converted to nothing.
QELVESKLUMO_API ColorManagementCallback
SetColorManagementCallback(ColorManagementCallback callback);

// Whether a colour management is in place.
QELVESKLUMO_API bool HasColorManagementCallback();

// A colour or picture that may need the colour management to become pixels. Reference counted;
// the first holder takes the first reference. UI thread only.
class QELVESKLUMO_API AbstractVisual : public virtual qelcore::utility::RefCountedObject {
 public:
  // False for what the toolkit can draw by itself.
  virtual bool NeedsColorManagement() const = 0;

 protected:
  // Calls the colour management with `data`; does nothing without one.
  void Manage(const ColorDestinationProfile& profile, const OpaqueApplicationData& data,
              void* output) const;
};

class AbstractColor : public AbstractVisual {
 public:
  virtual ColorRGBA Convert(const ColorDestinationProfile& profile) const = 0;
};

class AbstractImage : public AbstractVisual {
 public:
  // `output` points at a QImage, which is left empty if nothing can be made of the picture.
  virtual void Convert(const ImageDestinationProfile& profile, void* output) const = 0;
};

// A colour that needs no colour management: its components are its pixels on every display.
class UnManagedRGBA final : public AbstractColor {
 public:
  explicit UnManagedRGBA(const ColorRGBA& color) : mColor(color) {}
  UnManagedRGBA(float red, float green, float blue, float alpha = 1)
      : mColor{red, green, blue, alpha} {}

  bool NeedsColorManagement() const override { return false; }
  ColorRGBA Convert(const ColorDestinationProfile&) const override { return mColor; }

 private:
  ColorRGBA mColor;
};

using AbstractColorPtr = boost::intrusive_ptr<AbstractColor>;
using AbstractImagePtr = boost::intrusive_ptr<AbstractImage>;

// The colour for drawing on the default display; transparent for null.
QELVESKLUMO_API ColorRGBA ToDisplayColor(const AbstractColor* color);

}  // namespace qelui::paint
