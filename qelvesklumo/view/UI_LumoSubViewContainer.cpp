/*
 * Loads a view from layout and property model resources and keeps it fitted to a panel.
 * ParseScript drops the old view, has CreateSubView parse the scripts and attach the new container
 * as a child, and then lays the view out and shows it. Later size changes reach the view through
 * Layout. The handle and the container are held separately, because the container must be taken
 * out of the children even when the view behind the handle is already gone.
 */
#include <qelvesklumo/view/UI_LumoSubViewContainer.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/utility/StrictCast.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>

namespace qelvesklumo {
namespace {

using qelcore::UTF16String;
using qelui::utility::ResourceManager;

std::istringstream OpenScript(const ResourceManager& resources, const UTF16String& name,
                              std::u16string_view type) {
  const auto bytes = resources.ReadResource(name, type);
  // The text ends at the first zero byte, or at the end of the resource if it has none.
  return std::istringstream(std::string(bytes.begin(), std::ranges::find(bytes, 0)));
}

// From the first whole pixel that the panel covers to the last pixel that its far edge touches.
std::int32_t PixelSpan(float origin, float length) {
  // An origin of 0.5 and a length of 10 give ceil(10.5) - floor(0.5) = 11 pixels, where the length
  // alone would give 10.
  return static_cast<std::int32_t>(std::ceil(origin + length) - std::floor(origin));
}

}  // namespace

UI_LumoSubViewContainer::UI_LumoSubViewContainer() : UI_Lumo(nullptr) {
  UI_SetNodeID("lumoSubView");
}

UI_LumoSubViewContainer::~UI_LumoSubViewContainer() { mActiveView.Release(); }

void UI_LumoSubViewContainer::ParseScript(const ResourceManager* resources,
                                          const UTF16String& layoutName) {
  const auto self = UI_Retain();
  // The members are emptied before anything is released, so code that runs during the release
  // finds no active view, and the panel stays empty if CreateSubView throws.
  Discard(std::exchange(mActiveView, {}), std::exchange(mActiveContainer, nullptr));
  SetActiveView(CreateSubView(resources, layoutName));
  if (!mActiveContainer) {
    qelcore::debug::DoSimpleAssert("m_lumoRoot");
  }

  Layout(UI_GetLocalRectF(false));
  // The root is fetched again, because the layout may have ended the view.
  if (UI_QELLumoRoot* root = mActiveView.GetRoot()) root->Show();
}

ViewHandle UI_LumoSubViewContainer::CreateSubView(const ResourceManager* resourceManagerP,
                                                  const UTF16String& layoutName) {
  QEL_ASSERT_MESSAGE(resourceManagerP, "There is no resource manager to read the layout.");
  if (!resourceManagerP) return {};

  auto layout = OpenScript(*resourceManagerP, layoutName, kLumoResourceType);
  SheetSharedPtr sheet;
  if (!layoutName.empty() && resourceManagerP->HasResource(layoutName, kVeskResourceType)) {
    auto model = OpenScript(*resourceManagerP, layoutName, kVeskResourceType);
    sheet = ParseVeskScript(model, nullptr, "property model description");
    sheet->update();
  }

  UI_QELLumoRoot* lumoRoot = ParseLumoScript(layout, sheet, nullptr);
  QEL_ASSERT_MESSAGE(lumoRoot, "The layout makes no view to show.");
  if (!lumoRoot) {
    ReleaseLumoResources();
    return {};
  }

  ViewHandle view(lumoRoot);
  const qelui::ui::UI_NodeSharedPtr container = view.GetRootContainer();
  try {
    // A dialog cannot be a child, and is for InitializeSubView to refuse.
    if (!lumoRoot->GetParentDialog()) ChildPushBack(container);
    InitializeSubView(view.GetRoot());
  } catch (...) {
    Discard(view, container);
    throw;
  }
  return view;
}

void UI_LumoSubViewContainer::InitializeSubView(UI_QELLumoRoot* root) {
  if (!root) return;
  // This cast is what refuses a top widget of another kind; CreateSubView then discards the view
  // and passes the error on.
  auto& panel = qelcore::utility::StrictCast<UI_LumoSubView>(root->GetRootContainer().get());
  panel.SetDrawOutline(false);
  panel.SetDrawBackground(false);

  const qelui::RectF32 area = panel.UI_GetLocalRectF(false);
  // The minimum only grows here: with 200 set, a view 150 wide leaves it at 200 and one 260 wide
  // raises it to 260.
  mMinWidth = std::max(mMinWidth, area.width);
  mMinHeight = std::max(mMinHeight, area.height);
}

void UI_LumoSubViewContainer::SetActiveView(const ViewHandle& view) {
  mActiveView = view;
  mActiveContainer = view.GetRootContainer();
}

void UI_LumoSubViewContainer::Discard(const ViewHandle& view,
                                      const qelui::ui::UI_NodeSharedPtr& container) {
  // The container leaves the panel before its view is released.
  if (container) ChildRemove(container);
  view.Release();
}

void UI_LumoSubViewContainer::Layout(const qelui::RectF32& area) {
  if (UI_QELLumoRoot* root = mActiveView.GetRoot()) {
    root->LUMOAdjust(tamrel::lumo_t::evaluate_relative, PixelSpan(area.x, area.width),
                     PixelSpan(area.y, area.height), /*full=*/false);
  }
}

void UI_LumoSubViewContainer::UI_SizeChanged(const qelui::RectF32& area) {
  UI_SubView::UI_SizeChanged(area);
  Layout(area);
}

void UI_LumoSubViewContainer::UI_NodeChanged(qelui::ui::NodeChange change) {
  if (change == qelui::ui::NodeChange::kAttached) SetDrawSupplier(UI_GetDrawSupplier());
  UI_SubView::UI_NodeChanged(change);
}

}  // namespace qelvesklumo
