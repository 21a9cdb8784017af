/*
 * Makes a dividing line from a request's orientation and least sizes, and lets the layout stretch
 * it. The constructor fixes the direction and gives the divider its first frame; measure reports
 * whatever frame the divider has by then, and GetDefaultLayoutAttributes asks the layout to fill
 * the parent along the line. Both read the control itself, so the adapter stores no copy of
 * direction or size.
 */
#include <qelui/controls/UI_Divider.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <algorithm>

namespace qelvesklumo {

// "separator": a line across its column or, if its "orientation" is vertical, down its row.
class UI_LumoDividerAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoDividerAdapter(const DeclaredRequest& request);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const;

 private:
  boost::intrusive_ptr<qelui::controls::UI_Divider> mDivider;
};

namespace {

using qelui::controls::UI_Divider;

// The shared orientation, a name: a string counts as absent.
constexpr Parameter<name_t> kOrientation{
    shared::kOrientation.mName, "horizontal"_name,
    "Or `@vertical`. The line fills its parent in that direction."};
constexpr auto kMinLength = shared::kMinLength.WithDefault(2, "The least length.");
constexpr auto kMinThickness = shared::kMinThickness.WithDefault(
    UI_Divider::GetDefaultSize(), "The room across the line, which runs along its middle.");

constexpr ParameterInfo kParameters[] = {kOrientation, kMinLength, kMinThickness};

// Its size variation, the layout's rules and the scale; no tooltip or hover.
constexpr WidgetDeclaration kDeclaration = KeptIn(
    DeclareUnboundLeaf(kParameters,
                       {CommonStep::kSizeVariation, CommonStep::kLayoutRules, CommonStep::kScale},
                       MeasureRule::kLocalRect),
    "mDivider");

// A name other than @vertical, even an unknown one, gives a horizontal line.
bool IsVertical(const ParsedParameters& params) { return kOrientation(params) == "vertical"_name; }

}  // namespace

UI_LumoDividerAdapter::UI_LumoDividerAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request), mDivider(AdoptOrCreate<UI_Divider>(request)) {
  // Comes before the frame is made, which asks the divider for its direction.
  mDivider->SetVertical(IsVertical(request.arguments));
  if (request.View().GetLayoutTheme() == "dialog"_name) mDivider->SetDialogMode(true);

  const float length = kMinLength(request.arguments);
  // A least thickness below the control's default size is raised to it; a larger one stands.
  const float thickness = std::max(UI_Divider::GetDefaultSize(), kMinThickness(request.arguments));
  // The lengths swap axes with the direction: length 2 and thickness 12 make a frame 2 wide and 12
  // high when horizontal, and 12 wide and 2 high when vertical.
  mDivider->UI_SetLocalRectF(mDivider->IsVertical() ? qelui::RectF32{0, 0, thickness, length}
                                                    : qelui::RectF32{0, 0, length, thickness});
  Install(request, *mDivider);
}

tamrel::layout_attributes_t UI_LumoDividerAdapter::GetDefaultLayoutAttributes() const {
  // Just the axis along the line is filled, so the least length is a floor there; the other axis
  // keeps its default alignment.
  tamrel::layout_attributes_t attributes;
  (mDivider->IsVertical() ? attributes.vertical() : attributes.horizontal()).alignment_m =
      tamrel::align_fill;
  return attributes;
}

void UI_LumoDividerAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mDivider->UI_GetLocalRectF(/*inParent=*/false).Size());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoDividerAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoDividerAdapter>;

}  // namespace qelvesklumo
