/*
 * Reads one "lumo" resource into memory at construction, after checking that the module and the
 * resource exist.
 */
#include <qelvesklumo/dialogs/hosts/UI_LumoScriptLoader.h>

#include <qelcore/debug/Assert.h>
#include <qelui/utility/ResourceManager.h>

namespace qelui::lumocontracts {

UI_LumoScriptLoader::UI_LumoScriptLoader(const utility::ResourceManager* module,
                                         const qelcore::UTF16String& name) {
  if (!module) {
    qelcore::debug::DoSimpleAssert("thisModule != NULL");
    return;
  }
  const bool foundResource = module->HasResource(name, u"lumo");
  QEL_ASSERT(foundResource);
  // When the resource is missing the bytes stay empty, so IsEmpty cannot tell it from a resource
  // of no length.
  if (foundResource) mBytes = module->ReadResource(name, u"lumo");
}

}  // namespace qelui::lumocontracts
