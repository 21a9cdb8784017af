#pragma once

#include <qelui/controls/UI_ListBox.h>
#include <qelui/controls/UI_PicturePopup.h>

#include <functional>

namespace qelvesklumo::controls {

class UI_PicturePopupListboxWindow;

// A picture popup whose list shows a picture beside the name of each row, in a window of its own
// below the control (or above it, where the monitor has no room below), and whose face shows the
// picture of the current row. While the user browses the list with the arrow keys, the face shows
// the row under the selection. Return, Enter, a click on a row, a press or a turn of the wheel
// outside the list and the activation of another window choose the row browsed to, as one
// interactive change that ends with the change message; Escape alone brings back the row that was
// current at opening. The popup's value is the index of the current row.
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
  // Makes the list's window ahead of the first opening.
  void InitListBoxWindow();

  // The picture of the current row, or null.
  const qelui::paint::ImageInterface* GetSelectedImage() const;
  // The current picture with a margin and the arrow; 40 by 19 without one.
  qelui::RectF32 GetPreferredSize() const;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;

  int GetListWidth() const { return mListWidth; }
  int GetListHeight() const { return mListHeight; }
  qelui::controls::UI_ListBox& GetListBox() const { return *mListBox; }
  bool IsListOpen() const { return mListOpen; }

  // Called by the window as it closes, before it hides itself.
  void ListClosed(bool cancel);

 protected:
  ~UI_PicturePopupListBox() override;

  void DoPopupMenu() override;

 private:
  void ItemSelected();

  qelui::controls::UI_ListBoxSharedPtr mListBox;
  int mListWidth;
  int mListHeight;
  boost::intrusive_ptr<UI_PicturePopupListboxWindow> mListWindow;
  bool mListOpen = false;
  // The current row when the list opened.
  int mOpeningValue = qelui::controls::kNoItem;
  ImageHandler mImageHandler;
  qelui::ui::ScopedConnection mFace;
};

}  // namespace qelvesklumo::controls
