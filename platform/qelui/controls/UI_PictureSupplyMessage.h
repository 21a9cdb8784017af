#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/ControlState.h>
#include <qelui/svg/CSSData.h>
#include <qelui/ui/Theme.h>
#include <qelui/utility/ModKeys.h>

#include <string>
#include <string_view>

namespace qelui::paint {
class ImageInterface;
}
namespace qelui::utility {
class ResourceManager;
}

namespace qelui::controls {

class UI_ControlView;

// A control's question: which picture shall I show in this state?
class QELVESKLUMO_API UI_PictureSupplyMessage {
 public:
  UI_PictureSupplyMessage(const UI_ControlView& control, ControlState state,
                          utility::ModKeys modKeys = {})
      : mControl(&control), mState(state), mModKeys(modKeys) {}

  const UI_ControlView* GetControl() const { return mControl; }
  ControlState GetStateFlags() const { return mState; }
  utility::ModKeys GetModKeys() const { return mModKeys; }

  // What suits the control's theme: the variant of a bitmap, and the style of a vector image.
  ui::IconType GetIconType() const;
  boost::intrusive_ptr<svg::ICSSData> GetIconData() const;

  // The name, without an extension, of the vector image that stands for the icon `name`. In a dark
  // theme it ends in "_D" if `manager` has such an image.
  std::string GetSVGResourceName(const utility::ResourceManager* manager,
                                 std::string_view name) const;

  // The answer, or null. The control does not keep it, but asks whenever it draws or measures.
  void SetImage(const paint::ImageInterface* image) { mImage = image; }
  const paint::ImageInterface* GetImage() const { return mImage; }

 private:
  const UI_ControlView* mControl;
  ControlState mState;
  utility::ModKeys mModKeys;
  const paint::ImageInterface* mImage = nullptr;
};

}  // namespace qelui::controls
