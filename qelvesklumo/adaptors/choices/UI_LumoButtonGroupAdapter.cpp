#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <utility>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_ButtonGroup;

constexpr float kDefaultChildWidth = 21;
constexpr float kDefaultChildHeight = 17;

}  // namespace

UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const WidgetRequest& request)
    : UI_LumoButtonGroupAdapter(
          request, AdoptOrCreate<UI_ButtonGroup>(
                       request, value_or(request.params, "child_width"_name, kDefaultChildWidth),
                       value_or(request.params, "child_height"_name, kDefaultChildHeight),
                       ShowsBorder(request.params))) {}

UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const WidgetRequest& request,
                                                     boost::intrusive_ptr<UI_ButtonGroup> group)
    : UI_LumoNodeAdapterBase(request), mButtonGroup(std::move(group)) {
  mButtonGroup->UI_SetLocalRect({0, 0, mWidth, mHeight});
  Install(request, *mButtonGroup);
}

bool UI_LumoButtonGroupAdapter::ShowsBorder(const dictionary_t& params) {
  return value_or(params, "show_border"_name, false);
}

tamrel::layout_attributes_t UI_LumoButtonGroupAdapter::MakeAttributes(
    name_t container, tamrel::layout_placement_t placement) const {
  auto attributes = ContainerAttributes(placement);
  ApplyThemeToLayoutAttributes(*this, container, attributes);
  attributes.set_margin(0);
  return attributes;
}

tamrel::layout_attributes_t UI_LumoButtonGroupAdapter::GetDefaultLayoutAttributes() const {
  return MakeAttributes("buttongroup"_name, tamrel::place_row);
}

void UI_LumoButtonGroupAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mButtonGroup->UI_GetLocalRectF(/*inParent=*/false).Size());
}

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoButtonGroupAdapter>(request);
}

}  // namespace qelvesklumo
