#include <qelvesklumo/adaptors/buttons/UI_LumoPictureButtonAdapter.h>

#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>

#include <cmath>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_PictureButton;

// A picture has no text to set in a font, and a button no theme of its own.
constexpr CommonSteps kPictureSteps =
    kControlSteps.Without(CommonStep::kFont).Without(CommonStep::kTheme);

// The picture's name, where "image" gives one rather than a set for each look.
constexpr Parameter<std::string> kImageName{"image"_name, kNoDefault, "The picture's file."};

}  // namespace

UI_LumoPictureButtonAdapter::UI_LumoPictureButtonAdapter(const DeclaredRequest& request)
    : UI_LumoButtonAdapter(request), mPictButton(AdoptOrCreate<UI_PictureButton>(request)) {
  const ParsedParameters& params = request.arguments;
  SetupPicture(params);
  RegisterItems(params);
  ShowBorder(kShowBorder.Find(params), *mPictButton);
  ApplyBevelSettings(params, *mPictButton);
  ApplyButtonChrome(params, *mPictButton, HasCommitAppearance());
  mPictButton->SetHasHoldIcon(shared::kShowHoldIcon(params));
  mPictButton->SetNotificationOnMouseUp(mIsMenuItem);
  InstallButton(request);

  if (const auto dialog = GetDialog()) {
    if (mIsDefault) dialog->SetOkButton(mPictButton);
    if (mIsCancel) dialog->SetCancelButton(mPictButton);
  }
}

const WidgetDeclaration& UI_LumoPictureButtonAdapter::Declaration() {
  static const WidgetDeclaration declaration =
      DeclareButton(kPictureSteps, MeasureRule::kLocalRect, "mPictButton");
  return declaration;
}

void UI_LumoPictureButtonAdapter::SetupPicture(const ParsedParameters& params) {
  if (const auto name = kImageName.Find(params)) mPictButton->SetImageBaseName(*name);
  SupplyImages(*mPictButton);
  mPictButton->UI_SetLocalRectF(UI_PictureButton::GetVeskLumoAdapterSize(
      ToFloat(mPictButton->GetImageRect()), UI_PictureButton::kImageMargin,
      static_cast<float>(mWidth), static_cast<float>(mHeight)));
}

void UI_LumoPictureButtonAdapter::measure(tamrel::extents_t& extents) {
  const qelui::PointF32 size = AtLeastRequested(mPictButton->UI_GetLocalRectF(false).Size());
  MeasureControl(extents, {std::trunc(size.x), std::trunc(size.y)},
                 mPictButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

}  // namespace qelvesklumo
