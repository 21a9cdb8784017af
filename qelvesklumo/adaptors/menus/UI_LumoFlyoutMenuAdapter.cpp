#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_FlyoutMenu.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

namespace qelvesklumo {

// "flyout_menu": a small picture button that opens a menu of items, each of which runs an action
// or sets a cell (see UI_FlyoutMenu). The items and the disabled values are given, or follow a
// cell. The widget has a fixed size, binds no cell of its own and has no identifier in the view.
class UI_LumoFlyoutMenuAdapter final : public UI_LumoNodeAdapterBase {
 public:
  // Throws std::logic_error if "items" names a cell that the property model lacks. Items or
  // disabled items of another type are reported at the widget's place in its script.
  explicit UI_LumoFlyoutMenuAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents) const;

 private:
  void FollowItems(const DeclaredRequest& request);
  void FollowDisabledItems(const DeclaredRequest& request);

  boost::intrusive_ptr<controls::UI_FlyoutMenu> mFlyoutMenu;
  qelui::PointF32 mSize;
};

namespace {

constexpr qelui::PointF32 kGlyphSize{17, 11};

// Of any type: one that is neither an array nor a cell is reported, and the menu goes without.
constexpr Parameter<any_regular_t> kItems{
    shared::kItems.mName, kNoDefault,
    "The items, described below. A name is a cell of the property model that holds them, which "
    "the menu follows. Any other value is reported, with its place in the script, and leaves the "
    "menu empty.",
    ParameterType::kAny};
constexpr Parameter<any_regular_t> kDisabledItems{
    "disabled_items"_name, kNoDefault,
    "Values whose items cannot be chosen, or a cell that holds them: an output of the property "
    "model, or else an interface cell of the layout. Any other value is reported and ignored.",
    ParameterType::kAny};

constexpr ParameterInfo kParameters[] = {kItems, kDisabledItems};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kTooltip, "It has no identifier in the view, by which the test would find it."},
    {WidgetCheck::kHover, "It has no identifier in the view, by which the test would find it."},
};

// Neither focus, font nor scale: the button keeps its own size and is not looked up.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules},
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
    .mBinding = WidgetBinding::kNone,
    .mWaivers = kWaivers,
    .mControlMember = "mFlyoutMenu",
};

}  // namespace

UI_LumoFlyoutMenuAdapter::UI_LumoFlyoutMenuAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mFlyoutMenu(AdoptOrCreate<controls::UI_FlyoutMenu>(request)) {
  const WidgetSheets sheets = GetWidgetSheets(request.token);
  mFlyoutMenu->SetActionHandler(request.token.mActionHandler);
  mFlyoutMenu->SetVeskSheet(sheets.propertyModel);
  mFlyoutMenu->SetLumoSheet(sheets.layout);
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

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoFlyoutMenuAdapter>() {
  return kDeclaration;
}

void UI_LumoFlyoutMenuAdapter::FollowItems(const DeclaredRequest& request) {
  if (!kItems.Find(request.arguments)) {
    AssertAtWidget(request, "items", "UI_LumoFlyoutMenuAdapter: No item set");
    AssertAtWidget(request, "items", "UI_LumoFlyoutMenuAdapter: Bad item set type");
    return;
  }
  qelvesklumo::FollowItems(
      GetTies(), request, [menu = mFlyoutMenu.get()](const array_t& now) { menu->SetItems(now); },
      "UI_LumoFlyoutMenuAdapter: Bad item set type");
}

void UI_LumoFlyoutMenuAdapter::FollowDisabledItems(const DeclaredRequest& request) {
  FollowEntries(GetTies(), request, kDisabledItems.mName,
                [menu = mFlyoutMenu.get()](const array_t& now) { menu->SetDisabledItems(now); },
                "UI_LumoFlyoutMenuAdapter: Bad disabled item set type",
                {.rule = CellSheet::kPropertyModelFirst, .mayBeMissing = true});
}

// Its own size: no spacing, baselines or guides.
void UI_LumoFlyoutMenuAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mSize);
}

template struct DeclaredWidget<UI_LumoFlyoutMenuAdapter>;

}  // namespace qelvesklumo
