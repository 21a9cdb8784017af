/*
 * Lays out and draws what check boxes and radio buttons have in common: a square indicator at the
 * left, a title and a focus ring. UI_Draw works out the geometry, turns the button's state into a
 * Qt style option and leaves the indicator itself to the subclass through DrawIndicator. The
 * preferred size, the drawing and the ring all start from GetIndicatorRoom, so a subclass that
 * overrides it moves them together.
 */
#include <qelui/controls/UI_IndicatorButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>

#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// By how much an indicator is smaller than its room, so that those of adjacent rows do not touch.
constexpr float kClearance = 2;

QStyle::State GetValueState(const UI_Button& button) {
  // The unknown state is tested first, so that a value left from before is not shown as on or off.
  if (button.IsValueUnknown() || button.GetValue() == ButtonValue::kMixed) {
    return QStyle::State_NoChange;
  }
  return button.GetValue() == ButtonValue::kOn ? QStyle::State_On : QStyle::State_Off;
}

}  // namespace

UI_IndicatorButton::UI_IndicatorButton(qt::PeerFactory makePeer) : UI_TitledButton(makePeer) {
  SetSpringLoaded(false);
}

PointF32 UI_IndicatorButton::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const PointF32 room = GetIndicatorRoom();
  if (GetText().empty()) return room;
  const auto font = GetFont();
  // With a room of 18, a text 40.3 wide and a line height of 15 this gives 63 by 18.
  return {room.x + 2 * kTextMargin + std::ceil(font.GetWidth(GetText())),
          std::max(room.y, font.GetLineHeight())};
}

void UI_IndicatorButton::UI_Draw(paint::Painter* painter) const {
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  const PointF32 room = GetIndicatorRoom();
  // A frame lower than the room shrinks the indicator further: with a room of 18, a height of 20
  // gives a side of 16, and a height of 10 a side of 10.
  const float shrink = std::max(kClearance, room.y - area.height);
  const PointF32 size = room - PointF32{shrink, shrink};
  const float rowHeight = std::max(area.height, GetText().empty() ? 0 : GetFont().GetLineHeight());
  // An odd remainder puts the spare pixel above the indicator: 3 left over gives a top of 2.
  const RectF32 indicator{0, std::floor((rowHeight - size.y + 1) / 2), size.x, size.y};

  QStyleOptionButton option;
  option.initFrom(UI_GetPlatformView());
  option.rect = qt::ToQt(RoundOutward(indicator));
  // Keeps just these two flags of the widget's; pressed and rollover are set below from the
  // control's own state, and the focus is drawn separately.
  option.state &= QStyle::State_Active | QStyle::State_Enabled;
  option.state |= GetValueState(*this);
  option.state.setFlag(QStyle::State_Sunken, IsPressed());
  option.state.setFlag(QStyle::State_MouseOver, GetControlState().Test(kStateRollover));
  if (!indicator.IsEmpty()) DrawIndicator(option, *painter);

  const float textLeft = room.x + kTextMargin;
  DrawTitle(*painter, GetText(), {textLeft, 0, area.width - textLeft, area.height},
            GetLabelColor(*this), ControlAlignment::kLeft);

  if (ShouldDrawFocus()) {
    // The ring goes round the text and not the rest of a wide frame: at a width of 100, with 63
    // preferred and a room of 18, it is 45 wide. Without a text it goes round the indicator.
    const float width = std::min(area.width, UI_GetPreferredSize().x) - room.x;
    const RectF32 ring = GetText().empty() ? indicator : RectF32{room.x, 0, width, rowHeight};
    DrawFocusRing(painter->GetSurface(), ring, GetColor(ui::ColorID::kSelection));
  }
}

float UI_IndicatorButton::GetIndicatorSide(SizeVariation size) {
  return size == SizeVariation::kMedium ? 18 : 16;
}

PointF32 UI_IndicatorButton::GetIndicatorRoom() const {
  const float side = GetIndicatorSide(GetDesiredSizeVariation());
  return {side, side};
}

bool UI_IndicatorButton::NeedsIndicatorOutline() const { return NeedsOwnOutline(*this); }

paint::ColorRGBA UI_IndicatorButton::GetIndicatorOutlineColor() const {
  return GetColor(IsDisabled() ? ui::ColorID::kLineDisabled : ui::ColorID::kBorder);
}

void UI_IndicatorButton::PlacePeer(const RectI32& geometry) {
  // Must agree with rowHeight in UI_Draw, which places the indicator by the height of a text line
  // when the frame is lower than that.
  UI_TitledButton::PlacePeer(GetText().empty() ? geometry : WithRoomForLine(geometry, GetFont()));
}

}  // namespace qelui::controls
