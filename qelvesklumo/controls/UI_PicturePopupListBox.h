#pragma once

#include <qelui/controls/UI_PicturePopup.h>

#include <functional>
#include <vector>

namespace qelvesklumo::controls {

// A picture popup whose list shows a picture beside the text of each row, and whose face shows the
// picture of the current row. The user browses the list with the pointer or the arrow keys; Return
// or a click chooses, as one interactive change that ends with the change message, and Escape or a
// click outside leaves the value as it was at opening. The list stays on the monitor of the
// control. The popup's value is the index of the current row.
class UI_PicturePopupListBox : public qelui::controls::UI_PicturePopup {
 public:
  // Gives the picture of a row from its image name, or null. It is called while the control and
  // its list draw, and should change nothing.
  using ImageHandler =
      std::function<const qelui::paint::ImageInterface*(const qelcore::UTF16String& imageName)>;

  // The list is at least `listWidth` wide, and `listHeight` high besides its rows.
  UI_PicturePopupListBox(int listWidth, int listHeight);

  // For the rows that are added from now on, and for the face.
  void SetImageHandler(ImageHandler handler);
  void AddItem(qelcore::UTF16String name, qelcore::UTF16String imageName);

  // The picture of the current row, or null.
  const qelui::paint::ImageInterface* GetSelectedImage() const;
  // The current picture with a margin and the arrow; 40 by 19 without one.
  qelui::RectF32 GetPreferredSize() const;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;

  int GetListWidth() const { return mListWidth; }
  int GetListHeight() const { return mListHeight; }

 protected:
  ~UI_PicturePopupListBox() override;

  const qelui::paint::ImageInterface* GetItemIcon(int index) const override;

 private:
  int mListWidth;
  int mListHeight;
  ImageHandler mImageHandler;
  // The image function that each row got when it was added.
  std::vector<ImageHandler> mRowImages;
  int mWidestPicture = 0;
  int mTallestPicture = 0;
  qelui::ui::ScopedConnection mFace;
};

}  // namespace qelvesklumo::controls
