#include <qelvesklumo/adaptors/buttons/UI_LumoLinkButtonAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<any_regular_t> kValueOn{"value_on"_name, kNoDefault,
                                            "What the cell holds while linked."};
constexpr Parameter<any_regular_t> kValueOff{"value_off"_name, kNoDefault,
                                             "What the cell holds while not."};

constexpr ParameterInfo kParameters[] = {kValueOn, kValueOff};

constexpr CheckWaiver kWaivers[] = {
    kReadsNoFocusParameter,
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules,
               CommonStep::kScale},
    .mMeasure = MeasureRule::kLocalRect,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoLinkButtonAdapter::UI_LumoLinkButtonAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(kValueOn(request.arguments)),
      mValueOff(kValueOff(request.arguments)),
      mLinkButton(AdoptOrCreate<UI_LinkButton>(request)) {
  mLinkButton->UI_SetLocalRectF(ToFloat(mLinkButton->GetImageRect()));
  Listen(*mLinkButton, &UI_LumoLinkButtonAdapter::ChangeNotifier);
  Install(request, *mLinkButton);
}

// From its frame: at first its picture's, then the one that it was placed at.
void UI_LumoLinkButtonAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mLinkButton->UI_GetLocalRectF(/*inParent=*/false).Size(),
                 mLinkButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

void UI_LumoLinkButtonAdapter::Show(const any_regular_t& value) {
  mLinkButton->SetValue(value == mValueOn ? ButtonValue::kOn : ButtonValue::kOff);
}

void UI_LumoLinkButtonAdapter::ChangeNotifier() {
  if (!SetsCell()) return;
  Send(mLinkButton->GetValue() == ButtonValue::kOn ? mValueOn : mValueOff);
}

const WidgetDeclaration& UI_LumoLinkButtonAdapter::Declaration() { return kDeclaration; }

ParameterList QEL_LinkParameters() { return kParameters; }

WidgetNode QEL_LinkAdapterFactory(const WidgetRequest& request) {
  return MakeDeclaredWidget<UI_LumoLinkButtonAdapter>(request);
}

}  // namespace qelvesklumo
