#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_Button.h>

#include <string>

namespace qelui::controls {

// A button that shows only a picture. It asks with the modifier keys that are held, so each set of
// keys can have a picture of its own. It starts quiet.
class UI_PictureButton : public UI_Button, public DefaultImageHandler {
 public:
  // What a button adds to the width and to the height of its picture.
  static constexpr float kImageMargin = 8;

  UI_PictureButton();

  // The image of utility::GetResourceManager to show when the supply function gives none.
  void SetImageBaseName(const std::string& name) { Restyle(mImageBaseName, name); }
  const paint::ImageInterface* GetImage() const override;

  // A frame at (0, 0). Each side is the one asked for if that is positive, and else the image's
  // plus `margin`.
  static RectF32 GetVeskLumoAdapterSize(const RectF32& imageRect, float margin, float width,
                                        float height);

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;

 private:
  std::string mImageBaseName;
};

}  // namespace qelui::controls
