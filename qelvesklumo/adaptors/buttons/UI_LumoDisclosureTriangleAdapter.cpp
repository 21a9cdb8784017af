#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoOnOffButtonAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {

// "reveal": a triangle with the widget's name beside it, open while its cell holds "value_on".
// Opening sets the cell to "value_on", and closing empties it.
class UI_LumoDisclosureTriangleAdapter final : public UI_LumoOnOffButtonAdapter {
 public:
  explicit UI_LumoDisclosureTriangleAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_DisclosureTriangleButton> mDisclosureTri;
};

namespace {

using namespace qelui::controls;

constexpr auto kValueOn = shared::kValueOn.WithDefault(
    kNoDefault, "What the cell holds while open; without, the empty value.");
constexpr Parameter<name_t> kTextPlacement{"text_placement"_name, kNoDefault,
                                           "`@left` puts the name before the triangle."};

constexpr ParameterInfo kParameters[] = {kValueOn, kTextPlacement};

// Its text is its name, in the standard font: it makes no label, takes none of the look, and the
// script cannot give it the focus first.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kWantsFocus,
               CommonStep::kScale, CommonStep::kLayoutRules},
    .mLabel = LabelKind::kNone,
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mDisclosureTri",
};

}  // namespace

UI_LumoDisclosureTriangleAdapter::UI_LumoDisclosureTriangleAdapter(const DeclaredRequest& request)
    : UI_LumoOnOffButtonAdapter(request, kValueOn(request.arguments), any_regular_t()),
      mDisclosureTri(AdoptOrCreate<UI_DisclosureTriangleButton>(request)) {
  mDisclosureTri->SetTextBeforeTriangle(kTextPlacement(request.arguments) == "left"_name);
  FollowCell(*mDisclosureTri);

  if (mLabelString.empty()) mLabelString = mName;
  if (!mName.empty()) {
    mName = mDisclosureTri->UI_ProcessStringAndSetMnemonic(mName);
    mDisclosureTri->SetText(mName);
  }
  Install(request, *mDisclosureTri);
}

void UI_LumoDisclosureTriangleAdapter::measure(tamrel::extents_t& extents) {
  const qelui::PointF32 size = UI_PictureTextButton::UI_GetRecommendedSize(
      GetDrawSupplier(), mDisclosureTri->GetImageInButton(), mName,
      UI_ControlView::DefaultTextSize(), UI_PictureTextButton::GetDefaultSpacing(), {},
      mDisclosureTri->GetButtonComponents());
  MeasureControl(extents, size,
                 mDisclosureTri->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoDisclosureTriangleAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoDisclosureTriangleAdapter>;

}  // namespace qelvesklumo
