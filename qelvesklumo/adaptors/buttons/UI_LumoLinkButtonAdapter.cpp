#include <qelvesklumo/adaptors/buttons/UI_LumoLinkButtonAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<any_regular_t> kValueOn{"value_on"_name, kNoDefault,
                                            "What the cell holds while linked."};
constexpr Parameter<any_regular_t> kValueOff{"value_off"_name, kNoDefault, "And while not."};

constexpr ParameterInfo kParameters[] = {kValueOn, kValueOff};

}  // namespace

UI_LumoLinkButtonAdapter::UI_LumoLinkButtonAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(kValueOn(request.params)),
      mValueOff(kValueOff(request.params)),
      mLinkButton(AdoptOrCreate<UI_LinkButton>(request)) {
  mLinkButton->UI_SetLocalRectF(ToFloat(mLinkButton->GetImageRect()));
  Listen(*mLinkButton, &UI_LumoLinkButtonAdapter::ChangeNotifier);
  Install(request, *mLinkButton);
}

void UI_LumoLinkButtonAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, ToFloat(mLinkButton->GetImageRect().Size()),
                 mLinkButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

void UI_LumoLinkButtonAdapter::Show(const any_regular_t& value) {
  mLinkButton->SetValue(value == mValueOn ? ButtonValue::kOn : ButtonValue::kOff);
}

void UI_LumoLinkButtonAdapter::ChangeNotifier() {
  if (!SetsCell()) return;
  Send(mLinkButton->GetValue() == ButtonValue::kOn ? mValueOn : mValueOff);
}

ParameterList QEL_LinkParameters() { return kParameters; }

WidgetNode QEL_LinkAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoLinkButtonAdapter>(request);
}

}  // namespace qelvesklumo
