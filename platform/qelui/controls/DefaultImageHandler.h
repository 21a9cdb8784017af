#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/ListenerList.h>

#include <functional>

namespace qelui::controls {

using PictureSupplyFunction = std::function<void(UI_PictureSupplyMessage&)>;

// The part of a control that gets its pictures from a function.
class QELVESKLUMO_API DefaultImageHandler {
 public:
  // Replaces the function, and has the control drawn again. Once it is disconnected, there is no
  // picture. The function is called while the control draws, and should change nothing.
  ui::Connection SetImageSupplyFunction(PictureSupplyFunction function);

  // The picture for the control's present state and the keys that are held, or null. Use it at
  // once.
  virtual const paint::ImageInterface* GetImage() const;

  // The picture's size, at (0, 0). Empty if there is none.
  RectI32 GetImageRect() const;

 protected:
  explicit DefaultImageHandler(UI_ControlView& control) : mControl(control) {}
  virtual ~DefaultImageHandler() = default;

 private:
  UI_ControlView& mControl;
  ui::ListenerList<UI_PictureSupplyMessage&> mSuppliers;
  ui::ScopedConnection mSupplier;
};

}  // namespace qelui::controls
