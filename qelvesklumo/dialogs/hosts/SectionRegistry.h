#pragma once

// Where modules offer their playground sections. The registry is the process's and lives until it
// ends; UI thread only. A factory that throws is reported, and the others still run.

#include <qelcore/config/Export.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelvesklumo/dialogs/hosts/SectionBase.h>

#include <functional>
#include <memory>
#include <vector>

namespace qelui::uiplayground {

// The sections of one playground, in the order in which they were added.
class HierarchyModel final : public qelcore::utility::RefCountedObject {
 public:
  void AddSection(SectionBaseSharedPtr section) { mSections.push_back(std::move(section)); }
  const std::vector<SectionBaseSharedPtr>& GetSections() const { return mSections; }

 private:
  std::vector<SectionBaseSharedPtr> mSections;
};

using HierarchyModelSharedPtr = boost::intrusive_ptr<HierarchyModel>;

// Where modules offer their sections: each adds a factory once, usually as it starts, and every
// playground that opens asks all of them for its sections. UI thread only.
class QELVESKLUMO_API SectionRegistry {
 public:
  // Adds sections to the model that it is given.
  using ModelFactory = std::function<void(HierarchyModelSharedPtr model)>;

  static SectionRegistry& Get();

  void AddModelFactory(std::shared_ptr<ModelFactory> factory);

  // A new model, filled by the factories in the order of their adding. A factory that throws adds
  // what it added until then; the error is reported and the others go on.
  HierarchyModelSharedPtr BuildModel() const;

 private:
  SectionRegistry() = default;

  std::vector<std::shared_ptr<ModelFactory>> mFactories;
};

}  // namespace qelui::uiplayground
