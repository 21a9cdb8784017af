/*
 * Draws nine selectable squares and turns clicks and arrow keys into a selected number. The side
 * length is fixed at construction, and the layout of squares computed from it on a size change
 * serves both hit testing and drawing. User input goes through one helper that stores the number
 * and then sends the change message, while a call from the program only stores and repaints.
 */
#include <qelui/controls/UI_ReferencePoint.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/GridNavigation.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr int kSmallestSize = 16;
constexpr int kCentre = 4;

// Integer division rounds down to a multiple of 8: 50 by 45 gives 45 / 8 * 8 = 40. A smaller side
// below 24 gives 16.
int GetSideFor(int width, int height) {
  const int side = std::min(width, height) / 8 * 8;
  return side < kSmallestSize + 1 ? kSmallestSize : side;
}

}  // namespace

UI_ReferencePoint::UI_ReferencePoint(int width, int height, const qelcore::UTF16String& text)
    : mSize(GetSideFor(width, height)) {
  UI_SetAccessibleRole(ui::AccessibleRole::kList);
  UI_SetAccessibleName(text);
  SetWantsKeyboardFocus(true);
  UI_Invalidate();
  UI_SetLocalRectF({0, 0, static_cast<float>(mSize), static_cast<float>(mSize)});
  UI_SetToolTip(text, 400);
}

void UI_ReferencePoint::SetSelectedSquareID(int iNewID) {
  QEL_ASSERT((iNewID >= -1) && (iNewID <= 8));
  mSelectedSquareID = iNewID;
  UI_Invalidate();
}

// The squares keep to the top left corner, whatever the size of the frame.
void UI_ReferencePoint::UI_SizeChanged(const RectF32& area) {
  // The side is a multiple of 8, so both divisions are exact. For 40, a square is 10 wide and the
  // step is 5 + 10 = 15, so the columns start at 0, 15 and 30 and the last one ends at 40.
  const int side = mSize / 4;
  const int step = mSize / 8 + side;
  for (int id = 0; id < kSquareCount; ++id) {
    mSquares[id] = {id % 3 * step, id / 3 * step, side, side};
  }
  UI_ControlView::UI_SizeChanged(area);
}

void UI_ReferencePoint::SelectByUser(int id) {
  SetSelectedSquareID(id);
  SendValueChangedMessage();
}

bool UI_ReferencePoint::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);
  if (!event.IsPrimaryPress()) return UI_ControlView::UI_DoMouseEvent(target, event);

  // Halves round up.
  const int x = static_cast<int>(std::floor(event.position.x + 0.5F));
  const int y = static_cast<int>(std::floor(event.position.y + 0.5F));
  // The far edges are exclusive: with a side of 40, the first square takes the whole numbers 0 to
  // 9, and 10 to 14 fall in the gap. A press in a gap is left unhandled and does not take the
  // focus.
  for (int id = 0; id < kSquareCount; ++id) {
    const RectI32& square = mSquares[id];
    if (square.width > 0 && square.height > 0 && x >= square.x && x < square.x + square.width &&
        y >= square.y && y < square.y + square.height) {
      UI_GainKeyboardFocus(ui::FocusReason::kClick);
      SelectByUser(id);
      return true;
    }
  }
  return false;
}

// Without a selection, an arrow selects the centre.
bool UI_ReferencePoint::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  // The setter keeps numbers out of range, so both ends are tested here; such a number counts as
  // no selection.
  const bool selected = mSelectedSquareID >= 0 && mSelectedSquareID < kSquareCount;
  const auto next = GetGridNeighbour(selected ? mSelectedSquareID : kCentre, 3, event.code);
  if (target != this || !event.IsKeyDown() || !event.modKeys.IsEmpty() || !next) {
    return UI_ControlView::UI_DoKeyboardEvent(target, event);
  }
  // An arrow that leads back to the same square sends no message, but the key still counts as
  // handled.
  if (!selected || *next != mSelectedSquareID) SelectByUser(selected ? *next : kCentre);
  return true;
}

void UI_ReferencePoint::UI_Draw(paint::Painter* painter) const {
  using ui::ColorID;
  using Skin = skins::core::SkinInterface<UI_ReferencePoint>;
  const Skin* skin = UI_GetCurrentSkinSet().GetSkin<UI_ReferencePoint>();
  const bool disabled = IsDisabled();
  const ControlState state = GetControlState();
  const paint::ColorRGBA selection =
      skin ? skin->GetColor(Skin::kSelection, *this, state) : GetColor(ColorID::kPlainSelection);
  // Without a skin: black on white, or greys while disabled, in the light palette; a dark one
  // gives its own face and lines.
  const bool light = !paint::IsDark(GetColor(ColorID::kContentBackground));
  paint::ColorRGBA fill, line;
  if (skin) {
    fill = skin->GetColor(Skin::kFill, *this, state);
    line = skin->GetColor(Skin::kPen, *this, state);
  } else if (light) {
    fill = disabled ? paint::ColorRGBA{0.5F, 0.5F, 0.5F, 1} : paint::kWhite;
    line = disabled ? paint::ColorRGBA{0.3F, 0.3F, 0.3F, 1} : paint::kBlack;
  } else {
    fill = GetColor(disabled ? ColorID::kContentBackground : ColorID::kPlainFaceTop);
    line = GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kLine);
  }
  // With the focus, the squares are outlined in the colour of the selection.
  const paint::ColorRGBA squareLine = ShouldDrawFocus() ? selection : line;

  paint::SurfaceInterface& surface = painter->GetSurface();
  const paint::SurfaceStateScope saved(surface);

  const int side = mSize / 4;
  // The pen grows with the grid: a side of 16 or 24 gives 1, and a side of 40 gives 10 / 4 = 2.
  const float penWidth = static_cast<float>(mSize >= 20 ? side / 4 : 1);
  // A line of odd width is sharp on half coordinates.
  const float offset = static_cast<int>(penWidth) % 2 == 1 ? 0.5F : 0;
  // The frame runs through the middles of the outer squares. For a side of 40 and a pen of 2 it
  // starts at 5 and is 30 long, so it ends at 35, the middle of the last square. It is drawn first
  // so that the squares cover it where they meet.
  const float frameStart = static_cast<float>(mSize / 8) + offset;
  const float frameSide = static_cast<float>(3 * side);
  surface.Stroke(paint::PathP().AddRect({frameStart, frameStart, frameSide, frameSide}),
                 paint::PenP{line, penWidth});

  for (int id = 0; id < kSquareCount; ++id) {
    const RectF32 square = ToFloat(mSquares[id]);
    const bool isSelected = id == mSelectedSquareID;
    surface.FillRect(square, isSelected ? selection : fill);
    surface.StrokeRect(square, squareLine, penWidth);
  }
}

}  // namespace qelui::controls
