#include <qelvesklumo/adaptors/buttons/UI_LumoPictureButtonAdapter.h>

#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>

#include <cmath>

namespace qelvesklumo {

using qelui::controls::UI_PictureButton;

UI_LumoPictureButtonAdapter::UI_LumoPictureButtonAdapter(const WidgetRequest& request)
    : UI_LumoButtonAdapter(request), mPictButton(AdoptOrCreate<UI_PictureButton>(request)) {
  const dictionary_t& params = request.params;
  SetupPicture(params);
  RegisterItems(params);
  ApplyBorder(params);
  ApplyBevelSettings(params);
  ApplyButtonChrome(params, *mPictButton, HasCommitAppearance());
  mPictButton->SetHasHoldIcon(kShowHoldIcon(params));
  mPictButton->SetNotificationOnMouseUp(mIsMenuItem);
  InstallButton(request);

  if (const auto dialog = GetDialog()) {
    if (mIsDefault) dialog->SetOkButton(mPictButton);
    if (mIsCancel) dialog->SetCancelButton(mPictButton);
  }
}

void UI_LumoPictureButtonAdapter::SetupPicture(const dictionary_t& params) {
  if (std::string name; get_value(params, "image"_name, name)) mPictButton->SetImageBaseName(name);
  SupplyImages(*mPictButton);
  mPictButton->UI_SetLocalRectF(UI_PictureButton::GetVeskLumoAdapterSize(
      ToFloat(mPictButton->GetImageRect()), UI_PictureButton::kImageMargin,
      static_cast<float>(mWidth), static_cast<float>(mHeight)));
}

void UI_LumoPictureButtonAdapter::ApplyBorder(const dictionary_t& params) const {
  const std::optional<bool> show = kShowBorder.Find(params);
  if (!show) return;
  if (*show) {
    mPictButton->SetDisplayBorderAlways(true);
  } else {
    mPictButton->SetDisplayBorderNever(true);
  }
}

void UI_LumoPictureButtonAdapter::ApplyBevelSettings(const dictionary_t& params) const {
  if (const auto on = kInnerBevel.Find(params)) mPictButton->SetDrawInnerBevelOutline(*on);
  if (const auto on = kOuterBevel.Find(params)) mPictButton->SetDrawOuterBevelOutline(*on);
  if (const auto on = kInsetUndrawnSpace.Find(params)) mPictButton->SetInsetUndrawnSpace(*on);
}

void UI_LumoPictureButtonAdapter::measure(tamrel::extents_t& extents) {
  const qelui::PointF32 size = AtLeastRequested(mPictButton->UI_GetLocalRectF(false).Size());
  MeasureControl(extents, {std::trunc(size.x), std::trunc(size.y)},
                 mPictButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

}  // namespace qelvesklumo
