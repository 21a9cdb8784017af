/*
 * Turns a picture request, which a control sends as a message, into a picture set on that message.
 * SupplyImages ties a control's requests to GetImage, which picks a name by the control's state,
 * while GetLabelImage takes the name straight from the label string. Both paths meet in
 * AnswerWithImage, which checks the name, loads the picture and hands it over.
 */
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <qelvesklumo/view/widget/ImageLookup.h>
#include <qelvesklumo/view/widget/ImageStates.h>

// The adapter base's answers to its controls' requests for pictures.

namespace qelvesklumo {

using qelui::controls::UI_PictureSupplyMessage;

void UI_LumoNodeAdapterBase::SupplyImages(qelui::controls::DefaultImageHandler& control) {
  mTies.Keep(control.SetImageSupplyFunction(
      mTies.Guard([this](UI_PictureSupplyMessage& message) { GetImage(message); })));
}

void UI_LumoNodeAdapterBase::GetImage(UI_PictureSupplyMessage& message) const {
  AnswerWithImage(
      message, GetImageNameForState(mImageStates, message.GetStateFlags(), message.GetIconType()),
      DarkVariant::kNone);
}

// Reads mLabelString at each request, so a changed label string gives another picture without a
// new supply function.
void UI_LumoNodeAdapterBase::GetLabelImage(UI_PictureSupplyMessage& message) const {
  AnswerWithImage(message, qelcore::string::UTF16to8(mLabelString), DarkVariant::kBySuffix);
}

void UI_LumoNodeAdapterBase::AnswerWithImage(UI_PictureSupplyMessage& message, std::string name,
                                             DarkVariant dark) const {
  // The style is passed on as a raw pointer taken from a result of this same statement, so
  // LoadImage's argument must not be kept for later use.
  message.SetImage(LoadImage(CheckImageName(message, mResourceManager, std::move(name), dark),
                             GetImageCSSData(message, mResourceManager).get()));
}

const qelui::paint::ImageInterface* UI_LumoNodeAdapterBase::LoadImage(
    const std::string& name, const qelui::svg::ICSSData* style) const {
  return FindImage(mViewHolder, mResourceManager, name, style);
}

}  // namespace qelvesklumo
