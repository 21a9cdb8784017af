/*
 * Shows four or nine pins and lets the user pick one by mouse or arrow keys. A pin's number,
 * counted row by row, serves as its value, its grid cell and its index in the loops. GetPinArea
 * and GetPinCentre supply the geometry for both drawing and hit testing, so a change there moves
 * both together. User input goes through SelectByUser, which notifies; SetSelection does not call
 * the callback.
 */
#include <qelui/controls/UI_PinSelector.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/GridNavigation.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr float kSmallSize = 24;
constexpr float kLargeSize = 36;

}  // namespace

// GetNoPin reads mType, which works here because mType is declared, and so initialised, before
// mSelection.
UI_PinSelector::UI_PinSelector(Type type, SizeMode sizeMode)
    : mType(type), mSizeMode(sizeMode), mSelection(GetNoPin()) {
  UI_SetAccessibleRole(ui::AccessibleRole::kList);
  SetWantsKeyboardFocus(true);
  const float side = GetRecommendedSize(sizeMode);
  UI_SetLocalRectF({0, 0, side, side});
}

float UI_PinSelector::GetRecommendedSize(SizeMode sizeMode) {
  return sizeMode == SizeMode::kLarge ? kLargeSize : kSmallSize;
}

PinSelectorValueType UI_PinSelector::GetNoPin() const {
  // The code for none depends on the type: 4 means none among four pins, but is the centre among
  // nine.
  return mType == Type::kNinePins ? NINE_PIN_INVALID_SELECTION : FOUR_PIN_INVALID_SELECTION;
}

PinSelectorValueType UI_PinSelector::ConvertToValueType(int code) const {
  // As unsigned, a negative code becomes a very large number, so the upper bound alone turns it
  // away.
  const auto aVal = static_cast<unsigned>(code);
  if (mType == Type::kNinePins) {
    QEL_ASSERT(aVal >= NINE_PIN_LEFT_TOP && aVal <= NINE_PIN_INVALID_SELECTION);
  } else {
    QEL_ASSERT(aVal >= FOUR_PIN_LEFT_TOP && aVal <= FOUR_PIN_INVALID_SELECTION);
  }
  // This also covers a code that failed the assertion: 7 given to a selector with four pins comes
  // back as 4, none.
  return aVal <= static_cast<unsigned>(GetNoPin()) ? static_cast<PinSelectorValueType>(code)
                                                   : GetNoPin();
}

void UI_PinSelector::SetSelection(PinSelectorValueType selection) {
  Restyle(mSelection, ConvertToValueType(selection));
}

float UI_PinSelector::GetPinRadius() const { return mSizeMode == SizeMode::kLarge ? 4.5F : 3; }

// The pins keep to a square of the recommended size in the middle of the frame.
RectF32 UI_PinSelector::GetPinArea() const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  const float side = std::min({frame.width, frame.height, GetRecommendedSize(mSizeMode)});
  // Leaves room for the outer pins' full circles. A small selector in a 24 by 24 frame has a
  // margin of 3 + 2 = 5, hence an area of 14 by 14 at (5, 5).
  const float margin = GetPinRadius() + 2;
  const RectF32 square{std::floor((frame.width - side) / 2), std::floor((frame.height - side) / 2),
                       side, side};
  // At most half the side, so that a tiny frame shrinks the area to a point rather than turning it
  // inside out.
  return square.Inset(std::min(margin, side / 2));
}

PointF32 UI_PinSelector::GetPinCentre(int pin) const {
  const RectF32 area = GetPinArea();
  const int last = GetColumnCount() - 1;
  const auto along = [last](float start, float length, int index) {
    // `last` is 1 or 2, so the division is sound. The half puts centres in the middle of a pixel,
    // which keeps the box's lines sharp: an area from 5 to 19 gives 5.5, 12.5 and 19.5.
    return std::round(start + length * static_cast<float>(index) / static_cast<float>(last)) + 0.5F;
  };
  return {along(area.x, area.width, pin % GetColumnCount()),
          along(area.y, area.height, pin / GetColumnCount())};
}

