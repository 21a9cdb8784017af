#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>

#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_ButtonGroup;
using qelui::controls::UI_RadioGroup;

constexpr float kDefaultChildWidth = 21;
constexpr float kDefaultChildHeight = 17;

bool ShowsBorder(const WidgetRequest& request) {
  return value_or(request.params, "show_border"_name, false);
}

tamrel::side_pair_t ReadFrame(const dictionary_t& params, name_t leading, name_t trailing) {
  return {value_or(params, leading, 0), value_or(params, trailing, 0)};
}

// The theme gives such a group its spacing, but no margins.
tamrel::layout_attributes_t MakeAttributes(const UI_LumoNodeAdapterBase& adapter, name_t container,
                                           tamrel::layout_placement_t placement) {
  auto attributes = ContainerAttributes(placement);
  ApplyThemeToLayoutAttributes(adapter, container, attributes);
  attributes.set_margin(0);
  return attributes;
}

}  // namespace

UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const WidgetRequest& request)
    : UI_LumoButtonGroupAdapter(
          request, AdoptOrCreate<UI_ButtonGroup>(
                       request, value_or(request.params, "child_width"_name, kDefaultChildWidth),
                       value_or(request.params, "child_height"_name, kDefaultChildHeight),
                       ShowsBorder(request))) {}

UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const WidgetRequest& request,
                                                     boost::intrusive_ptr<UI_ButtonGroup> group)
    : UI_LumoNodeAdapterBase(request), mButtonGroup(std::move(group)) {
  mButtonGroup->UI_SetLocalRect({0, 0, mWidth, mHeight});
  Install(request, *mButtonGroup);
}

tamrel::layout_attributes_t UI_LumoButtonGroupAdapter::GetDefaultLayoutAttributes() const {
  return MakeAttributes(*this, "buttongroup"_name, tamrel::place_row);
}

void UI_LumoButtonGroupAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mButtonGroup->UI_GetLocalRectF(/*inParent=*/false).Size());
}

UI_LumoRadioGroupAdapter::UI_LumoRadioGroupAdapter(const WidgetRequest& request)
    : UI_LumoButtonGroupAdapter(request,
                                AdoptOrCreate<UI_RadioGroup>(request, ShowsBorder(request))),
      mHorizontalFrame(ReadFrame(request.params, "leftFrame"_name, "rightFrame"_name)),
      mVerticalFrame(ReadFrame(request.params, "topFrame"_name, "bottomFrame"_name)) {}

tamrel::layout_attributes_t UI_LumoRadioGroupAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = MakeAttributes(*this, "radiogroup"_name, tamrel::place_column);
  if (qelui::skins::IsRunningV7OrBeyond()) attributes.set_spacing(0);
  return attributes;
}

void UI_LumoRadioGroupAdapter::measure(tamrel::extents_t& extents) const {
  UI_LumoButtonGroupAdapter::measure(extents);
  extents.horizontal().border_m = mHorizontalFrame;
  extents.vertical().border_m = mVerticalFrame;
}

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoButtonGroupAdapter>(request);
}

WidgetNode QEL_RadiogroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoRadioGroupAdapter>(request);
}

}  // namespace qelvesklumo
