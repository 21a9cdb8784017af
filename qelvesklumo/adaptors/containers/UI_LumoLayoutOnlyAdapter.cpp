#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {
namespace {

template <typename Adapter = UI_LumoLayoutOnlyAdapter>
WidgetNode MakeLayoutOnlyWidget(const WidgetRequest& request, name_t container,
                                tamrel::layout_placement_t placement) {
  auto& adapter = CreateAdapter<Adapter>(request);
  auto attributes = ContainerAttributes(placement);
  attributes.creates_container_m = false;
  attributes.vertical().guide_mask_m = placement == tamrel::place_column;
  ApplyThemeToLayoutAttributes(adapter, container, attributes);
  return add_widget_placeable(request, MakePlaceable(adapter), attributes, /*isContainer=*/true,
                              /*identifier=*/{});
}

tamrel::guide_set_t GuidesAtEdge(int count) {
  if (count < 0) throw std::length_error("guide_consumer: a count of guides is negative.");
  return tamrel::guide_set_t(static_cast<std::size_t>(std::min(count, tamrel::max_sample_count)));
}

}  // namespace

UI_LumoGuideConsumerAdapter::UI_LumoGuideConsumerAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mHorizontalGuides(value_or(request.params, "consume_horizontal"_name, 0)),
      mVerticalGuides(value_or(request.params, "consume_vertical"_name, 0)) {}

void UI_LumoGuideConsumerAdapter::measure(tamrel::extents_t& extents) const {
  extents.horizontal().guide_set_m = GuidesAtEdge(mHorizontalGuides);
  extents.vertical().guide_set_m = GuidesAtEdge(mVerticalGuides);
}

WidgetNode QEL_RowAdapterFactory(const WidgetRequest& request) {
  return MakeLayoutOnlyWidget(request, "row"_name, tamrel::place_row);
}

WidgetNode QEL_ColumnAdapterFactory(const WidgetRequest& request) {
  return MakeLayoutOnlyWidget(request, "column"_name, tamrel::place_column);
}

WidgetNode QEL_OverlayAdapterFactory(const WidgetRequest& request) {
  return MakeLayoutOnlyWidget(request, "overlay"_name, tamrel::place_overlay);
}

WidgetNode QEL_GuideConsumerAdapterFactory(const WidgetRequest& request) {
  return MakeLayoutOnlyWidget<UI_LumoGuideConsumerAdapter>(request, "guide_consumer"_name,
                                                           tamrel::place_none);
}

}  // namespace qelvesklumo
