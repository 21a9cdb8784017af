#include <qelvesklumo/adaptors/buttons/UI_LumoControlLinkAdapter.h>

#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

constexpr qelui::PointF32 kLinkSize{25, 20};

using OnOff = UI_LumoOnOffButtonAdapter;
constexpr Parameter<int> kCount{
    "count"_name, 0,
    "How many rows it joins. From 2 it has a guide for each, which lines up with the baselines of "
    "the rows beside it; more than 10,000 count as 10,000."};

// A cell name binds as "bind" does for any widget; given at all, of whatever kind, it lets a click
// change the link.
constexpr Parameter<any_regular_t> kBind{
    shared::kBind.mName, kNoDefault,
    "The cell that it shows and that a click sets. Given at all, of any kind, it lets a click "
    "change "
    "the link, and shows the bracket and its tooltip at all times.",
    ParameterType::kAny};

constexpr ParameterInfo kParameters[] = {OnOff::kLinkedValue, OnOff::kUnlinkedValue, kCount, kBind};

// It stands beside the rows that it joins, as their part: it makes no label, takes no look of its
// own, reads neither "wants_focus" nor "set_default_focus", and keeps its own place in the layout.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kScale},
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mControlLink",
};

}  // namespace

UI_LumoControlLinkAdapter::UI_LumoControlLinkAdapter(const DeclaredRequest& request)
    : UI_LumoOnOffButtonAdapter(request, kLinkedValue(request.arguments),
                                kUnlinkedValue(request.arguments)),
      mLinkCount(std::min(kCount(request.arguments), kMaxLinkCount)),
      mControlLink(AdoptOrCreate<controls::UI_ControlLink>(request)) {
  const bool interactive = request.arguments.Contains(kBind.mName);
  mControlLink->UI_SetLocalRectF({0, 0, kLinkSize.x, kLinkSize.y});
  // The control starts linked, so even an empty cell must reach it.
  Forget();
  TakeControl(*mControlLink);
  mControlLink->StoreToolTip();
  mControlLink->SetLinkFlag(interactive);
  FollowCell(*mControlLink, interactive);
  if (!interactive) {
    // What only shows a state is no stop for the Tab key.
    mControlLink->SetWantsKeyboardFocus(false);
  }
  AddToView(request, *mControlLink, GetIdentifierView());
}

void UI_LumoControlLinkAdapter::measure(tamrel::extents_t& extents) {
  extents.horizontal().length_m = static_cast<int>(kLinkSize.x);
  extents.vertical().length_m = static_cast<int>(kLinkSize.y);
  if (mLinkCount < 2) return;
  auto& guides = extents.vertical().guide_set_m;
  guides.push_back(1);
  guides.insert(guides.end(), mLinkCount - 1, extents.vertical().length_m);
}

void UI_LumoControlLinkAdapter::place(const tamrel::place_data_t& place) {
  qelui::RectF32 frame = PlaceLabel(place);
  const auto& guides = place.vertical().guide_set_m;
  if (!guides.empty()) {
    const auto largest = std::max_element(guides.begin(), guides.end());
    mControlLink->SetLinkPositions({guides.begin(), std::next(largest)});
    frame.height = static_cast<float>(*largest);
  }
  mControlLink->UI_SetLocalRectF(frame);
}

const WidgetDeclaration& UI_LumoControlLinkAdapter::Declaration() { return kDeclaration; }

// With "bind_view", it only shows that cell; else it binds as any widget.
WidgetNode QEL_ControllinkAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoControlLinkAdapter>(declared);
  WidgetNode node = AddLeaf(declared, adapter);
  BindHeaderWidgetCells(adapter, declared);
  return node;
}

}  // namespace qelvesklumo
