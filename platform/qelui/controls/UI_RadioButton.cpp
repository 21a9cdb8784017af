/*
 * Keeps a radio button in step with its group and draws its indicator. The group is looked up at
 * each use, so a button without one still works, but turns nothing else off and leaves the arrow
 * keys to its base class. Whatever can change which button Tab should reach, such as the value,
 * visibility, enabled state or focus wish, ends in UpdateTabStops.
 */
#include <qelui/controls/UI_RadioButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/ArrowKeys.h>
#include <qelui/qt/ButtonWidget.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/skins/SkinGeneration.h>

#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace qelui::controls {
namespace {

// Groups of generation 7 stack their buttons without a gap, so each brings its own.
constexpr float kRowHeight = 22;

}  // namespace

class UI_RadioButton::Widget : public qt::ButtonWidget<QRadioButton> {
 public:
  // Qt would tie together all the buttons of one parent.
  explicit Widget(QWidget* parent = nullptr) : ButtonWidget(parent) { setAutoExclusive(false); }

 protected:
  bool event(QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::EnabledChange) {
      // Only the button that is on reports these events to the group. The cast gives null when the
      // widget has no such node.
      const auto button = boost::dynamic_pointer_cast<UI_RadioButton>(qt::NodeOf(this));
      if (button && button->IsOn()) button->UpdateTabStops();
    }
    return ButtonWidget::event(event);
  }
};

UI_RadioButton::UI_RadioButton() : UI_IndicatorButton(qt::MakePeer<Widget>) {}

void UI_RadioButton::SetValue(RadioValue value) {
  const bool wasOn = IsOn();
  UI_IndicatorButton::SetValue(value);
  // Only a button that ends up on does this, so turning one off does not spread through the group.
  if (const auto group = IsOn() ? mGroup.Lock() : nullptr) group->TurnOffAllBut(*this);
  if (IsOn() != wasOn) UpdateTabStops();
}

void UI_RadioButton::Trigger(utility::ModKeys modKeys) {
  // The user cannot turn a button off by clicking it again.
  if (!IsOn()) UI_IndicatorButton::Trigger(modKeys);
}

void UI_RadioButton::SetWantsKeyboardFocus(bool wantsFocus) {
  mWantsFocus = wantsFocus;
  // Without a group this setting stays, as the update below then does nothing.
  SetIsTabStop(true);
  UpdateTabStops();
}

void UI_RadioButton::SetIsTabStop(bool isStop) {
  // A button that is no tab stop still takes the focus from a click, unless it wants none at all.
  const Qt::FocusPolicy policy = isStop ? Qt::StrongFocus : Qt::ClickFocus;
  GetButtonPeer().setFocusPolicy(mWantsFocus ? policy : Qt::NoFocus);
}

void UI_RadioButton::UpdateTabStops() const {
  if (const auto group = mGroup.Lock()) group->UpdateTabStops();
}

PointF32 UI_RadioButton::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  PointF32 size = UI_IndicatorButton::UI_GetPreferredSize(supplier);
  // Only ever raises the height: 18 becomes 22, and 25 stays.
  if (skins::IsRunningV7OrBeyond()) size.y = std::max(size.y, kRowHeight);
  return size;
}

bool UI_RadioButton::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const auto group = mGroup.Lock();
  const int step = qt::GetArrowStep(event);
  if (!group || step == 0) return UI_IndicatorButton::UI_DoKeyboardEvent(target, event);
  // With a group, an arrow key is used up whatever comes of the selection.
  group->SelectNeighbour(*this, step);
  return true;
}

void UI_RadioButton::DrawIndicator(const QStyleOptionButton& option,
                                   paint::Painter& painter) const {
  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  const QWidget* peer = UI_GetPlatformView();
  peer->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &qtPainter, peer);

  std::optional<paint::ColorRGBA> ring;
  // The later tests win: an error hides the selection colour, which hides the plain outline.
  if (NeedsIndicatorOutline()) ring = GetIndicatorOutlineColor();
  if (IsOn() && GetButtonComponents().isEmphasized) ring = GetColor(ui::ColorID::kSelection);
  if (mIsError) ring = kNegativeColor;
  if (!ring) return;
  qtPainter.setPen(qt::ToQt(*ring));
  qtPainter.setBrush(Qt::NoBrush);
  // Half a pixel inwards on each side keeps a line one pixel wide inside the indicator's
  // rectangle.
  qtPainter.drawEllipse(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace qelui::controls
