/*
 * Works out from the asking control's theme which icon suits it, reading the theme afresh at each
 * call.
 */
#include <qelui/controls/UI_PictureSupplyMessage.h>

#include <qelui/controls/UI_ControlView.h>
#include <qelui/utility/ImageResources.h>

namespace qelui::controls {

ui::IconType UI_PictureSupplyMessage::GetIconType() const {
  return mControl->UI_GetCurrentTheme().GetIconType();
}

boost::intrusive_ptr<svg::ICSSData> UI_PictureSupplyMessage::GetIconData() const {
  // A new object for each call, holding the text colour of that moment; the returned pointer owns
  // it.
  return new svg::ICSSData(mControl->GetColor(ui::ColorID::kText));
}

std::string UI_PictureSupplyMessage::GetSVGResourceName(const utility::ResourceManager* manager,
                                                        std::string_view name) const {
  std::string baseName;
  utility::GetFileTypeFromImageName(name, baseName);
  // The manager is asked only in a dark theme. There "Pen" becomes "Pen_D" if that image exists,
  // and stays "Pen" otherwise.
  const bool hasDarkVariant =
      GetIconType() == ui::IconType::kForDarkTheme &&
      utility::HasResourceImage(manager, baseName + "_D", paint::ImageFileType::kSVG);
  return hasDarkVariant ? baseName + "_D" : baseName;
}

}  // namespace qelui::controls
