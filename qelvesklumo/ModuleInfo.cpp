#include <qelvesklumo/ModuleInfo.h>

#include <qelui/skins/SkinManager.h>
#include <qelvesklumo/controls/LibrarySkins.h>

#include <string>
#include <utility>

namespace qelvesklumo {
namespace {

const std::string kSkinSetName = "V4";

// Deletes the module's instance when the library is unloaded.
struct InstanceOwner {
  ~InstanceOwner() { delete std::exchange(ModuleInfo::S_instanceP, nullptr); }
} gInstanceOwner;

}  // namespace

ModuleInfo* ModuleInfo::S_instanceP = nullptr;

void ModuleInfo::Initialize() {
  qelui::skins::core::SkinManager::RetrieveSet(kSkinSetName)
      .AddSkinsToSet(skins::v4::BuildLibrarySkinList());
}

}  // namespace qelvesklumo
