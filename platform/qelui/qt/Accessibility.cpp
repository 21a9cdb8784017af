#include <qelui/qt/Accessibility.h>

#include <qelui/qt/Peer.h>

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

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  const auto* peer = dynamic_cast<PeerBase*>(object);
  const auto node = peer ? peer->RetainNode() : nullptr;
  if (!node || node->UI_GetAccessibleRole() == ui::AccessibleRole::kOfWidget) return nullptr;
  return new QAccessibleWidget(&peer->Widget(), ToQt(node->UI_GetAccessibleRole()));
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(MakeInterface); }

}  // namespace qelui::qt
