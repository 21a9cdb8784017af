/*
 * Finding a picture takes two independent steps: CheckImageName adapts a name to the skins and the
 * theme, and FindImage searches for the picture under exactly the name it is given. FindImage does
 * not call the other, so a caller that wants the vector icon or the dark twin must pass the name
 * through CheckImageName first. The search stops at the first source that has the image, and
 * pictures from the folder or the manager are made through the view's image cache.
 */
#include <qelvesklumo/view/widget/ImageLookup.h>

#include <qelcore/debug/Assert.h>
#include <qelui/skins/SkinUtilities.h>
#include <qelui/ui/CustomSettings.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Resources.h>

#include <algorithm>
#include <array>

namespace qelvesklumo {
namespace {

using namespace qelui::utility;
using qelui::controls::UI_PictureSupplyMessage;
using qelui::paint::ImageFileType;
using qelui::paint::ImageInterface;
using qelui::skins::utilities::GetSkinSetSupportsSVG;

bool ResolvesNamesFromType() { return qelui::ui::IsCustomSettingOn(RESOLVE_ICON_NAME_FROM_TYPE); }

bool MayNameVectorIcon(std::string_view name) {
  if (ResolvesNamesFromType()) return name.starts_with('.');
  // Without the setting, a name such as "S_Add" is kept out of the vector path and falls to the
  // bitmap rules in CheckImageName.
  return std::ranges::none_of(std::array{"VR_", "S_", "P_", "."},
                              [name](const char* prefix) { return name.starts_with(prefix); });
}

// No picture that a dialog shows comes near this.
constexpr std::uint64_t kLargestImageFile = std::uint64_t{64} << 20;

// The bytes of the file of that name in the view's resource folder; empty if there is none, or if
// it is too large to be a picture for a dialog.
std::vector<std::uint8_t> ReadFromFolder(UI_LumoViewHolder& view, const std::string& name) {
  qelcore::UTF16String path = qelcore::string::UTF8to16(name);
  // "icons/add.png" is looked up as "icons\add.png".
  std::ranges::replace(path, u'/', u'\\');
  const auto file = ResolveResourcePath(view.GetResourceDir(), path);
  // The size is tested before the read, so an oversized file is never loaded. A file of exactly 64
  // MiB still passes.
  if (!file || file->Size() > kLargestImageFile) return {};
  const auto contents = file->Read();
  if (!contents) return {};
  return {contents->begin(), contents->end()};
}

// A bitmap's twin for dense screens has "@2x" before the extension.
std::string GetDenseName(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

const ImageInterface* LoadFromFolder(UI_LumoViewHolder& view, const std::string& name,
                                     ImageFileType type) {
  if (!view.GetResourceDir().Exists()) return nullptr;
  const std::vector<std::uint8_t> bytes = ReadFromFolder(view, name);
  if (bytes.empty()) return nullptr;
  // A vector image gets no twin. A bitmap whose twin is missing goes on with empty dense bytes,
  // which does not count as a failure.
  const std::vector<std::uint8_t> denseBytes = type == ImageFileType::kSVG
                                                   ? std::vector<std::uint8_t>()
                                                   : ReadFromFolder(view, GetDenseName(name));
  return view.GetImageResourceCache().GetImage(bytes, view.GetDrawSupplier(), name, type,
                                               denseBytes);
}

}  // namespace

const ImageInterface* FindImage(UI_LumoViewHolder& view, const ResourceManager* manager,
                                const std::string& name, const qelui::svg::ICSSData* style) {
  if (name.empty()) return nullptr;
  const std::string fullName =
      ResolvesNamesFromType() ? GetResourceImageNameFromRawImageNameSimple(name, manager) : name;
  std::string baseName;
  // Also fills baseName, which the manager and the shared images are asked for below, while the
  // cache and the folder go by the full name.
  const ImageFileType type = GetFileTypeFromImageName(fullName, baseName);

  const PainterImageResourceCache& cache = view.GetImageResourceCache();
  const ImageInterface* image = cache.FindImage(fullName, type);
  if (!image) image = LoadFromFolder(view, fullName, type);
  if (!image && manager) {
    image = cache.GetImage(manager, view.GetDrawSupplier(), baseName, type, style);
  }
  return image ? image : GetSharedImage(baseName, type, style);
}

std::string CheckImageName(const UI_PictureSupplyMessage& message, const ResourceManager* manager,
                           std::string name, DarkVariant dark) {
  if (name.empty()) return name;
  if (GetSkinSetSupportsSVG() && MayNameVectorIcon(name)) {
    if (manager) return message.GetSVGResourceName(manager, name) + ".svg";
    qelcore::debug::DoSimpleAssert("mResourceManager != NULL");
    return name;
  }
  // "Add.png" becomes "Add_D.png". The test for ".png" also guarantees that rfind finds a dot to
  // insert before; names without it come back unchanged.
  if (dark == DarkVariant::kBySuffix &&
      message.GetIconType() == qelui::ui::IconType::kForDarkTheme &&
      name.find(".png") != std::string::npos) {
    name.insert(name.rfind('.'), "_D");
  }
  return name;
}

boost::intrusive_ptr<qelui::svg::ICSSData> GetImageCSSData(const UI_PictureSupplyMessage& message,
                                                           const ResourceManager* manager) {
  return manager && GetSkinSetSupportsSVG() ? message.GetIconData() : nullptr;
}

}  // namespace qelvesklumo
