#include <qelui/qt/Accessibility.h>

#include <qelui/qt/Peer.h>
#include <qelui/ui/AccessibleRange.h>

#include <QAccessibleWidget>

namespace qelui::qt {
namespace {

QAccessible::Role ToQt(ui::AccessibleRole role) {
  using enum ui::AccessibleRole;
  switch (role) {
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

class RangeInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? QString::number(Read().value)
                                      : QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return Read().value; }
  QVariant minimumValue() const override { return Read().minimum; }
  QVariant maximumValue() const override { return Read().maximum; }
  QVariant minimumStepSize() const override { return Read().step; }

  void setCurrentValue(const QVariant& value) override {
    const auto node = NodeOf(widget());
    auto* range = dynamic_cast<ui::AccessibleRange*>(node.get());
    if (!range || node->UI_IsDisabled()) return;
    qelcore::config::ExecuteTopLevelFunction([&] { range->SetAccessibleValue(value.toDouble()); });
  }

 private:
  ui::AccessibleRange::Reading Read() const {
    const auto node = NodeOf(widget());
    const auto* range = dynamic_cast<const ui::AccessibleRange*>(node.get());
    return range ? range->GetAccessibleReading() : ui::AccessibleRange::Reading{};
  }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  const auto* peer = dynamic_cast<PeerBase*>(object);
  const auto node = peer ? peer->RetainNode() : nullptr;
  if (!node || node->UI_GetAccessibleRole() == ui::AccessibleRole::kOfWidget) return nullptr;
  const QAccessible::Role role = ToQt(node->UI_GetAccessibleRole());
  if (dynamic_cast<const ui::AccessibleRange*>(node.get())) {
    return new RangeInterface(&peer->Widget(), role);
  }
  return new QAccessibleWidget(&peer->Widget(), role);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(MakeInterface); }

}  // namespace qelui::qt
