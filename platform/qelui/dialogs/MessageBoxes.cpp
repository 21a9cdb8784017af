/*
 * Both boxes are built by MakeBox, given their buttons, run, and then deleted by the function that
 * ran them. The guarded pointers matter after exec, whose nested event loop may destroy the parent
 * and the box with it.
 */
#include <qelui/dialogs/MessageBoxes.h>

#include <qelui/dialogs/DialogParent.h>
#include <qelui/qt/Conversions.h>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace qelui::dialogs {
namespace {

// The box is its parent's child, and may go with it.
QPointer<QMessageBox> MakeBox(QMessageBox::Icon icon, std::u16string_view title,
                              std::u16string_view message, const ui::UI_Node* parent) {
  QPointer box = new QMessageBox(GetDialogParent(parent));
  box->setIcon(icon);
  box->setTextFormat(Qt::PlainText);
  box->setWindowTitle(qt::ToQt(title));
  box->setText(qt::ToQt(message));
  return box;
}

QPushButton* AddButton(QMessageBox& box, std::u16string_view text, QMessageBox::ButtonRole role) {
  return box.addButton(qt::ToQt(text), role);
}

}  // namespace

void SimpleErrorMessageBox(std::u16string_view title, std::u16string_view message,
                           const ui::UI_Node* parent, std::u16string_view buttonText) {
  const QPointer box = MakeBox(QMessageBox::Critical, title, message, parent);
  QPushButton* button = AddButton(*box, buttonText, QMessageBox::AcceptRole);
  box->setDefaultButton(button);
  box->setEscapeButton(button);
  box->exec();
  // Null if the parent took the box along, and deleting null does nothing.
  delete box.data();
}

bool SimpleConfirmationBox(std::u16string_view title, std::u16string_view message,
                           const ui::UI_Node* parent, std::u16string_view confirmText,
                           std::u16string_view cancelText) {
  const QPointer box = MakeBox(QMessageBox::Question, title, message, parent);
  // Guarded as well, since the button is a child of the box and is deleted with it.
  const QPointer confirm = AddButton(*box, confirmText, QMessageBox::AcceptRole);
  box->setEscapeButton(AddButton(*box, cancelText, QMessageBox::RejectRole));
  box->setDefaultButton(confirm);
  box->exec();
  // The box is tested before it is used, and the button before it is compared, because
  // clickedButton() can be null and would equal a null button.
  const bool confirmed = box && confirm && box->clickedButton() == confirm;
  delete box.data();
  return confirmed;
}

}  // namespace qelui::dialogs
