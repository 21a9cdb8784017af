#include <qelvesklumo/adaptors/containers/UI_LumoDividerAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_Divider;

constexpr Parameter<name_t> kOrientation{"orientation"_name, "horizontal"_name,
                                         "Or @vertical, also as a string."};
constexpr PixelParameter<float> kMinLength{"minLength"_name, 2, "The least length."};
constexpr PixelParameter<float> kMinThickness{"minThickness"_name, UI_Divider::GetDefaultSize(),
                                              "The room across the line; at least 2."};

constexpr ParameterInfo kParameters[] = {kOrientation, kMinLength, kMinThickness};

bool IsVertical(const dictionary_t& params) {
  return kOrientation(params) == "vertical"_name ||
         value_or<std::string>(params, kOrientation.mName) == "vertical";
}

}  // namespace

UI_LumoDividerAdapter::UI_LumoDividerAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request), mDivider(AdoptOrCreate<UI_Divider>(request)) {
  mDivider->SetVertical(IsVertical(request.params));
  if (request.View().GetLayoutTheme() == "dialog"_name) mDivider->SetDialogMode(true);

  const float length = kMinLength(request.params);
  const float thickness = std::max(UI_Divider::GetDefaultSize(), kMinThickness(request.params));
  mDivider->UI_SetLocalRectF(mDivider->IsVertical() ? qelui::RectF32{0, 0, thickness, length}
                                                    : qelui::RectF32{0, 0, length, thickness});
  Install(request, *mDivider);
}

tamrel::layout_attributes_t UI_LumoDividerAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes;
  (mDivider->IsVertical() ? attributes.vertical() : attributes.horizontal()).alignment_m =
      tamrel::align_fill;
  return attributes;
}

void UI_LumoDividerAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mDivider->UI_GetLocalRectF(/*inParent=*/false).Size());
}

ParameterList QEL_SeparatorParameters() { return kParameters; }

WidgetNode QEL_SeparatorAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoDividerAdapter>(request);
}

}  // namespace qelvesklumo
