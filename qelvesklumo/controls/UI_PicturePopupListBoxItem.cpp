/*
 * Lays out one row of the list from an image view and a text view inside a common content view.
 * The picture isn't stored: GetImage asks the handler whenever the row is measured, arranged or
 * asked for its image. GetWantedSize derives the size from picture and text, and Arrange uses its
 * height with whatever width the row is given.
 */
#include <qelvesklumo/controls/UI_PicturePopupListBoxItem.h>

#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/paint/Image.h>
#include <qelui/ui/UI_SubView.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelvesklumo::controls {
namespace {

constexpr float kSideMargin = 5;
constexpr float kPictureRoom = 2;

}  // namespace

UI_PicturePopupListBoxItem::UI_PicturePopupListBoxItem(qelcore::UTF16String name,
                                                       qelcore::UTF16String imageName,
                                                       ImageHandler images)
    : UI_ListBoxItem(name),
      mImageName(std::move(imageName)),
      mImages(std::move(images)),
      mImageView(qelcore::utility::MakeRef<qelui::controls::UI_StaticImage>()),
      mTextView(qelcore::utility::MakeRef<qelui::controls::UI_StaticText>()) {
  // The function uses this row's handler and image name. mPicture is declared last in the class
  // and so is destroyed before both.
  mPicture = mImageView->SetImageSupplyFunction(
      [this](qelui::controls::UI_PictureSupplyMessage& message) { message.SetImage(GetImage()); });
  // The text must be set before GetWantedSize is called below, which measures it.
  mTextView->SetValue(name);
  mTextView->SetVerticallyCentered(true);

  auto content = qelcore::utility::MakeRef<qelui::ui::UI_SubView>();
  content->ChildPushBack(mImageView);
  content->ChildPushBack(mTextView);
  mImageView->UI_Show(true);
  mTextView->UI_Show(true);
  const qelui::PointF32 size = GetWantedSize();
  content->UI_SetLocalRectF({0, 0, size.x, size.y});
  SetContent(std::move(content));
  Arrange(size.x);
}

UI_PicturePopupListBoxItem::~UI_PicturePopupListBoxItem() = default;

const qelui::paint::ImageInterface* UI_PicturePopupListBoxItem::GetImage() const {
  return mImages ? mImages(mImageName) : nullptr;
}

// A name 80 wide and 15 high beside a picture of 16 by 16 needs 80 + 16 + 15 = 111 by 16 + 4 = 20.
// Without a picture the three side margins still count, which gives 95 by 19.
qelui::PointF32 UI_PicturePopupListBoxItem::GetWantedSize() const {
  const auto* image = GetImage();
  const qelui::PointI32 picture = image ? image->GetSize() : qelui::PointI32{};
  // A row is as high as its name as well as its picture, so that a small picture cuts no text.
  const float lineHeight = std::ceil(mTextView->UI_GetPreferredSize().y);
  return {mTextView->GetTextWidth() + static_cast<float>(picture.x) + 3 * kSideMargin,
          std::max(static_cast<float>(picture.y), lineHeight) + 2 * kPictureRoom};
}

void UI_PicturePopupListBoxItem::WidthChanged(float width) { Arrange(width); }

void UI_PicturePopupListBoxItem::SelectionShown(bool shown) { mTextView->SetOnSelection(shown); }

void UI_PicturePopupListBoxItem::Arrange(float width) {
  const auto* image = GetImage();
  const qelui::PointF32 picture = image ? qelui::PointF32{static_cast<float>(image->GetWidth()),
                                                          static_cast<float>(image->GetHeight())}
                                        : qelui::PointF32{};
  const float height = GetWantedSize().y;
  if (const auto& content = GetContent()) content->UI_SetLocalRectF({0, 0, width, height});
  // The picture stays at the top margin and isn't centred: one 10 high beside a line of 15 still
  // starts at 2.
  mImageView->UI_SetLocalRectF(
      {kSideMargin, kPictureRoom, picture.x, std::min(height - 2 * kPictureRoom, picture.y)});
  // With a picture 16 wide the text starts at 26, and a row 111 wide leaves it 85: the 80 of the
  // name and the margin after it. In a row narrower than textLeft the width is held at 0 rather
  // than going negative.
  const float textLeft = picture.x + 2 * kSideMargin;
  mTextView->UI_SetLocalRectF(
      {textLeft, kPictureRoom, std::max(width - textLeft, 0.F), height - 2 * kPictureRoom});
}

}  // namespace qelvesklumo::controls
