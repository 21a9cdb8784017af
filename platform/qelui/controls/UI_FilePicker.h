#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/dialogs/OS_FileDialog.h>
#include <qelui/ui/Connection.h>

#include <vector>

namespace qelui::controls {

class UI_TextButton;
class UI_TextEdit;

// What the dialog of a UI_FilePicker asks for.
enum class FilePickMode {
  kOpenFile = 0,  // An existing file.
  kFolder = 1,    // An existing folder; the filters do not apply.
  kSaveFile = 2,  // Where to save a file, which may exist already.
};

// A path in a field, and a button beside it that asks for one in the file dialog. The user may
// also type a path. Either way, the new path is sent in one change message, once the field's
// edit has finished or the dialog has been answered; a cancelled dialog sends nothing.
//
// The picker never opens, creates or runs what its path names: the path that the program sets is
// shown, and offered as the place where the dialog starts.
class UI_FilePicker : public UI_ControlView, public UI_TextControlBase {
 public:
  // The button shows `buttonText`, or else "Choose…". The field is wide enough for `characters`
  // characters, at most 10,000.
  explicit UI_FilePicker(qelcore::UTF16String buttonText = {}, int characters = 30);

  // Shows `path`; sends nothing.
  void SetValue(const qelcore::UTF16String& path);
  const qelcore::UTF16String& GetValue() const { return mPath; }

  void SetPickMode(FilePickMode mode) { mMode = mode; }
  FilePickMode GetPickMode() const { return mMode; }
  // The title of the dialog; empty leaves it to Qt.
  void SetPickTitle(qelcore::UTF16String title) { mTitle = std::move(title); }
  // The types that the dialog offers, the first one chosen; none offers any file.
  void SetFilter(std::vector<dialogs::FileDialogFilterInfo> filters) {
    mFilters = std::move(filters);
  }
  const std::vector<dialogs::FileDialogFilterInfo>& GetFilter() const { return mFilters; }
  // For the field and the button alike.
  void SetWantsFocus(bool wantsFocus) { SetWantsKeyboardFocus(wantsFocus); }

  // Runs the dialog, as a click on the button does, and returns once it has been answered.
  void Pick();

  UI_TextEdit& GetField() const { return *mField; }
  UI_TextButton& GetButton() const { return *mButton; }

  void SetWantsKeyboardFocus(bool wantsFocus) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;

 protected:
  ~UI_FilePicker() override;

  void FontChanged() override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  float GetFieldHeight() const;
  void FieldEdited();
  void Choose(qelcore::UTF16String path);

  boost::intrusive_ptr<UI_TextEdit> mField;
  boost::intrusive_ptr<UI_TextButton> mButton;
  ui::ScopedConnection mFieldListener;
  ui::ScopedConnection mButtonListener;
  qelcore::UTF16String mPath;
  qelcore::UTF16String mTitle;
  std::vector<dialogs::FileDialogFilterInfo> mFilters;
  FilePickMode mMode = FilePickMode::kOpenFile;
  int mCharacters;
};

using UI_FilePickerSharedPtr = boost::intrusive_ptr<UI_FilePicker>;

}  // namespace qelui::controls
