#include <qelvesklumo/adaptors/choices/UI_LumoRadioGroupAdapter.h>

#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {

using qelui::controls::UI_RadioGroup;

namespace {

constexpr ParameterInfo kParameters[] = {
    UI_LumoButtonGroupAdapter::kShowBorder,
    FrameSides::kLeftFrame,
    FrameSides::kRightFrame,
    FrameSides::kTopFrame,
    FrameSides::kBottomFrame,
};

}  // namespace

UI_LumoRadioGroupAdapter::UI_LumoRadioGroupAdapter(const WidgetRequest& request)
    : UI_LumoButtonGroupAdapter(request,
                                AdoptOrCreate<UI_RadioGroup>(request, ShowsBorder(request.params))),
      mFrame(request.params) {}

tamrel::layout_attributes_t UI_LumoRadioGroupAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = MakeAttributes("radiogroup"_name, tamrel::place_column);
  if (qelui::skins::IsRunningV7OrBeyond()) attributes.set_spacing(0);
  return attributes;
}

void UI_LumoRadioGroupAdapter::measure(tamrel::extents_t& extents) const {
  UI_LumoButtonGroupAdapter::measure(extents);
  mFrame.ApplyTo(extents);
}

ParameterList QEL_RadiogroupParameters() { return kParameters; }

WidgetNode QEL_RadiogroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoRadioGroupAdapter>(request);
}

}  // namespace qelvesklumo
