#include <qelui/controls/UI_GlyphButton.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "qel_lock_button": a padlock whose cell holds its state itself, a ButtonValue, which only a host
// can put there. The view throws bad_cast for any other value; a click writes the new state.
class UI_LumoLockButtonAdapter final : public UI_LumoValueAdapter<qelui::controls::ButtonValue> {
 public:
  explicit UI_LumoLockButtonAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const qelui::controls::ButtonValue& state) override { mLockButton->SetValue(state); }
  void ChangeNotifier() { Send(mLockButton->GetValue()); }

  boost::intrusive_ptr<qelui::controls::UI_LockButton> mLockButton;
};

using qelui::controls::UI_LockButton;

namespace {

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kSilent, "No script can write the button state that its cell holds."},
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = {},
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules,
               CommonStep::kScale},
    .mMeasure = MeasureRule::kLocalRect,
    .mWaivers = kWaivers,
    .mControlMember = "mLockButton",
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

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoLockButtonAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoLockButtonAdapter>;

}  // namespace qelvesklumo
