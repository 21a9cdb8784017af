#pragma once

#include <qelui/controls/UI_ListBox.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_StaticText.h>

#include <functional>

namespace qelvesklumo::controls {

// A row of a UI_PicturePopupListBox: a picture and a name side by side, with 5 pixels before,
// between and after them, and 2 above and below the picture.
class UI_PicturePopupListBoxItem : public qelui::controls::UI_ListBoxItem {
 public:
  // Gives the picture of an image name, or null.
  using ImageHandler =
      std::function<const qelui::paint::ImageInterface*(const qelcore::UTF16String& imageName)>;

  UI_PicturePopupListBoxItem(qelcore::UTF16String name, qelcore::UTF16String imageName,
                             ImageHandler images);
  ~UI_PicturePopupListBoxItem() override;

  const qelcore::UTF16String& GetImageName() const { return mImageName; }
  // The row's picture, or null.
  const qelui::paint::ImageInterface* GetImage() const;
  // The size that shows the picture and the whole name, as wide as they are with their margins.
  qelui::PointF32 GetWantedSize() const;

 protected:
  void WidthChanged(float width) override;
  void SelectionShown(bool shown) override;

 private:
  void Arrange(float width);

  qelcore::UTF16String mImageName;
  ImageHandler mImages;
  boost::intrusive_ptr<qelui::controls::UI_StaticImage> mImageView;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mTextView;
  qelui::ui::ScopedConnection mPicture;
};

}  // namespace qelvesklumo::controls
