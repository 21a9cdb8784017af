#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/view/UI_Lumo.h>

#include <string_view>

namespace qelvesklumo {

// The resource types of layouts and of property models.
inline constexpr std::u16string_view kLumoResourceType = u"lumo";
inline constexpr std::u16string_view kVeskResourceType = u"vsk";

// A panel for a host's own windows. It is the host of a view that it loads from resources, keeps
// that view laid out to its own size, and releases it when it is destroyed.
class QELVESKLUMO_API UI_LumoSubViewContainer : public qelui::ui::UI_SubView, public UI_Lumo {
 public:
  UI_LumoSubViewContainer();
  ~UI_LumoSubViewContainer() override;

  // Shows the layout called `layoutName`, with the property model of that name if there is one, in
  // place of the present view. Throws what parsing throws, and the core error unless the layout's
  // top widget is a sub-view; the panel is then empty.
  void ParseScript(const qelui::utility::ResourceManager* resources,
                   const qelcore::UTF16String& layoutName);

  // Lays the view out at the size of `area`.
  void Layout(const qelui::RectF32& area);

  // The size that the panel needs. Loading a view raises it to that view's natural size.
  float GetMinWidth() const { return mMinWidth; }
  float GetMinHeight() const { return mMinHeight; }
  void SetMinWidth(float width) { mMinWidth = width; }
  void SetMinHeight(float height) { mMinHeight = height; }

 protected:
  // Builds a view under the present identifier, makes its container a child and initializes it. The
  // handle is null if that has come to nothing.
  ViewHandle CreateSubView(const qelui::utility::ResourceManager* resourceManagerP,
                           const qelcore::UTF16String& layoutName);

  // Prepares a new view for this panel: takes away its outline and raises the minimum size.
  virtual void InitializeSubView(UI_QELLumoRoot* root);

  void UI_SizeChanged(const qelui::RectF32& area) override;
  void UI_NodeChanged(qelui::ui::NodeChange change) override;

  // The view that follows the panel's size, and its container, which stays a child even if the
  // view is released behind the panel's back. Null if there is none.
  void SetActiveView(const ViewHandle& view);
  const qelui::ui::UI_NodeSharedPtr& GetActiveContainer() const { return mActiveContainer; }

 private:
  void Discard(const ViewHandle& view, const qelui::ui::UI_NodeSharedPtr& container);

  ViewHandle mActiveView;
  qelui::ui::UI_NodeSharedPtr mActiveContainer;
  float mMinWidth = 0;
  float mMinHeight = 0;
};

}  // namespace qelvesklumo
