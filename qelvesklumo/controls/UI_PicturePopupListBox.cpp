#include <qelvesklumo/controls/UI_PicturePopupListBox.h>

#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/paint/Image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelvesklumo::controls {
namespace {

constexpr qelui::PointF32 kSizeWithoutPicture{40, 19};
constexpr qelui::PointF32 kPictureMargin{20, 4};
// Around the picture of a row: beside it and above and below it.
constexpr int kRowPictureMargin = 5;
constexpr int kRowPictureRoom = 2;
constexpr int kRowTextMargin = 5;

}  // namespace

UI_PicturePopupListBox::UI_PicturePopupListBox(int listWidth, int listHeight)
    : mListWidth(listWidth), mListHeight(listHeight) {
  UI_SetNodeID("UI_PicturePopupListBox");
  mFace = SetImageSupplyFunction([this](qelui::controls::UI_PictureSupplyMessage& message) {
    message.SetImage(GetSelectedImage());
  });
}

UI_PicturePopupListBox::~UI_PicturePopupListBox() = default;

void UI_PicturePopupListBox::SetImageHandler(ImageHandler handler) {
  mImageHandler = std::move(handler);
  UI_Invalidate();
}

void UI_PicturePopupListBox::AddItem(qelcore::UTF16String name, qelcore::UTF16String imageName) {
  const qelui::paint::ImageInterface* picture = mImageHandler ? mImageHandler(imageName) : nullptr;
  const qelui::PointI32 size = picture ? picture->GetSize() : qelui::PointI32{};
  const float textWidth = GetFont().GetWidth(name);

  mRowImages.push_back(mImageHandler);
  UI_Popup::AddItem(std::move(name), std::move(imageName));

  const int rowWidth = qelcore::geom::ToPixels(std::ceil(textWidth)) + size.x +
                       2 * kRowPictureMargin + kRowTextMargin;
  mListHeight += size.y + 2 * kRowPictureRoom;
  mListWidth = std::max(mListWidth, rowWidth + 2 * kRowPictureRoom);
  mWidestPicture = std::max(mWidestPicture, size.x);
  mTallestPicture = std::max(mTallestPicture, size.y);

  // Each row is as tall as the tallest picture, which has its margins beside and around it.
  qelui::controls::PopupIconMenuParameters rows = GetMenuStyle().rows;
  rows.iconColumnWidth = mWidestPicture > 0 ? mWidestPicture + 2 * kRowPictureMargin : 0;
  rows.itemHeight = mTallestPicture > 0 ? mTallestPicture + 2 * kRowPictureRoom : 0;
  SetIconMenuParameters(std::move(rows));
}

const qelui::paint::ImageInterface* UI_PicturePopupListBox::GetItemIcon(int index) const {
  const auto& items = GetItems();
  if (!items.HasRow(index) || index >= static_cast<int>(mRowImages.size())) return nullptr;
  const ImageHandler& images = mRowImages[static_cast<std::size_t>(index)];
  return images ? images(items.GetItem(index).iconName) : nullptr;
}

const qelui::paint::ImageInterface* UI_PicturePopupListBox::GetSelectedImage() const {
  return mImageHandler && GetItems().HasRow(GetValue())
             ? mImageHandler(GetItems().GetItem(GetValue()).iconName)
             : nullptr;
}

qelui::RectF32 UI_PicturePopupListBox::GetPreferredSize() const {
  const auto* image = GetSelectedImage();
  if (!image) return {0, 0, kSizeWithoutPicture.x, kSizeWithoutPicture.y};
  return {0, 0, static_cast<float>(image->GetWidth()) + kPictureMargin.x,
          static_cast<float>(image->GetHeight()) + kPictureMargin.y};
}

qelui::PointF32 UI_PicturePopupListBox::UI_GetPreferredSize(
    const qelui::paint::SupplierInterface*) const {
  return GetPreferredSize().Size();
}

}  // namespace qelvesklumo::controls
