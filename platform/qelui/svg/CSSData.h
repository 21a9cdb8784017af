#pragma once

#include <qelui/paint/Color.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace qelui::svg {

// The style that a vector image is drawn in: the colour that its `currentColor` stands for.
class ICSSData final : public boost::intrusive_ref_counter<ICSSData> {
 public:
  explicit ICSSData(const paint::ColorRGBA& currentColor) : mCurrentColor(currentColor) {}

  const paint::ColorRGBA& GetCurrentColor() const { return mCurrentColor; }

 private:
  paint::ColorRGBA mCurrentColor;
};

}  // namespace qelui::svg
