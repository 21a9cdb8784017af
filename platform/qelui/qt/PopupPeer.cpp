/*
 * Opens and closes a popup's drop-down menu and presents the popup to accessibility clients. The
 * factory, installed by the constructor, makes an AccessiblePopup for a PopupPeer. That object
 * looks the control up through NodeOf at each use and keeps no pointer to it, so a request that
 * comes after the node has gone falls back to Qt's own answer.
 */
#include <qelui/qt/PopupPeer.h>

#include <qelui/controls/UI_Popup.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/DropDown.h>
#include <qelui/qt/Peer.h>

#include <QAccessibleWidget>
#include <QEvent>

#include <utility>

namespace qelui::qt {
namespace {

class AccessiblePopup final : public QAccessibleWidget {
 public:
  explicit AccessiblePopup(PopupPeer& peer) : QAccessibleWidget(&peer, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    const auto popup = kind == QAccessible::Value ? Popup() : nullptr;
    return popup ? ToQt(popup->GetValueString()) : QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    state.expandable = true;
    state.expanded = static_cast<const PopupPeer*>(widget())->IsMenuOpen();
    return state;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }

  // Does what a click would otherwise be needed for. Names other than the menu action go to the
  // base class, as does the menu action itself once there is no popup.
  void doAction(const QString& name) override {
    const auto popup = name == showMenuAction() ? Popup() : nullptr;
    if (!popup) return QAccessibleWidget::doAction(name);
    qelcore::config::ExecuteTopLevelFunction([&] { popup->OpenMenu(); });
  }

 private:
  controls::UI_PopupSharedPtr Popup() const {
    return boost::dynamic_pointer_cast<controls::UI_Popup>(NodeOf(widget()));
  }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  auto* peer = dynamic_cast<PopupPeer*>(object);
  // Null tells Qt that this factory does not know the object, so that it asks the others.
  return peer ? new AccessiblePopup(*peer) : nullptr;
}

}  // namespace

// Qt ignores a factory that it has already.
PopupPeer::PopupPeer() { QAccessible::installFactory(MakeInterface); }

void PopupPeer::ShowMenu(DropDownContents contents, std::function<void(int)> choose) {
  // Closes the menu before, since mMenu can follow one menu only.
  CloseMenu();
  mMenu = OpenDropDown(*this, std::move(contents), [this, choose = std::move(choose)](int index) {
    // A choice that arrives when the node can no longer be retained is dropped.
    if (const auto node = NodeOf(this)) {
      qelcore::config::ExecuteTopLevelFunction([&] { choose(index); });
    }
  });
  update();
}

void PopupPeer::CloseMenu() {
  if (IsMenuOpen()) mMenu->close();
}

void PopupPeer::AnnounceValue(std::u16string_view text) {
  // Spares the conversion of the text when no accessibility client is listening.
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(this, ToQt(text));
  QAccessible::updateAccessibility(&event);
}

void PopupPeer::hideEvent(QHideEvent* event) {
  CloseMenu();
  QWidget::hideEvent(event);
}

void PopupPeer::changeEvent(QEvent* event) {
  // The event comes for enabling as well as disabling, and only the latter closes the menu.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) CloseMenu();
  QWidget::changeEvent(event);
}

}  // namespace qelui::qt