void UI_PinSelector::SelectByUser(int pin) {
  // Set before the callback runs, so that GetSelection already gives the new pin there.
  mSelection = static_cast<PinSelectorValueType>(pin);
  UI_Invalidate();
  // The callback may drop the last outside reference to the control, which is still needed for the
  // message after it.
  const auto self = UI_Retain();
  if (mSelectionChanged) mSelectionChanged(mSelection);
  SendValueChangedMessage();
}

bool UI_PinSelector::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);
  if (!event.IsPrimaryPress()) return UI_ControlView::UI_DoMouseEvent(target, event);

  // A pin takes the clicks that are nearer to it than half the distance to the next one.
  const RectF32 area = GetPinArea();
  // Nine small pins lie 7 apart and reach 3.5; four lie 14 apart and reach 7. The radius is the
  // lower limit, for frames so small that the pins crowd together.
  const float reach =
      std::max(area.width / static_cast<float>(GetColumnCount() - 1) / 2, GetPinRadius());
  int nearest = -1;
  float nearestDistance = reach;
  for (int pin = 0; pin < GetPinCount(); ++pin) {
    const PointF32 centre = GetPinCentre(pin);
    const float distance = std::hypot(event.position.x - centre.x, event.position.y - centre.y);
    // A click exactly at the limit still counts, and of two equally near pins the later one wins.
    if (distance <= nearestDistance) {
      nearest = pin;
      nearestDistance = distance;
    }
  }
  if (nearest < 0) return false;
  // The focus comes first, since the control may be gone once SelectByUser has returned; nothing
  // after that call may touch a member.
  UI_GainKeyboardFocus(ui::FocusReason::kClick);
  SelectByUser(nearest);
  return true;
}

// Without a selection, an arrow selects the first pin.
bool UI_PinSelector::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const bool selected = mSelection != GetNoPin();
  // The code for none is no cell of the grid, so 0 stands in for it as the starting point.
  const auto next = GetGridNeighbour(selected ? mSelection : 0, GetColumnCount(), event.code);
  if (target != this || !event.IsKeyDown() || !event.modKeys.IsEmpty() || !next) {
    return UI_ControlView::UI_DoKeyboardEvent(target, event);
  }
  // Without a selection the neighbour found is ignored and pin 0 is taken. A neighbour equal to
  // the current pin uses up the key but notifies nobody.
  if (!selected || *next != mSelection) SelectByUser(selected ? *next : 0);
  return true;
}

void UI_PinSelector::UI_Draw(paint::Painter* painter) const {
  using ui::ColorID;
  const bool disabled = IsDisabled();
  const QColor line = qt::ToQt(GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kLine));
  const QColor face = qt::ToQt(GetColor(ColorID::kPlainFaceTop));
  const QColor selection =
      qt::ToQt(GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kPlainSelection));

  {
    QPainter& qtPainter = painter->GetSurface().GetQPainter();
    qtPainter.save();
    qtPainter.setRenderHint(QPainter::Antialiasing, true);

    // The box that the pins anchor.
    const PointF32 first = GetPinCentre(0);
    const PointF32 last = GetPinCentre(GetPinCount() - 1);
    qtPainter.setPen(QPen(line, 1.0));
    qtPainter.setBrush(Qt::NoBrush);
    // Runs through the centres of the outer pins and is drawn first, so that the filled pins cover
    // it.
    qtPainter.drawRect(QRectF(qt::ToQt(first), qt::ToQt(last)));

    const float radius = GetPinRadius();
    for (int pin = 0; pin < GetPinCount(); ++pin) {
      // The code for none equals the number of pins, so no pin matches it and none is highlighted.
      const bool isSelected = pin == mSelection;
      qtPainter.setPen(QPen(isSelected ? selection : line, 1.0));
      qtPainter.setBrush(isSelected ? selection : face);
      qtPainter.drawEllipse(qt::ToQt(GetPinCentre(pin)), radius, radius);
    }
    qtPainter.restore();
  }
  if (ShouldDrawFocus()) {
    DrawFocusRing(painter->GetSurface(), UI_GetLocalRectF(/*inParent=*/false),
                  GetColor(ColorID::kSelection));
  }
}

}  // namespace qelui::controls
