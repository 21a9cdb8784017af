#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/ui/UI_SubView.h>

namespace qelui::utility {
class ResourceManager;
}

namespace qelui::uiplayground {

// One page of the playground: a panel that shows some controls when the playground asks it to.
// Reference counted, as every node; UI thread only.
class QELVESKLUMO_API SectionBase : public ui::UI_SubView {
 public:
  // What the playground lists the section as, and the kind of page it is.
  const qelcore::UTF16String& GetSectionName() const { return mSectionName; }
  const qelcore::UTF16String& GetSectionKind() const { return mSectionKind; }

  // Fills the panel, in place of what it held, and gives it its size. May throw; the panel then
  // holds what it could make.
  virtual void PopulateView() = 0;

  // Whether populating takes long enough that the playground should do it only on demand.
  virtual bool UsesSlowControls() const { return false; }

  // Where the section's scripts and pictures come from: the toolkit's resources, unless the section
  // has its own. Not owned.
  virtual const utility::ResourceManager* GetLocalResourceManager() const;

 protected:
  SectionBase() = default;

  void SetSectionName(qelcore::UTF16String name) { mSectionName = std::move(name); }
  void SetSectionKind(qelcore::UTF16String kind) { mSectionKind = std::move(kind); }

 private:
  qelcore::UTF16String mSectionName;
  qelcore::UTF16String mSectionKind;
};

using SectionBaseSharedPtr = boost::intrusive_ptr<SectionBase>;

}  // namespace qelui::uiplayground
