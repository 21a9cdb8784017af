#include <qelvesklumo/adaptors/containers/UI_LumoTabContainerAdapter.h>

#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabViewAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::skins::IsRunningV7OrBeyond;

constexpr int kMargin = 10;
constexpr int kVantorBottomMargin = 24;

// The tabs are fixed when the group is made: a cell of them is not read.
constexpr Parameter<array_t> kItems{
    shared::kItems.mName, kNoDefault,
    "One tab for each, with its `name` and its `value`. Both are required."};
constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
    kNoDefault,
    "An outline around the pages. By default the toolkit's: none with skins of "
    "generation 7, one before.");
constexpr PixelParameter<float> kControlWidth{
    "controlWidth"_name, UI_VerticalTabContainer::kDefaultSelectionControlWidth,
    "The width of the list of a `tab_group_vertical`."};

constexpr ParameterInfo kTabGroupParameters[] = {kItems, kShowBorder};
constexpr ParameterInfo kVerticalTabGroupParameters[] = {kItems, kShowBorder, kControlWidth};

// The tabs take no keyboard focus or look of the script's.
constexpr CommonSteps kTabSteps{CommonStep::kTooltip, CommonStep::kLayoutRules, CommonStep::kScale};
constexpr WidgetDeclaration DeclareTabGroup(ParameterList parameters) {
  WidgetDeclaration declaration = DeclareContainer(parameters, kTabSteps, WidgetBinding::kFull);
  declaration.mItems = ItemSource::kItems;
  declaration.mControlMember = "mTabContainer";
  return declaration;
}
constexpr WidgetDeclaration kTabGroup = DeclareTabGroup(kTabGroupParameters);
constexpr WidgetDeclaration kVerticalTabGroup = DeclareTabGroup(kVerticalTabGroupParameters);

boost::intrusive_ptr<UI_TabContainerBase> MakeTabContainer(const DeclaredRequest& request) {
  if (request.widget == "tab_group_vertical"_name) {
    const boost::intrusive_ptr list = new UI_VerticalTabContainer;
    list->SetSelectionControlWidth(kControlWidth(request.arguments));
    return list;
  }
  const boost::intrusive_ptr row = new UI_TabContainer;
  row->SetFlatTabs(IsRunningV7OrBeyond());
  return row;
}

}  // namespace

UI_LumoTabContainerAdapter::UI_LumoTabContainerAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request), mTabContainer(Adopt<UI_TabContainerBase>(request)) {
  if (!mTabContainer) mTabContainer = MakeTabContainer(request);
  if (const auto draw = kShowBorder.Find(request.arguments)) mTabContainer->SetDrawBorders(*draw);
  if (const auto items = kItems.Find(request.arguments)) {
    std::vector<UI_TabViewSharedPtr> pages;
    for (const any_regular_t& item : *items) {
      pages.push_back(MakeItemPage(item.cast<dictionary_t>()));
    }
    mTabContainer->AddPages(std::move(pages));
  }

  Listen(*mTabContainer, &UI_LumoTabContainerAdapter::HandleTabChanged);
  Install(request, *mTabContainer);
  if (!IsRunningV7OrBeyond()) mTabContainer->UI_SetNodeID("TabContainer");
}

UI_TabViewSharedPtr UI_LumoTabContainerAdapter::MakeItemPage(const dictionary_t& item) {
  const string_t& name = tamrel::dictionary_get(item, "name"_name).cast<string_t>();
  mItemValues.push_back(tamrel::dictionary_get(item, "value"_name));

  const boost::intrusive_ptr page = new UI_LumoTabViewAdapter::UI_LumoTabView(mItemValues.back());
  page->SetName(Localized(name.view()));
  return page;
}

bool UI_LumoTabContainerAdapter::IsVertical() const {
  return dynamic_cast<const UI_VerticalTabContainer*>(mTabContainer.get()) != nullptr;
}

tamrel::layout_attributes_t UI_LumoTabContainerAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = ContainerAttributes(tamrel::place_overlay, kMargin);
  attributes.set_spacing(0);
  ApplyThemeToLayoutAttributes(*this, "tab_group"_name, attributes);
  if (!GetUseVantorPolicy()) return attributes;

  if (IsVertical()) {
    attributes.vertical().margin_m.first = 0;
  } else {
    attributes.horizontal().margin_m.second = 0;
    attributes.vertical().margin_m.second = kVantorBottomMargin;
  }
  return attributes;
}

void UI_LumoTabContainerAdapter::measure(tamrel::extents_t& extents) const {
  const qelui::RectF32 frame = mTabContainer->UI_GetLocalRectF(/*inParent=*/false);
  const qelui::PointF32 tabs = mTabContainer->UI_GetPreferredSize(GetDrawSupplier());
  SetLengths(extents, {std::max(frame.width, tabs.x), std::max(frame.height, tabs.y)});

  const UI_TabContainerBase::Borders borders = mTabContainer->GetBorders();
  extents.horizontal().border_m = borders.horizontal;
  extents.vertical().border_m = borders.vertical;
}

void UI_LumoTabContainerAdapter::Show(const any_regular_t& value) {
  const auto item = std::ranges::find(mItemValues, value);
  if (item == mItemValues.end()) return;
  mTabContainer->SelectPage(static_cast<std::size_t>(item - mItemValues.begin()));
}

// The pages of "tab_view_legacy" children have no item, and stand for the empty value.
void UI_LumoTabContainerAdapter::HandleTabChanged() {
  const std::size_t index = mTabContainer->GetSelectedIndex().value_or(mItemValues.size());
  Send(index < mItemValues.size() ? mItemValues[index] : any_regular_t());
}

const WidgetDeclaration& UI_LumoTabContainerAdapter::Declaration() { return kTabGroup; }
const WidgetDeclaration& UI_LumoTabContainerAdapter::VerticalDeclaration() {
  return kVerticalTabGroup;
}

WidgetNode QEL_TabGroupAdapterFactory(const WidgetRequest& request) {
  const bool vertical = request.widget == "tab_group_vertical"_name;
  const DeclaredRequest declared(request, vertical ? kVerticalTabGroup : kTabGroup);
  auto& adapter = CreateAdapter<UI_LumoTabContainerAdapter>(declared);
  WidgetNode node = AddContainer(declared, adapter);
  BindWidgetCells(adapter, declared);
  return node;
}

}  // namespace qelvesklumo
