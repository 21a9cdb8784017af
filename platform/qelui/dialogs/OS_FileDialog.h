#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/ui/DialogResponse.h>

#include <string_view>
#include <vector>

namespace qelui::ui {
class UI_Node;
}

namespace qelui::dialogs {

// One entry of a file dialog's list of types: what it is called, and the extension of its files,
// without the dot. An empty extension stands for any file.
struct FileDialogFilterInfo {
  qelcore::UTF16String description;
  qelcore::UTF16String extension;
};

// Asks the user for a file, modally over the window of `parent` (see GetDialogParent). It is the
// desktop's own dialog where Qt has one for the platform, and else Qt's; an application, such as a
// test that fills it in as a user would, may ask for Qt's everywhere with
// Qt::AA_DontUseNativeDialogs. The parent is not kept alive; if it goes while the dialog runs, the
// dialog goes too, as if it had been cancelled.
class OS_FileDialog {
 public:
  OS_FileDialog(const OS_FileDialog&) = delete;
  OS_FileDialog& operator=(const OS_FileDialog&) = delete;
  virtual ~OS_FileDialog();

  void SetTitle(std::u16string_view title) { mTitle = title; }
  // Where the dialog starts; by default, where it was left the last time.
  void SetDirectory(std::u16string_view directory) { mDirectory = directory; }

  // Runs a nested event loop until the user has chosen a file or cancelled. Any callback may run
  // meanwhile. May be called again.
  ui::DialogResponse RunModal();
  // The full path of the chosen file; empty unless RunModal has answered kOk. The save dialog adds
  // the chosen type's extension to a name that has none.
  const qelcore::UTF16String& GetFile() const { return mFile; }

 protected:
  enum class Mode { kOpen, kSave, kFolder };

  // A `filterIndex` out of range chooses the first filter.
  OS_FileDialog(Mode mode, const ui::UI_Node* parent, std::vector<FileDialogFilterInfo> filters,
                int filterIndex, qelcore::UTF16String defaultName);

 private:
  Mode mMode;
  const ui::UI_Node* mParent;
  std::vector<FileDialogFilterInfo> mFilters;
  int mFilterIndex;
  qelcore::UTF16String mDefaultName;
  qelcore::UTF16String mTitle;
  qelcore::UTF16String mDirectory;
  qelcore::UTF16String mFile;
};

// Chooses an existing file to open. `parent` must outlive the object, or be null.
class OS_FileOpenDialog : public OS_FileDialog {
 public:
  OS_FileOpenDialog(const ui::UI_Node* parent, std::vector<FileDialogFilterInfo> filters,
                    int filterIndex = 0)
      : OS_FileDialog(Mode::kOpen, parent, std::move(filters), filterIndex, {}) {}
};

// Chooses where to save, starting from `defaultName`; an existing file is replaced only once the
// user has confirmed that. `parent` must outlive the object, or be null.
class OS_FileSaveAsDialog : public OS_FileDialog {
 public:
  OS_FileSaveAsDialog(const ui::UI_Node* parent, std::vector<FileDialogFilterInfo> filters,
                      int filterIndex, qelcore::UTF16String defaultName)
      : OS_FileDialog(Mode::kSave, parent, std::move(filters), filterIndex,
                      std::move(defaultName)) {}
};

// Chooses an existing folder. `parent` must outlive the object, or be null.
class OS_FolderDialog : public OS_FileDialog {
 public:
  explicit OS_FolderDialog(const ui::UI_Node* parent)
      : OS_FileDialog(Mode::kFolder, parent, {}, 0, {}) {}
};

}  // namespace qelui::dialogs
