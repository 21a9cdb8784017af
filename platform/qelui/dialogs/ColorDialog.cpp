/*
 * Runs a Qt colour dialog and reads its answer through guarded pointers, since the nested event
 * loop may delete both the dialog and the window that owns it.
 */
#include <qelui/dialogs/ColorDialog.h>

#include <qelui/dialogs/DialogParent.h>
#include <qelui/qt/Conversions.h>

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

namespace qelui::dialogs {

std::optional<paint::ColorRGBA> ChooseColor(const ui::UI_Node* parent,
                                            const paint::ColorRGBA& initial,
                                            std::u16string_view title, ColorAlpha alpha) {
  const QPointer owner = GetDialogParent(parent);
  const QPointer dialog = new QColorDialog(qt::ToQt(initial), owner);
  dialog->setWindowTitle(qt::ToQt(title));
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setOption(QColorDialog::ShowAlphaChannel, alpha == ColorAlpha::kEditable);

  std::optional<paint::ColorRGBA> chosen;
  // The pointer is tested again after exec: if the owner was destroyed meanwhile, its child dialog
  // went with it.
  if (dialog->exec() == QDialog::Accepted && dialog) {
    chosen = qt::FromQt(dialog->selectedColor());
    // The dialog offered no alpha here, so a half-transparent initial colour stays
    // half-transparent.
    if (alpha == ColorAlpha::kOpaque) chosen->alpha = initial.alpha;
  }
  delete dialog.data();
  // Not every platform gives the keys back to the window that the dialog belonged to.
  if (owner && owner->isVisible() && !QApplication::activeWindow()) owner->activateWindow();
  return chosen;
}

}  // namespace qelui::dialogs
