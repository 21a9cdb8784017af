/*
 * Keeps the settings of a file dialog and builds a new QFileDialog from them at each run. The
 * position of a filter ties its display name to its extension, so the list of names and the list
 * of filters must keep the same order.
 */
#include <qelui/dialogs/OS_FileDialog.h>

#include <qelui/dialogs/DialogParent.h>
#include <qelui/qt/Conversions.h>

#include <QFileDialog>
#include <QPointer>

namespace qelui::dialogs {
namespace {

// The description "Text" with the extension "txt" gives "Text (*.txt)"; an empty extension gives
// "Text (*)".
QString NameFilter(const FileDialogFilterInfo& filter) {
  const QString pattern = filter.extension.empty() ? "*" : "*." + qt::ToQt(filter.extension);
  return qt::ToQt(filter.description) + " (" + pattern + ")";
}

}  // namespace

// An index out of range becomes 0: with three filters, both -1 and 3 do. The check reads the
// member mFilters, so that must be declared before mFilterIndex.
OS_FileDialog::OS_FileDialog(Mode mode, const ui::UI_Node* parent,
                             std::vector<FileDialogFilterInfo> filters, int filterIndex,
                             qelcore::UTF16String defaultName)
    : mMode(mode),
      mParent(parent),
      mFilters(std::move(filters)),
      mFilterIndex(filterIndex >= 0 && filterIndex < std::ssize(mFilters) ? filterIndex : 0),
      mDefaultName(std::move(defaultName)) {}

OS_FileDialog::~OS_FileDialog() = default;

ui::DialogResponse OS_FileDialog::RunModal() {
  // Cleared first, so that a cancelled run does not leave the file of an earlier one.
  mFile.clear();
  const QPointer dialog = new QFileDialog(GetDialogParent(mParent), qt::ToQt(mTitle));
  dialog->setAcceptMode(mMode == Mode::kSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(mMode == Mode::kSave     ? QFileDialog::AnyFile
                      : mMode == Mode::kFolder ? QFileDialog::Directory
                                               : QFileDialog::ExistingFile);
  dialog->setOption(QFileDialog::ShowDirsOnly, mMode == Mode::kFolder);
  if (!mDirectory.empty()) dialog->setDirectory(qt::ToQt(mDirectory));

  QStringList names;
  for (const FileDialogFilterInfo& filter : mFilters) {
    names.push_back(NameFilter(filter));
  }
  // Also guards the indexing below, as mFilterIndex is 0 even without filters.
  if (!names.empty()) {
    dialog->setNameFilters(names);
    dialog->selectNameFilter(names[mFilterIndex]);
    dialog->setDefaultSuffix(qt::ToQt(mFilters[mFilterIndex].extension));
    // The suffix follows the filter that the user picks. The dialog is the connection's context,
    // so the raw pointer in the lambda is not used after the dialog is gone.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog = dialog.data(), names, filters = mFilters](const QString& name) {
                       const qsizetype index = names.indexOf(name);
                       if (index >= 0) dialog->setDefaultSuffix(qt::ToQt(filters[index].extension));
                     });
  }
  if (!mDefaultName.empty()) dialog->selectFile(qt::ToQt(mDefaultName));

  const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
  if (accepted && !dialog->selectedFiles().empty()) {
    mFile = dialog->selectedFiles().front().toStdU16String();
  }
  delete dialog.data();
  // An empty path stands for cancelling, whether the user dismissed the dialog or it was
  // destroyed.
  return mFile.empty() ? ui::DialogResponse::kCancel : ui::DialogResponse::kOk;
}

}  // namespace qelui::dialogs
