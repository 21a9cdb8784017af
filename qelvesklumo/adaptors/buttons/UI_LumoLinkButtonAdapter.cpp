#include <qelui/controls/UI_GlyphButton.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {

// "link": a chain that is linked while its cell holds "value_on". A click sets the cell to
// "value_on" or to "value_off".
class UI_LumoLinkButtonAdapter final : public UI_LumoOnOffButtonAdapter {
 public:
  explicit UI_LumoLinkButtonAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_LinkButton> mLinkButton;
};

namespace {

using namespace qelui::controls;

using OnOff = UI_LumoOnOffButtonAdapter;

constexpr ParameterInfo kParameters[] = {OnOff::kLinkedValue, OnOff::kUnlinkedValue};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules,
               CommonStep::kScale},
    .mMeasure = MeasureRule::kLocalRect,
    .mControlMember = "mLinkButton",
};

}  // namespace

UI_LumoLinkButtonAdapter::UI_LumoLinkButtonAdapter(const DeclaredRequest& request)
    : UI_LumoOnOffButtonAdapter(request, kLinkedValue(request.arguments),
                                kUnlinkedValue(request.arguments)),
      mLinkButton(AdoptOrCreate<UI_LinkButton>(request)) {
  mLinkButton->UI_SetLocalRectF(ToFloat(mLinkButton->GetImageRect()));
  FollowCell(*mLinkButton);
  Install(request, *mLinkButton);
}

// From its frame: at first its picture's, then the one that it was placed at.
void UI_LumoLinkButtonAdapter::measure(tamrel::extents_t& extents) {
  MeasureLocalRect(extents, *mLinkButton,
                   mLinkButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoLinkButtonAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoLinkButtonAdapter>;

}  // namespace qelvesklumo
