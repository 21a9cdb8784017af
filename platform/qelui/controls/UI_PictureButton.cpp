/*
 * Gives a button a picture as its face. GetImage looks the picture up anew at each call, taking
 * the supplied one first and then the shared image that mImageBaseName names.
 */
#include <qelui/controls/UI_PictureButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/PainterImageResourceCache.h>

namespace qelui::controls {

// UI_Button is the first base, so the view handed to the image handler is already constructed.
UI_PictureButton::UI_PictureButton() : DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {
  SetIsQuiet(true);
}

const paint::ImageInterface* UI_PictureButton::GetImage() const {
  const auto* supplied = DefaultImageHandler::GetImage();
  // Without a base name the result may be null, which means no picture.
  if (supplied || mImageBaseName.empty()) return supplied;
  std::string baseName;
  const auto type = utility::GetFileTypeFromImageName(mImageBaseName, baseName);
  return utility::GetSharedImage(baseName, type);
}

RectF32 UI_PictureButton::GetVeskLumoAdapterSize(const RectF32& imageRect, float margin,
                                                 float width, float height) {
  // The sides are decided separately: a 16 by 16 image with margin 8, width 0 and height 30 gives
  // 24 by 30.
  return {0, 0, width > 0 ? width : imageRect.width + margin,
          height > 0 ? height : imageRect.height + margin};
}

PointF32 UI_PictureButton::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return ToFloat(GetImageRect().Size()) + PointF32{kImageMargin, kImageMargin};
}

void UI_PictureButton::DrawButtonFace(const DrawButtonParameters& parameters,
                                      paint::Painter& painter) const {
  DrawImageInside(painter.GetSurface(), GetImage(), parameters.rect,
                  GetImageOpacity(parameters.state));
}

}  // namespace qelui::controls
