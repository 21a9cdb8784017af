#pragma once

// One page of the playground. A module makes its sections for SectionRegistry; the playground
// holds them by reference count, and each lives while the playground or its host does. A section
// owns its panel, the toolkit's node that shows it, and hands the panel's widget to the host. UI
// thread only. PopulateView may throw; the section then shows what it could make.

#include <qelcore/string/Strings.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/NodeHandle.h>

namespace qelui::ui {
class UI_SubView;
}

namespace qelui::utility {
class ResourceManager;
}

namespace qelui::uiplayground {

// A panel that shows some controls when the playground asks it to.
class QELVESKLUMO_API SectionBase : public qelcore::utility::RefCountedObject {
 public:
  ~SectionBase() override;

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

  // The panel, with GetPlatformView giving its widget, and its area at (0, 0), which
  // PopulateView sets. The panel lives at least as long as the section.
  const ui::UI_NodeSharedPtr& GetPanel() const { return mPanel; }
  RectF32 GetPanelArea() const;

  // The panel as the toolkit's container, for the library's own sections.
  ui::UI_SubView& GetPanelView() const;

 protected:
  SectionBase();

  void SetSectionName(qelcore::UTF16String name) { mSectionName = std::move(name); }
  void SetSectionKind(qelcore::UTF16String kind) { mSectionKind = std::move(kind); }

 private:
  qelcore::UTF16String mSectionName;
  qelcore::UTF16String mSectionKind;
  ui::UI_NodeSharedPtr mPanel;
};

using SectionBaseSharedPtr = boost::intrusive_ptr<SectionBase>;

}  // namespace qelui::uiplayground
