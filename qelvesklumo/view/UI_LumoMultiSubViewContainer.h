#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/view/UI_LumoSubViewContainer.h>

#include <map>

namespace qelvesklumo {

// A panel that keeps several views, each named after its layout, and shows one at a time. The names
// are also those of the views in the manager, so no two panels should use the same layout.
class QELVESKLUMO_API UI_LumoMultiSubViewContainer : public UI_LumoSubViewContainer {
 public:
  UI_LumoMultiSubViewContainer();

  // Loads a view as ParseScript does, and keeps it hidden. A name that is taken is reported.
  void InsertSubView(const qelui::utility::ResourceManager* resources,
                     const qelcore::UTF16String& layoutName);

  // Hides the active view and shows the named one, which is laid out at the next resize. An unknown
  // name is reported and leaves no view active.
  void ActivateSubView(const qelcore::UTF16String& layoutName);

  // Null for an unknown name, and for a view that has been released.
  UI_QELLumoRoot* GetSubView(const qelcore::UTF16String& layoutName) const;

 private:
  std::map<qelcore::UTF16String, ScopedView> mLumoViews;
};

}  // namespace qelvesklumo
