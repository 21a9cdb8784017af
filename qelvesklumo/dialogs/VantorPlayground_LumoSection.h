#pragma once

// A playground section that shows a layout of the library's resources. Reference counted; its view
// is released with it. UI thread only; an error in the layout throws from PopulateView.

#include <qelcore/config/Export.h>
#include <qelcore/utility/ImmutableString.h>
#include <qelvesklumo/dialogs/hosts/SectionBase.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/view/ViewHandle.h>

#include <string>

namespace qelvesklumo {
class UI_Lumo;
class UI_LumoSubViewContainer;
class UI_QELLumoRoot;
}  // namespace qelvesklumo

namespace qelvesklumo::uiplayground {

// This library's own resources. Lives until the program exits.
QELVESKLUMO_API const qelui::utility::ResourceManager* GetBundleResourceManager();

// A playground section that shows a layout: the resource of type "lumo" that has the section's
// identifier as its name. Its view is rebuilt by each PopulateView and released with the section.
// A layout whose top widget makes no root leaves the section with an empty container; a dialog
// is a window of its own, which runs modally and stays out of the section.
class QELVESKLUMO_API VantorPlayground_LumoSection : public qelui::uiplayground::SectionBase {
 public:
  explicit VantorPlayground_LumoSection(qelcore::utility::ImmutableString sectionId);
  ~VantorPlayground_LumoSection() override;

  // Throws std::runtime_error for an error in the layout; the section then holds the new, empty
  // container and no view.
  void PopulateView() override;

  const qelui::utility::ResourceManager* GetLocalResourceManager() const override;

  // A control of the section's view; null before PopulateView. Reports an assertion if the view
  // has no such control.
  qelui::ui::UI_NodeSharedPtr GetUINodePtr(const std::string& id) const;

  const qelcore::utility::ImmutableString& GetSectionId() const { return mSectionId; }
  const boost::intrusive_ptr<UI_LumoSubViewContainer>& GetContainer() const { return mContainer; }
  const ViewHandle& GetView() const { return *mRoot; }

 protected:
  // The property model that the layout binds to, made with `host`, which is about to parse the
  // layout; by default none. Called by each PopulateView, and may throw as parsing does.
  virtual SheetSharedPtr MakePropertyModel(UI_Lumo& /*host*/) { return nullptr; }

 private:
  std::string ReadLayout(const qelui::utility::ResourceManager* resources) const;
  void ShowView(UI_QELLumoRoot& root);

  qelcore::utility::ImmutableString mSectionId;
  boost::intrusive_ptr<UI_LumoSubViewContainer> mContainer;
  ScopedView mRoot;
};

}  // namespace qelvesklumo::uiplayground
