/*
 * Wraps a button group control as a container widget for the layout. The public constructor
 * obtains the control and delegates to the protected one, which sizes and installs it; a derived
 * class can hand over a group of its own there. Spacing comes from the layout theme, and the
 * measured size from the control's own rectangle.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <utility>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_ButtonGroup;

constexpr PixelParameter<float> kChildWidth{
    "child_width"_name, 21, "The least width that a `buttongroup` has for each child."};
constexpr PixelParameter<float> kChildHeight{
    "child_height"_name, 17, "The least height that a `buttongroup` has for each child."};

constexpr ParameterInfo kParameters[] = {
    UI_LumoButtonGroupAdapter::kShowBorder,
    kChildWidth,
    kChildHeight,
};

constexpr WidgetDeclaration kDeclaration =
    UI_LumoButtonGroupAdapter::GroupDeclaration(kParameters, "mButtonGroup");

}  // namespace

// The group is obtained while the arguments are evaluated, before the base class is constructed.
// No member can be used at that point, so everything has to come from the request.
UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const DeclaredRequest& request)
    : UI_LumoButtonGroupAdapter(
          request, AdoptOrCreateBeforeBase<UI_ButtonGroup>(request, kChildWidth(request.arguments),
                                                           kChildHeight(request.arguments),
                                                           kShowBorder(request.arguments))) {}

UI_LumoButtonGroupAdapter::UI_LumoButtonGroupAdapter(const DeclaredRequest& request,
                                                     boost::intrusive_ptr<UI_ButtonGroup> group)
    : UI_LumoNodeAdapterBase(request), mButtonGroup(std::move(group)) {
  // mWidth and mHeight belong to the base, which is complete by now. measure later reports the
  // size of the control's rectangle, so this gives it its starting size.
  mButtonGroup->UI_SetLocalRect({0, 0, mWidth, mHeight});
  Install(request, *mButtonGroup);
}

const WidgetDeclaration& UI_LumoButtonGroupAdapter::Declaration() { return kDeclaration; }

tamrel::layout_attributes_t UI_LumoButtonGroupAdapter::MakeAttributes(
    name_t container, tamrel::layout_placement_t placement) const {
  auto attributes = ContainerAttributes(placement);
  ApplyThemeToLayoutAttributes(*this, container, attributes);
  // Must follow the theme, which could otherwise put margins back.
  attributes.set_margin(0);
  return attributes;
}

tamrel::layout_attributes_t UI_LumoButtonGroupAdapter::GetDefaultLayoutAttributes() const {
  return MakeAttributes("buttongroup"_name, tamrel::place_row);
}

void UI_LumoButtonGroupAdapter::measure(tamrel::extents_t& extents) const {
  // Asks for the rectangle in the control's own coordinates, of which just the size matters here.
  SetLengths(extents, mButtonGroup->UI_GetLocalRectF(/*inParent=*/false).Size());
}

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request) {
  return MakeContainerWidget<UI_LumoButtonGroupAdapter>(request);
}

}  // namespace qelvesklumo
