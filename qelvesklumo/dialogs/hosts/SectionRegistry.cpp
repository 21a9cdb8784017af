/*
 * Collects model factories for the whole process and runs them in order into a fresh model each
 * time BuildModel is called.
 */
#include <qelvesklumo/dialogs/hosts/SectionRegistry.h>

#include <qelcore/config/ErrorManager.h>

namespace qelui::uiplayground {

SectionRegistry& SectionRegistry::Get() {
  static SectionRegistry registry;
  return registry;
}

void SectionRegistry::AddModelFactory(std::shared_ptr<ModelFactory> factory) {
  // Null pointers and empty functions are dropped here, so BuildModel can call each entry
  // unchecked.
  if (factory && *factory) mFactories.push_back(std::move(factory));
}

HierarchyModelSharedPtr SectionRegistry::BuildModel() const {
  HierarchyModelSharedPtr model(new HierarchyModel);
  // A factory may add another.
  const std::vector<std::shared_ptr<ModelFactory>> factories = mFactories;
  for (const std::shared_ptr<ModelFactory>& factory : factories) {
    qelcore::config::ExecuteTopLevelFunction([&] { (*factory)(model); });
  }
  return model;
}

}  // namespace qelui::uiplayground
