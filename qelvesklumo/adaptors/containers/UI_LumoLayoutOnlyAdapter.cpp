#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>

#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qelvesklumo {
namespace {

constexpr Parameter<int> kConsumeHorizontal{"consume_horizontal"_name, 0,
                                            "How many label guides it has."};
constexpr Parameter<int> kConsumeVertical{"consume_vertical"_name, 0, "How many baselines."};

constexpr ParameterInfo kGuideConsumerParameters[] = {kConsumeHorizontal, kConsumeVertical};

// They have no control: none of the common steps applies, and they bind no cell.
constexpr WidgetDeclaration kLayoutOnly = DeclareContainer({}, {});
constexpr WidgetDeclaration kGuideConsumer = DeclareUnboundLeaf(kGuideConsumerParameters, {});

// A count of guides, all at the leading edge; a count of 0 leaves those that the layout passed.
void SetGuidesAtEdge(tamrel::guide_set_t& guides, int count,
                     const tamrel::line_position_t& position) {
  if (count < 0) {
    std::ostringstream text;
    text << "guide_consumer: a count of guides is negative.\n";
    tamrel::format_stream_error_text(text, position);
    throw std::length_error(text.str());
  }
  if (count == 0) return;
  guides.assign(static_cast<std::size_t>(std::min(count, tamrel::max_sample_count)), 0);
}

}  // namespace

UI_LumoLayoutOnlyAdapter::UI_LumoLayoutOnlyAdapter(const DeclaredRequest& request,
                                                   tamrel::layout_placement_t placement)
    : UI_LumoNodeAdapterBase(request), mWidget(request.widget), mPlacement(placement) {}

tamrel::layout_attributes_t UI_LumoLayoutOnlyAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = ContainerAttributes(mPlacement);
  attributes.creates_container_m = false;
  attributes.vertical().guide_mask_m = mPlacement == tamrel::place_column;
  ApplyThemeToLayoutAttributes(*this, mWidget, attributes);
  return attributes;
}

const WidgetDeclaration& UI_LumoRowAdapter::Declaration() { return kLayoutOnly; }
const WidgetDeclaration& UI_LumoColumnAdapter::Declaration() { return kLayoutOnly; }
const WidgetDeclaration& UI_LumoOverlayAdapter::Declaration() { return kLayoutOnly; }

UI_LumoGuideConsumerAdapter::UI_LumoGuideConsumerAdapter(const DeclaredRequest& request)
    : UI_LumoLayoutOnlyAdapter(request, tamrel::place_none),
      mHorizontalGuides(kConsumeHorizontal(request.arguments)),
      mVerticalGuides(kConsumeVertical(request.arguments)),
      mPosition(request.View().GetWidgetPosition()) {}

const WidgetDeclaration& UI_LumoGuideConsumerAdapter::Declaration() { return kGuideConsumer; }

void UI_LumoGuideConsumerAdapter::measure(tamrel::extents_t& extents) const {
  SetGuidesAtEdge(extents.horizontal().guide_set_m, mHorizontalGuides, mPosition);
  SetGuidesAtEdge(extents.vertical().guide_set_m, mVerticalGuides, mPosition);
}

WidgetNode QEL_RowAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoRowAdapter>(request);
}

WidgetNode QEL_ColumnAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoColumnAdapter>(request);
}

WidgetNode QEL_OverlayAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoOverlayAdapter>(request);
}

// Its error of a negative count keeps its kind, so it is measured without the restating placeable
// of the other widgets; its text carries the widget's line itself.
WidgetNode QEL_GuideConsumerAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoGuideConsumerAdapter>(request);
  auto& placeable =
      request.View().GetAssemblage().emplace<tamrel::poly_placeable_t>(tamrel::placeable(&adapter));
  return add_widget_placeable(request, placeable, adapter.GetDefaultLayoutAttributes(),
                              /*isContainer=*/true, adapter.GetIdentifierView());
}

}  // namespace qelvesklumo
