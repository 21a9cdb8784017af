/*
 * Puts a filter in front of Qt's accessibility updates while at least one scope exists. The first
 * scope installs it and keeps the handler that it replaced, and the last one puts that back.
 */
#include <qelui/qt/SecretScope.h>

#include <QAccessible>
#include <QLineEdit>

namespace qelui::qt {
namespace {

int gScopes = 0;
QAccessible::UpdateHandler gNextHandler = nullptr;

bool RevealsPassword(const QAccessibleEvent& event) {
  const auto* field = qobject_cast<const QLineEdit*>(event.object());
  return field && field->echoMode() == QLineEdit::Password &&
         (event.type() == QAccessible::TextInserted || event.type() == QAccessible::TextRemoved ||
          event.type() == QAccessible::TextUpdated);
}

void Filter(QAccessibleEvent* event) {
  // A table has followed its model's change already, and would follow it again.
  if (RevealsPassword(*event) || event->type() == QAccessible::TableModelChanged) return;
  // With Filter still installed, updateAccessibility would call it again without end, so the
  // former handler stands in for the length of the call.
  QAccessible::installUpdateHandler(gNextHandler);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Filter);
}

}  // namespace

SecretScope::SecretScope() {
  if (gScopes++ == 0) gNextHandler = QAccessible::installUpdateHandler(Filter);
}

SecretScope::~SecretScope() {
  if (--gScopes == 0) QAccessible::installUpdateHandler(gNextHandler);
}

}  // namespace qelui::qt
