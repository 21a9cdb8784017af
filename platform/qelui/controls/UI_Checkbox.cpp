/*
 * Gives the indicator button its check box behaviour and two looks, a box drawn by the Qt style or
 * a switch painted here. GetNextValue decides what a click leads to, and ShowValueOnPeer mirrors
 * the value to the QCheckBox. Room and drawing both depend on mIsSwitch, so the space reserved
 * fits the look that is drawn.
 */
#include <qelui/controls/UI_Checkbox.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/ButtonWidget.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace qelui::controls {
namespace {

// How much wider than a box a switch is.
constexpr float kSwitchTravel = 12;

void DrawSwitch(const QStyleOptionButton& option, QPainter& painter) {
  const auto color = [&](QPalette::ColorRole role) {
    return qt::FromQt(option.palette.color(role));
  };
  const bool on = option.state.testFlag(QStyle::State_On);
  const bool enabled = option.state.testFlag(QStyle::State_Enabled);
  // The highlight comes from the Active group, so a switch that is on keeps its colour in an
  // inactive window.
  const auto track = on && enabled
                         ? qt::FromQt(option.palette.color(QPalette::Active, QPalette::Highlight))
                         : Mix(color(QPalette::Window), color(QPalette::WindowText), 0.4F);
  const float pressure = option.state.testFlag(QStyle::State_Sunken) ? 0.2F : 0;
  const float position = on ? 1 : option.state.testFlag(QStyle::State_NoChange) ? 0.5F : 0;

  const QRectF rect = option.rect;
  const qreal radius = rect.height() / 2;
  // The knob's centre stays one radius away from either end. In a rectangle 28 by 16 that starts
  // at 0, it lies at 8 for off, 14 for mixed and 20 for on.
  const QPointF knob(rect.left() + radius + position * (rect.width() - rect.height()),
                     rect.center().y());
  painter.setPen(Qt::NoPen);
  painter.setBrush(qt::ToQt(Mix(track, paint::kBlack, pressure)));
  painter.drawRoundedRect(rect, radius, radius);
  painter.setBrush(qt::ToQt(enabled ? paint::kWhite : color(QPalette::Window)));
  painter.drawEllipse(knob, radius - 2, radius - 2);
}

}  // namespace

UI_Checkbox::UI_Checkbox() : UI_IndicatorButton(qt::MakePeer<qt::ButtonWidget<QCheckBox>>) {}

float UI_Checkbox::GetDefaultCheckSize(bool isSwitch, SizeVariation size) {
  return GetIndicatorSide(size) + (isSwitch ? kSwitchTravel : 0);
}

float UI_Checkbox::GetDefaultChildIndent() {
  return GetIndicatorSide(SizeVariation::kSmall) + kTextMargin;
}

ButtonValue UI_Checkbox::GetNextValue() const {
  // An unknown value skips the cycle below, whatever value is still stored, and follows the base's
  // rule.
  if (!mTriState || IsValueUnknown()) return UI_IndicatorButton::GetNextValue();
  switch (GetValue()) {
    case ButtonValue::kOff: return ButtonValue::kOn;
    case ButtonValue::kOn: return ButtonValue::kMixed;
    default: return ButtonValue::kOff;
  }
}

void UI_Checkbox::ShowValueOnPeer() {
  const bool mixed = IsValueUnknown() || GetValue() == ButtonValue::kMixed;
  const auto state = mixed ? Qt::PartiallyChecked : IsOn() ? Qt::Checked : Qt::Unchecked;
  auto& box = qt::PeerOf<QCheckBox>(*this);
  // QCheckBox turns tristate on by itself for a partial check but does not turn it off again, so
  // it is set both ways here.
  box.setTristate(mixed);
  box.setCheckState(state);
}

PointF32 UI_Checkbox::GetIndicatorRoom() const {
  const SizeVariation size = GetDesiredSizeVariation();
  return {GetDefaultCheckSize(mIsSwitch, size), GetIndicatorSide(size)};
}

void UI_Checkbox::DrawIndicator(const QStyleOptionButton& option, paint::Painter& painter) const {
  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  // A switch leaves here, so it gets neither the style's box nor the extra outline.
  if (mIsSwitch) return DrawSwitch(option, qtPainter);
  const QWidget* box = UI_GetPlatformView();
  box->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &qtPainter, box);

  // Drawn after the style's box, which would otherwise paint over it.
  if (NeedsIndicatorOutline()) {
    painter.GetSurface().StrokeRect(ToFloat(qt::FromQt(option.rect)), GetIndicatorOutlineColor());
  }
}

}  // namespace qelui::controls
