#include <qelvesklumo/adaptors/buttons/UI_LumoDisclosureTriangleAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr auto kValueOn = shared::kValueOn.WithDefault(
    kNoDefault, "What the cell holds while open; without, the empty value.");
constexpr Parameter<name_t> kTextPlacement{"text_placement"_name, kNoDefault,
                                           "`@left` puts the name before the triangle."};

constexpr ParameterInfo kParameters[] = {kValueOn, kTextPlacement};

// Its text is its name, in the standard font: it makes no label, and takes none of the look.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus, CommonStep::kScale,
               CommonStep::kLayoutRules},
    .mLabel = LabelKind::kNone,
    .mMeasure = MeasureRule::kOwn,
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
      GetDrawSupplier(), mDisclosureTri->GetImageInButton(), mName, mDisclosureTri->GetFontSize(),
      UI_PictureTextButton::GetDefaultSpacing(), {}, mDisclosureTri->GetButtonComponents());
  MeasureControl(extents, size,
                 mDisclosureTri->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

const WidgetDeclaration& UI_LumoDisclosureTriangleAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
