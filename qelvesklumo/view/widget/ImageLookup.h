#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_PictureSupplyMessage.h>

#include <string>
#include <string_view>

namespace qelvesklumo {

class UI_LumoViewHolder;

// A host that stores true under this key in the toolkit's custom settings may leave the extension
// out of the name of an image in its resource manager.
inline constexpr std::string_view RESOLVE_ICON_NAME_FROM_TYPE = "RESOLVE_ICON_NAME_FROM_TYPE";

// Looks in the view's cache, in its resource folder, in `manager`, which may be null, and among the
// toolkit's images. Null if none has the image; the view or the toolkit owns it.
QELVESKLUMO_API const qelui::paint::ImageInterface* FindImage(
    UI_LumoViewHolder& view, const qelui::utility::ResourceManager* manager,
    const std::string& name, const qelui::svg::ICSSData* style);

// Whether a bitmap has a twin for dark themes, whose name ends in "_D".
enum class DarkVariant { kNone, kBySuffix };

// The image that `name` stands for in the look that `message` asks for: the vector icon of that
// name if the skins use such icons, or else the dark twin where that applies.
QELVESKLUMO_API std::string CheckImageName(const qelui::controls::UI_PictureSupplyMessage& message,
                                           const qelui::utility::ResourceManager* manager,
                                           std::string name, DarkVariant dark);

// The style for a vector icon; null if no such icons are in use.
QELVESKLUMO_API boost::intrusive_ptr<qelui::svg::ICSSData> GetImageCSSData(
    const qelui::controls::UI_PictureSupplyMessage& message,
    const qelui::utility::ResourceManager* manager);

}  // namespace qelvesklumo
