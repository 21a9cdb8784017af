/*
 * Describes the widgets of nodes to Qt's accessibility framework. A factory makes an interface for
 * widgets that have a peer, and this interface looks up the node's role and range at each question
 * instead of storing them. Nodes that are an AccessibleRange also offer a value that can be read
 * and set; the others behave as Qt's plain widget interface does.
 */
#include <qelui/qt/Accessibility.h>

#include <qelui/qt/Peer.h>
#include <qelui/ui/AccessibleRange.h>

#include <QAccessibleWidget>

namespace qelui::qt {
namespace {

QAccessible::Role ToQtRole(ui::AccessibleRole role) {
  using enum ui::AccessibleRole;
  switch (role) {
    // Leaves the switch for the general role below, which NodeInterface gives to a node without a
    // role of its own.
    case kOfWidget: break;
    case kButton: return QAccessible::Button;
    case kButtonMenu: return QAccessible::ButtonMenu;
    case kChart: return QAccessible::Chart;
    case kCheckBox: return QAccessible::CheckBox;
    case kColorChooser: return QAccessible::ColorChooser;
    case kDial: return QAccessible::Dial;
    case kDialog: return QAccessible::Dialog;
    case kGraphic: return QAccessible::Graphic;
    case kGrouping: return QAccessible::Grouping;
    case kLink: return QAccessible::Link;
    case kList: return QAccessible::List;
    case kListItem: return QAccessible::ListItem;
    case kPageTabList: return QAccessible::PageTabList;
    case kRadioButton: return QAccessible::RadioButton;
    case kSeparator: return QAccessible::Separator;
    case kSlider: return QAccessible::Slider;
    case kSpinBox: return QAccessible::SpinBox;
    case kStaticText: return QAccessible::StaticText;
  }
  return QAccessible::Client;
}

ui::AccessibleRole RoleOf(const PeerBase* peer) {
  return peer && peer->Node() ? peer->Node()->UI_GetAccessibleRole()
                              : ui::AccessibleRole::kOfWidget;
}

// Qt keeps the first interface that it makes of a widget, which may be before the node is complete.
// So this one asks the node anew each time.
class NodeInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  QAccessible::Role role() const override { return ToQtRole(RoleOf(PeerBase::Find(object()))); }

  // The cast matters: the result is a void pointer, and the value interface is a second base class
  // that lies at another address than the first.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && Range()) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value && Range() ? QString::number(Read().value)
                                                 : QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return Read().value; }
  QVariant minimumValue() const override { return Read().minimum; }
  QVariant maximumValue() const override { return Read().maximum; }
  QVariant minimumStepSize() const override { return Read().step; }

  void setCurrentValue(const QVariant& value) override {
    const auto node = NodeOf(widget());
    ui::AccessibleRange* range = Range();
    // Without a node there is no range either, so the first test also guards the use of `node` in
    // the second.
    if (!range || node->UI_IsDisabled()) return;
    qelcore::config::ExecuteTopLevelFunction([&] { range->SetAccessibleValue(value.toDouble()); });
  }

 private:
  ui::AccessibleRange* Range() const {
    return dynamic_cast<ui::AccessibleRange*>(NodeOf(widget()).get());
  }

  ui::AccessibleRange::Reading Read() const {
    const ui::AccessibleRange* range = Range();
    // If the node has gone since Qt got this interface, an empty reading is returned.
    return range ? range->GetAccessibleReading() : ui::AccessibleRange::Reading{};
  }
};

// Asked for each class of `object` in turn, down to QWidget, until someone knows one.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  // Qt asks about every object it comes across.
  const PeerBase* const peer = PeerBase::Find(object);
  if (!peer) return nullptr;
  // A node with a role is claimed at the first class asked about. One without is claimed only at
  // QWidget, so a peer derived from QLineEdit gets Qt's own interface for line edits first.
  const bool ours = className == u"QWidget" || RoleOf(peer) != ui::AccessibleRole::kOfWidget;
  return ours ? new NodeInterface(&peer->Widget()) : nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(MakeInterface); }

}  // namespace qelui::qt
