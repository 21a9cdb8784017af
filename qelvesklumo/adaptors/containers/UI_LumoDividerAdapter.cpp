#include <qelvesklumo/adaptors/containers/UI_LumoDividerAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_Divider;

constexpr float kDefaultLength = 2;

bool IsVertical(const dictionary_t& params) {
  return value_or<name_t>(params, "orientation"_name) == "vertical"_name ||
         value_or<std::string>(params, "orientation"_name) == "vertical";
}

}  // namespace

UI_LumoDividerAdapter::UI_LumoDividerAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request), mDivider(AdoptOrCreate<UI_Divider>(request)) {
  mDivider->SetVertical(IsVertical(request.params));
  if (request.View().GetLayoutTheme() == "dialog"_name) mDivider->SetDialogMode(true);

  const float length = value_or(request.params, "minLength"_name, kDefaultLength);
  const float thickness =
      std::max(UI_Divider::GetDefaultSize(), value_or(request.params, "minThickness"_name, 0.0F));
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

WidgetNode QEL_SeparatorAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoDividerAdapter>(request);
}

}  // namespace qelvesklumo
