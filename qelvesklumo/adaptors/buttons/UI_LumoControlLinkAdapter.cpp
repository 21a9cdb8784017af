#include <qelvesklumo/adaptors/buttons/UI_LumoControlLinkAdapter.h>

#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

using qelui::controls::ButtonValue;

constexpr qelui::PointF32 kLinkSize{25, 20};

constexpr Parameter<any_regular_t> kValueOn{"value_on"_name, kNoDefault,
                                            "What the cell holds while linked."};
constexpr Parameter<any_regular_t> kValueOff{"value_off"_name, kNoDefault, "And while not."};
constexpr Parameter<int> kCount{"count"_name, 0, "How many rows it joins, from 2 to 10000."};

constexpr ParameterInfo kParameters[] = {kValueOn, kValueOff, kCount};

}  // namespace

UI_LumoControlLinkAdapter::UI_LumoControlLinkAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(kValueOn(request.params)),
      mValueOff(kValueOff(request.params)),
      mLinkCount(std::min(kCount(request.params), kMaxLinkCount)),
      mControlLink(AdoptOrCreate<controls::UI_ControlLink>(request)) {
  const bool interactive = request.params.contains("bind"_name);
  mControlLink->UI_SetLocalRectF({0, 0, kLinkSize.x, kLinkSize.y});
  // The control starts linked, so even an empty cell must reach it.
  Forget();
  TakeControl(*mControlLink);
  mControlLink->StoreToolTip();
  mControlLink->SetLinkFlag(interactive);
  if (interactive) {
    Listen(*mControlLink, &UI_LumoControlLinkAdapter::ChangeNotifier);
  } else {
    // What only shows a state is no stop for the Tab key.
    mControlLink->SetWantsKeyboardFocus(false);
  }
  AddToView(request, *mControlLink, GetIdentifier());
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

void UI_LumoControlLinkAdapter::Show(const any_regular_t& value) {
  mControlLink->SetValue(value == mValueOn ? ButtonValue::kOn : ButtonValue::kOff);
}

void UI_LumoControlLinkAdapter::ChangeNotifier() {
  if (!SetsCell()) return;
  Send(mControlLink->GetValue() == ButtonValue::kOn ? mValueOn : mValueOff);
}

ParameterList QEL_ControllinkParameters() { return kParameters; }

WidgetNode QEL_ControllinkAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoControlLinkAdapter>(request);
  WidgetNode node = AddLeaf(request, adapter);
  BindHeaderWidgetCells(adapter, request);
  return node;
}

}  // namespace qelvesklumo
