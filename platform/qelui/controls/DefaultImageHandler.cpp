/*
 * Gets a control's picture from a function on demand. GetImage sends a message with the control's
 * state and the held keys, and returns the picture the message then holds. GetImageRect asks again
 * each time, so no picture is cached here.
 */
#include <qelui/controls/DefaultImageHandler.h>

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Image.h>

#include <utility>

namespace qelui::controls {

ui::Connection DefaultImageHandler::SetImageSupplyFunction(PictureSupplyFunction function) {
  auto connection = function ? mSuppliers.Add(std::move(function)) : ui::Connection();
  // Assigning here ends the previous connection. An empty function leaves an empty one, and so no
  // supplier.
  mSupplier = connection;
  mControl.UI_Invalidate();
  return connection;
}

const paint::ImageInterface* DefaultImageHandler::GetImage() const {
  UI_PictureSupplyMessage message(mControl, mControl.GetControlState(),
                                  utility::GetCurrentModKeys());
  mSuppliers.Notify(message);
  return message.GetImage();
}

RectI32 DefaultImageHandler::GetImageRect() const {
  const auto* image = GetImage();
  return image ? RectI32{0, 0, image->GetWidth(), image->GetHeight()} : RectI32{};
}

}  // namespace qelui::controls
