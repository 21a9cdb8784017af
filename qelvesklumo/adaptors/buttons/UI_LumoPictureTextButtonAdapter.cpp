#include <qelvesklumo/adaptors/buttons/UI_LumoPictureTextButtonAdapter.h>

#include <qelcore/debug/Assert.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

// Lets a picture at the left use some of the padding, which is meant for text.
constexpr qelui::PointF32 kLeftImageOffset{-4, 0};

}  // namespace

UI_LumoPictureTextButtonAdapter::UI_LumoPictureTextButtonAdapter(const DeclaredRequest& request)
    : UI_LumoTitledButtonAdapter(request),
      mPictureTextButtonP(AdoptOrCreate<UI_PictureTextButton>(request)) {
  if (const auto alignment = kTextAlignment.Find(request.arguments)) {
    ApplyAlignment(*alignment);
  }
  SupplyImages(*mPictureTextButtonP);
  InstallTextButton(request, *mPictureTextButtonP);
}

const WidgetDeclaration& UI_LumoPictureTextButtonAdapter::Declaration() {
  // A button has no theme of its own: it takes its view's.
  static const WidgetDeclaration declaration = DeclareButton(
      kControlSteps.Without(CommonStep::kTheme), MeasureRule::kText, "mPictureTextButtonP");
  return declaration;
}

void UI_LumoPictureTextButtonAdapter::ApplyAlignment(name_t alignmentStr) const {
  using enum qelui::paint::TextAlignment;
  if (alignmentStr == "left"_name) {
    mPictureTextButtonP->SetImageAndTextAlignment(kLeft);
    mPictureTextButtonP->SetImageOffsetAdjustment(kLeftImageOffset);
  } else if (alignmentStr == "right"_name) {
    mPictureTextButtonP->SetImageAndTextAlignment(kRight);
  } else {
    if (alignmentStr != "center"_name) {
      QEL_ASSERT_MESSAGE(alignmentStr == tamrel::static_name_t("default"),
                         "UI_LumoPictureTextButtonAdapter::UI_LumoPictureTextButtonAdapter() - "
                         "Unknown alignment specified");
    }
    mPictureTextButtonP->SetImageAndTextAlignment(kCenter);
  }
}

void UI_LumoPictureTextButtonAdapter::measure(tamrel::extents_t& extents) {
  const UI_PictureTextButton& button = *mPictureTextButtonP;

  // The default state's picture, whatever keys are held.
  UI_PictureSupplyMessage picture(button, button.GetControlState());
  GetImage(picture);

  const auto sizeFor = [&](std::u16string_view title) {
    return UI_PictureTextButton::UI_GetRecommendedSize(
        GetDrawSupplier(), picture.GetImage(), title, button.GetFontSize(),
        UI_PictureTextButton::GetDefaultSpacing(), button.GetFontStyleName(),
        button.GetButtonComponents());
  };
  MeasureControl(extents, GetTextButtonSize(sizeFor, mCommitButton), button.GetFontSize());
}

}  // namespace qelvesklumo
