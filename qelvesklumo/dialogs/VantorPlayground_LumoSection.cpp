/*
 * Fills a playground section with a view parsed from the layout resource that bears the section's
 * identifier. PopulateView discards the old content, puts a new container into the panel and
 * parses into it, and ShowView then runs the result as a dialog or fits it into the panel. The
 * container and the scoped root are replaced together, so both belong to the latest call.
 */
#include <qelvesklumo/dialogs/VantorPlayground_LumoSection.h>

#include <qelui/ui/UI_Dialog.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/dialogs/BundleResources.h>
#include <qelvesklumo/view/UI_LumoSubViewContainer.h>

#include <sstream>

namespace qelvesklumo::uiplayground {

const qelui::utility::ResourceManager* GetBundleResourceManager() { return &GetBundleResources(); }

VantorPlayground_LumoSection::VantorPlayground_LumoSection(
    qelcore::utility::ImmutableString sectionId)
    : mSectionId(std::move(sectionId)) {
  SetSectionName(mSectionId.ToString());
  SetSectionKind(u"lumo layout");
}

VantorPlayground_LumoSection::~VantorPlayground_LumoSection() { mRoot = ScopedView(); }

const qelui::utility::ResourceManager* VantorPlayground_LumoSection::GetLocalResourceManager()
    const {
  return GetBundleResourceManager();
}

qelui::ui::UI_NodeSharedPtr VantorPlayground_LumoSection::GetUINodePtr(
    const std::string& id) const {
  return mContainer ? mContainer->GetUINodePtr(id, true) : nullptr;
}

std::string VantorPlayground_LumoSection::ReadLayout(
    const qelui::utility::ResourceManager* resources) const {
  std::vector<std::uint8_t> bytes;
  if (resources) bytes = resources->ReadResource(mSectionId.ToString(), kLumoResourceType);
  // The script ends at its first zero byte, if it has one.
  bytes.push_back(0);
  // The added zero also gives an empty resource, or a missing manager, a valid empty string.
  return reinterpret_cast<const char*>(bytes.data());
}

void VantorPlayground_LumoSection::PopulateView() {
  qelui::ui::UI_SubView& panel = GetPanelView();
  panel.DeleteChildren();
  mContainer.reset(new UI_LumoSubViewContainer);
  panel.ChildPushBack(mContainer);
  mRoot = ScopedView();

  const qelui::utility::ResourceManager* resources = GetLocalResourceManager();
  std::istringstream layout(ReadLayout(resources));
  mContainer->SetResourceManager(resources);
  mContainer->SetUseVantorPolicy(true);
  // The manager and the policy are set by now, so MakePropertyModel receives a container that is
  // ready to parse.
  UI_QELLumoRoot* root =
      mContainer->ParseLumoScript(layout, MakePropertyModel(*mContainer), nullptr);
  if (!root) {
    mContainer->ReleaseLumoResources();
    return;
  }
  mRoot = ScopedView(ViewHandle(root));
  ShowView(*root);
}

void VantorPlayground_LumoSection::ShowView(UI_QELLumoRoot& root) {
  // A copy, because Show may run a modal loop in which mRoot is assigned anew; this handle still
  // means the view being shown.
  const ViewHandle view = *mRoot;
  root.Show();
  // A dialog has run by now, and may have released its view on closing.
  UI_QELLumoRoot* shown = view.GetRoot();
  if (!shown || shown->GetParentDialog()) return;

  const qelui::ui::UI_NodeSharedPtr container = shown->GetRootContainer();
  mContainer->ChildPushBack(container);
  // The container takes the size of the layout's root, and the panel then takes the container's
  // size but keeps its own position: a panel at 10, 20 with a container of 300 by 200 ends as 10,
  // 20, 300, 200.
  mContainer->UI_SetLocalRectF(container->UI_GetLocalRectF(false));
  mContainer->UI_Show(true);
  const qelui::RectF32 size = mContainer->UI_GetLocalRectF(false);
  qelui::ui::UI_SubView& panel = GetPanelView();
  const qelui::RectF32 frame = panel.UI_GetLocalRectF(true);
  panel.UI_SetLocalRectF({frame.x, frame.y, size.width, size.height});
}

}  // namespace qelvesklumo::uiplayground
