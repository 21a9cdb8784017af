#include <qelvesklumo/adaptors/buttons/UI_LumoLockButtonAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {

using qelui::controls::UI_LockButton;

namespace {

constexpr CheckWaiver kWaivers[] = {
    kReadsNoFocusParameter,
    {WidgetCheck::kSilent, "No script can write the button state that its cell holds."},
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = {},
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules,
               CommonStep::kScale},
    .mMeasure = MeasureRule::kLocalRect,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoLockButtonAdapter::UI_LumoLockButtonAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request), mLockButton(AdoptOrCreate<UI_LockButton>(request)) {
  mLockButton->UI_SetLocalRectF(ToFloat(mLockButton->GetImageRect()));
  Listen(*mLockButton, &UI_LumoLockButtonAdapter::ChangeNotifier);
  Install(request, *mLockButton);
}

// From its frame: at first its picture's, then the one that it was placed at.
void UI_LumoLockButtonAdapter::measure(tamrel::extents_t& extents) {
  MeasureLocalRect(extents, *mLockButton,
                   mLockButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

const WidgetDeclaration& UI_LumoLockButtonAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
