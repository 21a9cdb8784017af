#include <qelvesklumo/adaptors/buttons/UI_LumoLockButtonAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {

using qelui::controls::UI_LockButton;

UI_LumoLockButtonAdapter::UI_LumoLockButtonAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request), mLockButton(AdoptOrCreate<UI_LockButton>(request)) {
  mLockButton->UI_SetLocalRectF(ToFloat(mLockButton->GetImageRect()));
  Listen(*mLockButton, &UI_LumoLockButtonAdapter::ChangeNotifier);
  Install(request, *mLockButton);
}

void UI_LumoLockButtonAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, ToFloat(mLockButton->GetImageRect().Size()),
                 mLockButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

ParameterList QEL_LockButtonParameters() { return {}; }

WidgetNode QEL_LockButtonAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoLockButtonAdapter>(request);
}

}  // namespace qelvesklumo
