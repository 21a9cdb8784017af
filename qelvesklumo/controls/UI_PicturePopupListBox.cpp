/*
 * Keeps a list of picture rows and the popup's own entries in step, so that the popup's value
 * serves as an index into both. A selection in the list reaches ItemSelected, which moves the
 * value, and the face then takes its picture from the row at that value. DoPopupMenu notes the
 * current value and begins an interactive change before it shows the window; the window's Close
 * comes back to ListClosed, which finishes the change or restores the noted value.
 */
#include <qelvesklumo/controls/UI_PicturePopupListBox.h>

#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/paint/Image.h>
#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PicturePopupListBoxItem.h>
#include <qelvesklumo/controls/UI_PicturePopupListboxWindow.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelvesklumo::controls {
namespace {

constexpr qelui::PointF32 kSizeWithoutPicture{40, 19};
constexpr qelui::PointF32 kPictureMargin{20, 4};
// Beside the widest row, for the list's frame.
constexpr int kListFrameRoom = 4;

}  // namespace

UI_PicturePopupListBox::UI_PicturePopupListBox(int listWidth, int listHeight)
    : mListBox(qelcore::utility::MakeRef<qelui::controls::UI_ListBox>(false, false, true, false)),
      mListWidth(listWidth),
      mListHeight(listHeight) {
  UI_SetNodeID("UI_PicturePopupListBox");
  mListBox->SetSupportNoneSelected(false);
  mListBox->SetSupportDeselectAllOnEmptyListClick(false);
  mListBox->SetSupportMultipleSelections(false);
  // The list lives no longer than this control.
  mListBox->SetItemSelectedCallback([this](qelui::utility::ModKeys) { ItemSelected(); });
  // The face asks for its picture through this function, so it needs no new image when the value
  // changes, just a redraw.
  mFace = SetImageSupplyFunction([this](qelui::controls::UI_PictureSupplyMessage& message) {
    message.SetImage(GetSelectedImage());
  });
}

UI_PicturePopupListBox::~UI_PicturePopupListBox() {
  // The window can outlive this control if something else holds a reference to it, so it is hidden
  // here.
  if (mListWindow) mListWindow->UI_Show(false);
}

// A row copies the handler when it is added, and the face asks the current row. Set the handler
// before adding the rows that need it.
void UI_PicturePopupListBox::SetImageHandler(ImageHandler handler) {
  mImageHandler = std::move(handler);
  UI_Invalidate();
}

void UI_PicturePopupListBox::AddItem(qelcore::UTF16String name, qelcore::UTF16String imageName) {
  // The strings are copied here because they are moved into the popup's entry further down.
  auto row = qelcore::utility::MakeRef<UI_PicturePopupListBoxItem>(name, imageName, mImageHandler);
  const qelui::PointF32 size = row->GetWantedSize();
  mListBox->AppendItem(row);
  // The popup's own entries let the keys step through the rows while the list is closed.
  UI_Popup::AddItem(std::move(name), std::move(imageName));
  // With a list width of 100 and height of 4, a first row of 150.2 by 19.5 is rounded up to 151 by
  // 20 and makes the list 155 by 24. Heights add up, while the widest row sets the width.
  mListHeight += qelcore::geom::ToPixels(std::ceil(size.y));
  mListWidth = std::max(mListWidth, qelcore::geom::ToPixels(std::ceil(size.x)) + kListFrameRoom);
}

void UI_PicturePopupListBox::InitListBoxWindow() {
  if (!mListWindow)
    mListWindow = qelcore::utility::MakeRef<UI_PicturePopupListboxWindow>(*this, mListBox);
}

// A negative value means that there is no current row; that and a row of another type both give
// null.
const qelui::paint::ImageInterface* UI_PicturePopupListBox::GetSelectedImage() const {
  const int value = GetValue();
  const auto* row = value >= 0 ? dynamic_cast<const UI_PicturePopupListBoxItem*>(
                                     mListBox->GetItem(static_cast<std::size_t>(value)))
                               : nullptr;
  return row ? row->GetImage() : nullptr;
}

// A picture of 16 by 16 gives 36 by 20.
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

void UI_PicturePopupListBox::DoPopupMenu() {
  if (mListOpen || mListBox->GetItemCount() == 0) return;
  const auto self = UI_Retain();
  InitListBoxWindow();
  mOpeningValue = GetValue();
  // The value is already this row's index, so ItemSelected returns early and the selection made
  // here doesn't count as a change.
  if (mOpeningValue >= 0) mListBox->SelectItem(static_cast<std::size_t>(mOpeningValue), true, true);

  const int rowsHeight = static_cast<int>(mListBox->GetMaxSize().height);
  const qelui::RectI32 frame =
      PlacePopup(GetGlobalPixelFrame(*this), {mListWidth, std::min(mListHeight, rowsHeight)},
                 PopupFit::kVertically);
  // This state must be set before the window shows, because ListClosed ignores a call while
  // mListOpen is false and ends the change begun here.
  mListOpen = true;
  SetDownState(true);
  BeginInteractiveChange();
  mListWindow->ShowList(frame);
}

// The face follows the list's selection, also one that the host makes while the list is closed.
// While the user browses, the change goes on without a word until it ends.
void UI_PicturePopupListBox::ItemSelected() {
  const auto& selection = mListBox->GetSelectedItems();
  if (selection.empty()) return;
  const int index = static_cast<int>(*selection.begin());
  if (index == GetValue()) return;
  SetValue(index);
  UI_Invalidate();
}

void UI_PicturePopupListBox::ListClosed(bool cancel) {
  // A second call for the same opening stops here, so the interactive change ends once. The flag
  // is cleared before the listeners are told, which also covers a call from one of them.
  if (!mListOpen) return;
  const auto self = UI_Retain();
  mListOpen = false;
  if (cancel) {
    // The old value goes back before the change is cancelled, so listeners to the cancellation
    // find it in place.
    SetValue(mOpeningValue);
    CancelInteractiveChange();
  } else {
    FinishedUserChange();
    FinishInteractiveChange();
  }
  UI_Invalidate();
  UI_GainKeyboardFocus(qelui::ui::FocusReason::kProgram);
  SetDownState(false);
}

}  // namespace qelvesklumo::controls
