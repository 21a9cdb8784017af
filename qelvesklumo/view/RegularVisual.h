#pragma once

// Cell values on their way through the colour management, alive for one conversion. UI thread.

#include <qelcore/config/Export.h>
#include <qelui/paint/Visual.h>
#include <qelvesklumo/utility/Values.h>

namespace qelvesklumo {

// A cell value on its way through the colour management, which reads it back with
// FindRegularValue. It lives for one conversion.
class RegularApplicationData final : public qelui::paint::OpaqueApplicationData {
 public:
  explicit RegularApplicationData(const any_regular_t& value) : mValue(value) {}

  const any_regular_t& GetValue() const { return mValue; }

 private:
  any_regular_t mValue;
};

// The value that `data` carries, or null if it is not a RegularApplicationData.
QELVESKLUMO_API const any_regular_t* FindRegularValue(
    const qelui::paint::OpaqueApplicationData& data);

// A colour whose meaning only the colour management knows: it holds a copy of a cell value, never
// changed. A new value needs a new colour.
class QELVESKLUMO_API RegularColor final : public qelui::paint::AbstractColor {
 public:
  explicit RegularColor(const any_regular_t& value) : mValue(value) {}

  const any_regular_t& GetValue() const { return mValue; }

  bool NeedsColorManagement() const override { return true; }
  // The colour as the colour management writes it for `profile`, with the pixel layout ARGB;
  // transparent black if it writes nothing. What the colour management throws passes through.
  qelui::paint::ColorRGBA Convert(
      const qelui::paint::ColorDestinationProfile& profile) const override;

 private:
  any_regular_t mValue;
};

// The same for a picture, which the colour management makes in the layout that `profile` asks for.
class QELVESKLUMO_API RegularImage final : public qelui::paint::AbstractImage {
 public:
  explicit RegularImage(const any_regular_t& value) : mValue(value) {}

  const any_regular_t& GetValue() const { return mValue; }

  bool NeedsColorManagement() const override { return true; }
  void Convert(const qelui::paint::ImageDestinationProfile& profile, void* output) const override;

 private:
  any_regular_t mValue;
};

// The held value if `color` is a RegularColor, else null.
QELVESKLUMO_API const any_regular_t* FindRegularValue(const qelui::paint::AbstractColor* color);

}  // namespace qelvesklumo
