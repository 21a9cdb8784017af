#include <qelvesklumo/adaptors/menus/UI_LumoFlyoutMenuAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

constexpr qelui::PointF32 kGlyphSize{17, 11};

constexpr Parameter<any_regular_t> kItems{
    "items"_name, kNoDefault,
    "The item dictionaries, or a cell of the property model that holds them.",
    ParameterType::kArray};
constexpr Parameter<any_regular_t> kDisabledItems{
    "disabled_items"_name, kNoDefault,
    "The values whose items cannot be chosen, or a cell of them.", ParameterType::kArray};

constexpr ParameterInfo kParameters[] = {kItems, kDisabledItems};

}  // namespace

UI_LumoFlyoutMenuAdapter::UI_LumoFlyoutMenuAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mFlyoutMenu(AdoptOrCreate<controls::UI_FlyoutMenu>(request)) {
  const FactoryToken& token = request.token;
  mFlyoutMenu->SetActionHandler(token.mActionHandler);
  mFlyoutMenu->SetVeskSheet(token.mVeskSheet);
  mFlyoutMenu->SetLumoSheet(token.mLayoutSheet);
  mFlyoutMenu->SetRootBehavior(&request.View().GetRootBehavior(), request.View().GetHandle());

  if (mHasImage) {
    SupplyImages(*mFlyoutMenu);
    mSize = qelcore::geom::ToFloat(mFlyoutMenu->GetImageRect().Size());
  } else {
    mSize = kGlyphSize;
  }
  FollowItems(request);
  FollowDisabledItems(request);

  TakeControl(*mFlyoutMenu);
  mFlyoutMenu->UI_Show(true);
  GetViewHolder().AddToParent(request.parent, mFlyoutMenu.get());
}

void UI_LumoFlyoutMenuAdapter::FollowItems(const WidgetRequest& request) {
  const any_regular_t* items = find_value(request.params, kItems.mName);
  QEL_ASSERT_MESSAGE(items, "UI_LumoFlyoutMenuAdapter: No item set");
  if (const auto* literal = items ? items->get_if<array_t>() : nullptr) {
    mFlyoutMenu->SetItems(*literal);
  } else if (const auto* cell = items ? items->get_if<name_t>() : nullptr) {
    FollowCell<array_t>(GetTies(), request, CellSheet::kPropertyModel, *cell,
                        [menu = mFlyoutMenu.get()](const array_t& now) { menu->SetItems(now); });
  } else {
    QEL_ASSERT_MESSAGE(false, "UI_LumoFlyoutMenuAdapter: Bad item set type");
  }
}

void UI_LumoFlyoutMenuAdapter::FollowDisabledItems(const WidgetRequest& request) {
  const any_regular_t* values = find_value(request.params, kDisabledItems.mName);
  if (!values) return;
  if (const auto* literal = values->get_if<array_t>()) {
    mFlyoutMenu->SetDisabledItems(*literal);
  } else if (const auto* cell = values->get_if<name_t>()) {
    const auto& sheet = request.token.SheetFor(CellSheet::kPropertyModelFirst, *cell);
    if (!sheet->has_output(*cell)) return;
    FollowCell<array_t>(
        GetTies(), request, CellSheet::kPropertyModelFirst, *cell,
        [menu = mFlyoutMenu.get()](const array_t& now) { menu->SetDisabledItems(now); });
  } else {
    QEL_ASSERT_MESSAGE(false, "UI_LumoFlyoutMenuAdapter: Bad disabled item set type");
  }
}

void UI_LumoFlyoutMenuAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mSize);
}

ParameterList QEL_FlyoutMenuParameters() { return kParameters; }

WidgetNode QEL_FlyoutMenuAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoFlyoutMenuAdapter>(request);
}

}  // namespace qelvesklumo
