#include <qelvesklumo/dialogs/hosts/SectionBase.h>

#include <qelui/utility/ResourceManager.h>

namespace qelui::uiplayground {

const utility::ResourceManager* SectionBase::GetLocalResourceManager() const {
  return utility::GetResourceManager();
}

}  // namespace qelui::uiplayground
