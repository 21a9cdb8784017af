/*
 * Several views live as children of one panel, and switching between them hides one container and
 * shows another instead of building anything again. InsertSubView builds a view through the base
 * class and files it, hidden, under its layout's name. ActivateSubView hands a filed view to the
 * base, which from then on resizes that one alone. So a layout has to be inserted before it can be
 * activated.
 */
#include <qelvesklumo/view/UI_LumoMultiSubViewContainer.h>

#include <qelcore/debug/Assert.h>

#include <utility>

namespace qelvesklumo {
namespace {

void ShowIfAny(const qelui::ui::UI_NodeSharedPtr& container, bool show) {
  if (container) container->UI_Show(show);
}

}  // namespace

UI_LumoMultiSubViewContainer::UI_LumoMultiSubViewContainer() { UI_SetNodeID("lumoMultiSubView"); }

void UI_LumoMultiSubViewContainer::InsertSubView(const qelui::utility::ResourceManager* resources,
                                                 const qelcore::UTF16String& layoutName) {
  if (mLumoViews.contains(layoutName)) {
    qelcore::debug::DoSimpleAssert("mLumoViews.find(layoutName) == mLumoViews.end()");
    return;
  }

  const auto self = UI_Retain();
  // CreateSubView builds under the present identifier, so that has to be the layout's name first.
  SetIdentifier(layoutName);
  ScopedView newView(CreateSubView(resources, layoutName));
  if (!newView->GetRoot()) qelcore::debug::DoSimpleAssert("newView");
  if (!newView->GetRoot()) return;

  ShowIfAny(newView->GetRootContainer(), false);
  mLumoViews.emplace(layoutName, std::move(newView));
}

void UI_LumoMultiSubViewContainer::ActivateSubView(const qelcore::UTF16String& layoutName) {
  ShowIfAny(GetActiveContainer(), false);

  const UI_QELLumoRoot* activeView = GetSubView(layoutName);
  QEL_ASSERT_MESSAGE(activeView, "The container has no view of that layout.");
  SetActiveView(ViewHandle(activeView));
  SetIdentifier(layoutName);
  ShowIfAny(GetActiveContainer(), true);
}

UI_QELLumoRoot* UI_LumoMultiSubViewContainer::GetSubView(
    const qelcore::UTF16String& layoutName) const {
  const auto entry = mLumoViews.find(layoutName);
  return entry == mLumoViews.end() ? nullptr : entry->second->GetRoot();
}

}  // namespace qelvesklumo
