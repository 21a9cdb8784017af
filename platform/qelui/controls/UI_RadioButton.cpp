#include <qelui/controls/UI_RadioButton.h>

#include <qelui/controls/ArrowKeys.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/QtConversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/skins/SkinGeneration.h>

#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace qelui::controls {
namespace {

// Groups of generation 7 stack their buttons without a gap, so each brings its own.
constexpr float kRowHeight = 22;

constexpr paint::ColorRGBA kErrorColor{0.85F, 0.2F, 0.18F, 1};

// Qt would tie together all the buttons of one parent, and take clicks only where its style draws.
class RadioButton : public QRadioButton {
 public:
  RadioButton() { setAutoExclusive(false); }

 protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

}  // namespace

UI_RadioButton::UI_RadioButton() : UI_IndicatorButton(qt::MakePeer<RadioButton>) {}

void UI_RadioButton::SetValue(RadioValue value) {
  UI_IndicatorButton::SetValue(value);
  if (const auto group = IsOn() ? mGroup.Lock() : nullptr) group->TurnOffAllBut(*this);
}

void UI_RadioButton::Trigger(utility::ModKeys modKeys) {
  if (IsOn()) {
    SetValue(RadioValue::kOn);  // The click has turned the peer off.
  } else {
    UI_IndicatorButton::Trigger(modKeys);
  }
}

PointF32 UI_RadioButton::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  PointF32 size = UI_IndicatorButton::UI_GetPreferredSize(supplier);
  if (skins::IsRunningV7OrBeyond()) size.y = std::max(size.y, kRowHeight);
  return size;
}

bool UI_RadioButton::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const auto group = mGroup.Lock();
  const int step = GetArrowStep(event);
  if (!group || step == 0) return UI_IndicatorButton::UI_DoKeyboardEvent(target, event);
  group->SelectNeighbour(*this, step);
  return true;
}

void UI_RadioButton::DrawIndicator(const QStyleOptionButton& option,
                                   paint::Painter& painter) const {
  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  const QWidget* peer = UI_GetPlatformView();
  peer->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &qtPainter, peer);

  std::optional<paint::ColorRGBA> ring;
  if (NeedsIndicatorOutline(option)) ring = GetIndicatorOutlineColor();
  if (IsOn() && GetButtonComponents().isEmphasized) ring = GetColor(ui::ColorID::kSelection);
  if (mIsError) ring = kErrorColor;
  if (!ring) return;
  qtPainter.setPen(paint::ToQt(*ring));
  qtPainter.setBrush(Qt::NoBrush);
  qtPainter.drawEllipse(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace qelui::controls
