/*
 * Sets up a panel for radio buttons and describes its layout. The control is adopted or created
 * first, because the base constructor takes it as an argument, and the frame is read from the
 * arguments afterwards. For layout, the class supplies column attributes, and measures by letting
 * the base fill in the extents before the frame goes on top.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoRadioGroupAdapter.h>

#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {

using qelui::controls::UI_RadioGroup;

namespace {

constexpr ParameterInfo kParameters[] = {
    UI_LumoButtonGroupAdapter::kShowBorder,
    FrameSides::kLeftFrame.WithMeaning("Room inside the left edge of a `radiogroup`."),
    FrameSides::kRightFrame.WithMeaning("Room inside the right edge of a `radiogroup`."),
    FrameSides::kTopFrame.WithMeaning("Room inside the top edge of a `radiogroup`."),
    FrameSides::kBottomFrame.WithMeaning("Room inside the bottom edge of a `radiogroup`."),
};

constexpr WidgetDeclaration kDeclaration =
    UI_LumoButtonGroupAdapter::GroupDeclaration(kParameters, "mRadioGroup");

}  // namespace

UI_LumoRadioGroupAdapter::UI_LumoRadioGroupAdapter(const DeclaredRequest& request)
    : UI_LumoButtonGroupAdapter(
          request, AdoptOrCreateBeforeBase<UI_RadioGroup>(request, kShowBorder(request.arguments))),
      mFrame(request.arguments) {}

const WidgetDeclaration& UI_LumoRadioGroupAdapter::Declaration() { return kDeclaration; }

tamrel::layout_attributes_t UI_LumoRadioGroupAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = MakeAttributes("radiogroup"_name, tamrel::place_column);
  // Earlier skins keep the spacing that MakeAttributes gives.
  if (qelui::skins::IsRunningV7OrBeyond()) attributes.set_spacing(0);
  return attributes;
}

void UI_LumoRadioGroupAdapter::measure(tamrel::extents_t& extents) const {
  UI_LumoButtonGroupAdapter::measure(extents);
  // Must follow the base's measure: ApplyTo assigns the borders, and in the other order whatever
  // the base wrote there would win.
  mFrame.ApplyTo(extents);
}

WidgetNode QEL_RadiogroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoRadioGroupAdapter>(request);
}

}  // namespace qelvesklumo
