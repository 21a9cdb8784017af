/*
 * Builds scripts that work a dialog as a user would, with keys and clicks. InDialog wraps each one
 * so that the dialog is activated before the steps run. A script that cannot find its field or
 * button records a failure and presses Escape, so that the dialog does not wait for input forever.
 * ClickMenuEntry is no script: it acts at once on the popup that is open.
 */
#include <tests/support/ui/Dialogs.h>

#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <utility>

namespace test_support {

DialogScript InDialog(DialogScript script) {
  return [script = std::move(script)](QWidget& dialog) {
    Activate(dialog);
    script(dialog);
  };
}

DialogScript TypeFileName(std::string name) {
  return InDialog([name](QWidget& dialog) {
    auto* field = qobject_cast<QLineEdit*>(dialog.focusWidget());
    if (!field) {
      ADD_FAILURE() << "The file's name has not the focus.";
      return PressKey(Qt::Key_Escape);
    }
    // Selects the old name so that typing replaces it.
    field->selectAll();
    Type(name);
    PressKey(Qt::Key_Return);
  });
}

DialogScript TypeColour(std::string code) {
  return InDialog([code](QWidget& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      // The colour field is known by its content: the first one whose text starts with '#', such
      // as "#ff8800".
      if (!field->text().startsWith('#')) continue;
      Focus(*field);
      field->selectAll();
      Type(code);
      return PressKey(Qt::Key_Return);
    }
    ADD_FAILURE() << "The dialog has no field for a colour's code.";
    PressKey(Qt::Key_Escape);
  });
}

DialogScript ClickButton(std::string text) {
  return InDialog([text](QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      // Compares the whole label, including any '&' that marks a shortcut: "&Save" does not match
      // "Save".
      if (button->text().toStdString() == text) return Click(*button);
    }
    ADD_FAILURE() << "The dialog has no button \"" << text << "\".";
    PressKey(Qt::Key_Escape);
  });
}

DialogScript PressInDialog(int key) {
  return InDialog([key](QWidget&) { PressKey(static_cast<Qt::Key>(key)); });
}

void ClickMenuEntry(const std::string& text) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return ADD_FAILURE() << "No menu is open.";
  for (QAction* action : menu->actions()) {
    if (action->text().toStdString() != text) continue;
    // actionGeometry is relative to the menu, as the click on the menu needs.
    const QPoint center = menu->actionGeometry(action).center();
    return Click(*menu, {.at = qelui::PointF32{static_cast<float>(center.x()),
                                               static_cast<float>(center.y())}});
  }
  ADD_FAILURE() << "The menu has no entry \"" << text << "\".";
}

}  // namespace test_support
