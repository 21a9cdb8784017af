#include <qelvesklumo/adaptors/containers/UI_LumoTabViewAdapter.h>

#include <qelui/controls/UI_TabContainer.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr int kMargin = 2;

constexpr auto kValue = shared::kValue.WithMeaning("What the cell must hold, by type and value.");

constexpr ParameterInfo kParameters[] = {kValue};

// A page takes no keyboard focus, whatever the script says, and shows the cell under "bind".
constexpr WidgetDeclaration kDeclaration = DeclareContainer(
    kParameters, {CommonStep::kLayoutRules, CommonStep::kScale}, WidgetBinding::kViewOnly);

void RunAtOnce(const std::function<void()>& task) { task(); }

UI_TabContainerBase* GetTabContainer(const UI_LumoViewHolder& view, const WidgetNode& widget) {
  return dynamic_cast<UI_TabContainerBase*>(view.GetControl(widget.mIdentifier).get());
}

// A page is hidden before the layout closes its gap, and shown after that has made room for it.
UI_LumoTabViewAdapter::Executor MakeQueueingExecutor(UI_LumoViewHolder& view,
                                                     tamrel::lumo_t::iterator position,
                                                     bool visible) {
  return [&view, position, visible](std::function<void()> task) {
    tamrel::visible_change_queue_t& queue = view.GetVisibleChangeQueue();
    (visible ? queue.after_layout_m : queue.before_layout_m).insert(std::move(task));
    view.GetLumoEngine().set_visible(position, visible);
  };
}

}  // namespace

UI_LumoTabViewAdapter::UI_LumoTabViewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mValue(kValue(request.arguments)),
      mIsLegacy(request.widget == "tab_view_legacy"_name),
      mTabView(mIsLegacy ? AddLegacyPage(request.parent) : FindItemPage(request.parent)),
      mInTabContainer(mTabView != nullptr),
      mShowProc(RunAtOnce),
      mHideProc(RunAtOnce) {
  if (mInTabContainer) {
    TakeControl(*mTabView);
    request.View().InsertControl(GetIdentifierView(), mTabView);
  } else {
    mTabView = new UI_LumoTabView({});
    mTabView->SetWantsKeyboardFocus(false);
    Install(request, *mTabView);
  }
}

UI_TabViewSharedPtr UI_LumoTabViewAdapter::AddLegacyPage(const WidgetNode& parent) const {
  for (const WidgetNode* ancestor = &parent; ancestor; ancestor = ancestor->mParent.get()) {
    UI_TabContainerBase* container = GetTabContainer(GetViewHolder(), *ancestor);
    if (!container) continue;

    UI_TabViewSharedPtr page = new UI_TabView;
    page->SetName(mName);
    page->UI_SetNodeID(qelcore::string::UTF16to8(GetIdentifierView()));
    page->UI_SetLayoutsChildren(mLayoutChildren);
    container->AddPage(page);
    return page;
  }
  return nullptr;
}

UI_TabViewSharedPtr UI_LumoTabViewAdapter::FindItemPage(const WidgetNode& parent) const {
  const UI_TabContainerBase* container = GetTabContainer(GetViewHolder(), parent);
  if (!container) return nullptr;

  for (const UI_TabViewSharedPtr& page : container->GetPages()) {
    const auto* item = dynamic_cast<const UI_LumoTabView*>(page.get());
    if (item && item->GetValue() == mValue) return page;
  }
  return nullptr;
}

void UI_LumoTabViewAdapter::SetExecutors(Executor show, Executor hide) {
  mShowProc = std::move(show);
  mHideProc = std::move(hide);
}

tamrel::layout_attributes_t UI_LumoTabViewAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = ContainerAttributes(tamrel::place_column, kMargin);
  for (tamrel::layout_attributes_t::slice_t& slice : attributes.slice_m) {
    slice.alignment_m = tamrel::align_fill;
    slice.guide_mask_m = GetUseVantorPolicy();
  }
  ApplyThemeToLayoutAttributes(*this, "panel"_name, attributes);
  if (IsLegacyTabView()) attributes.vertical().margin_m.first = 0;
  return attributes;
}

void UI_LumoTabViewAdapter::measure(tamrel::extents_t& extents) const {
  extents.width() = mRequestedWidth;
  extents.height() = mRequestedHeight;
}

void UI_LumoTabViewAdapter::display(const any_regular_t& value) {
  if (mInTabContainer) return;

  const bool matches = mMatches = value == mValue;
  (matches ? mShowProc : mHideProc)(GetTies().Guard([this, matches] {
    if (matches == mMatches) mTabView->UI_Show(matches);
  }));
  if (!matches) mTabView->UI_PassKeyboardFocusOn();
}

const WidgetDeclaration& UI_LumoTabViewAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_PanelAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoTabViewAdapter>(declared);
  WidgetNode node = AddContainer(declared, adapter);
  BindViewCell(adapter, declared, shared::kBind);
  return node;
}

WidgetNode QEL_OptionalAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoTabViewAdapter>(declared);
  WidgetNode node = AddContainer(declared, adapter);
  adapter.SetExecutors(
      MakeQueueingExecutor(request.View(), node.mLayoutPosition, /*visible=*/true),
      MakeQueueingExecutor(request.View(), node.mLayoutPosition, /*visible=*/false));
  BindViewCell(adapter, declared, shared::kBind);
  return node;
}

}  // namespace qelvesklumo
