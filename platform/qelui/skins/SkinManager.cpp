/*
 * Keeps two tables for the process: skins by name, and named sets that map a control's type to a
 * skin's name. Since a set holds names, its FindSkin looks up twice, and a skin may be registered
 * after the sets that name it.
 */
#include <qelui/skins/SkinManager.h>

#include <utility>

namespace qelui::skins::core {
namespace {

struct Registry {
  // The pointers do not own, so a registered skin must live as long as it can be found.
  std::map<std::string, const SkinBase*, std::less<>> skins;
  std::map<std::string, SkinSet> sets;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void SkinSet::AddSkinsToSet(const SkinList& skins) {
  for (const auto& [control, name] : skins) {
    // A later entry for the same control replaces the earlier one.
    mSkins.insert_or_assign(control, name);
  }
}

const SkinBase* SkinSet::FindSkin(std::type_index control) const {
  const auto found = mSkins.find(control);
  return found == mSkins.end() ? nullptr : SkinManager::FindSkin(found->second);
}

void SkinManager::RegisterSkin(const SkinBase& skin) {
  GetRegistry().skins.insert_or_assign(skin.GetName(), &skin);
}

const SkinBase* SkinManager::FindSkin(std::string_view name) {
  const auto& skins = GetRegistry().skins;
  const auto found = skins.find(name);
  return found == skins.end() ? nullptr : found->second;
}

SkinSet& SkinManager::RetrieveSet(std::string_view name) {
  // An unknown name creates an empty set. References to sets stay valid as more are added, since a
  // map does not move its elements.
  return GetRegistry().sets[std::string(name)];
}

SkinSet& SkinManager::GetDefaultSet() { return RetrieveSet(GetDefaultSetName()); }

const std::string& SkinManager::GetDefaultSetName() {
  static const std::string name = "V4";
  return name;
}

}  // namespace qelui::skins::core
