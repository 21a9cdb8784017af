#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {
namespace {

constexpr Parameter<int> kConsumeHorizontal{"consume_horizontal"_name, 0,
                                            "How many label guides it has."};
constexpr Parameter<int> kConsumeVertical{"consume_vertical"_name, 0, "How many baselines."};

constexpr ParameterInfo kGuideConsumerParameters[] = {kConsumeHorizontal, kConsumeVertical};

tamrel::guide_set_t GuidesAtEdge(int count) {
  if (count < 0) throw std::length_error("guide_consumer: a count of guides is negative.");
  return tamrel::guide_set_t(static_cast<std::size_t>(std::min(count, tamrel::max_sample_count)));
}

}  // namespace

UI_LumoLayoutOnlyAdapter::UI_LumoLayoutOnlyAdapter(const WidgetRequest& request,
                                                   tamrel::layout_placement_t placement)
    : UI_LumoNodeAdapterBase(request), mWidget(request.widget), mPlacement(placement) {}

tamrel::layout_attributes_t UI_LumoLayoutOnlyAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = ContainerAttributes(mPlacement);
  attributes.creates_container_m = false;
  attributes.vertical().guide_mask_m = mPlacement == tamrel::place_column;
  ApplyThemeToLayoutAttributes(*this, mWidget, attributes);
  return attributes;
}

UI_LumoGuideConsumerAdapter::UI_LumoGuideConsumerAdapter(const WidgetRequest& request)
    : UI_LumoLayoutOnlyAdapter(request, tamrel::place_none),
      mHorizontalGuides(kConsumeHorizontal(request.params)),
      mVerticalGuides(kConsumeVertical(request.params)) {}

void UI_LumoGuideConsumerAdapter::measure(tamrel::extents_t& extents) const {
  extents.horizontal().guide_set_m = GuidesAtEdge(mHorizontalGuides);
  extents.vertical().guide_set_m = GuidesAtEdge(mVerticalGuides);
}

// A row, column or overlay takes only the common parameters and those of the layout.
ParameterList QEL_LayoutOnlyParameters() { return {}; }
ParameterList QEL_GuideConsumerParameters() { return kGuideConsumerParameters; }

WidgetNode QEL_RowAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoRowAdapter>(request);
}

WidgetNode QEL_ColumnAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoColumnAdapter>(request);
}

WidgetNode QEL_OverlayAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoOverlayAdapter>(request);
}

WidgetNode QEL_GuideConsumerAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoGuideConsumerAdapter>(request);
}

}  // namespace qelvesklumo
