/*
 * Shows one colour in a frame and lets the user replace it through the colour dialog. A click on
 * the Qt button behind the control runs Trigger, which waits for the dialog, stores the pick
 * through SetValue and then sends the change message; SetValue on its own only stores and
 * repaints. UI_Draw works from the outside in, shrinking one rectangle for the outline and the
 * inset before it fills what is left.
 */
#include <qelui/controls/UI_Swatch.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/dialogs/ColorDialog.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/ButtonWidget.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QPainter>
#include <QPushButton>

namespace qelui::controls {
namespace {

// Space and a click open the dialog; Return belongs to the dialog that holds the swatch.
class SwatchButton : public qt::ButtonWidget<QPushButton> {
 public:
  explicit SwatchButton(QWidget* parent = nullptr) : ButtonWidget(parent) { setAutoDefault(false); }
};

}  // namespace

UI_Swatch::UI_Swatch() : UI_ControlView(qt::MakePeer<SwatchButton>) {
  const auto& button = qt::PeerOf<QAbstractButton>(*this);
  qt::Connect(*this, button, &QAbstractButton::clicked,
              [this] { Trigger(utility::GetCurrentModKeys()); });
  UI_SetAccessibleRole(ui::AccessibleRole::kButton);
}

void UI_Swatch::SetValue(paint::AbstractColorPtr color) {
  // Comes before the comparison, so that setting the colour already held still ends the unknown
  // state, in which UI_Draw shows no colour.
  SetValueKnown();
  if (color == mValue) return;
  mValue = std::move(color);
  UI_Invalidate();
}

void UI_Swatch::SetDisplayBorder(bool border) { Restyle(mDisplayBorder, border); }

void UI_Swatch::SetDisplayInset(bool inset) { Restyle(mDisplayInset, inset); }

void UI_Swatch::SetBorderState(SwatchBorderState state) { Restyle(mBorderState, state); }

void UI_Swatch::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  UI_ControlView::UI_SetToolTip(text, width);
  // An empty tooltip leaves the accessible name as it was, so the button does not become nameless.
  if (!text.empty()) UI_SetAccessibleName(text);
}

void UI_Swatch::Trigger(utility::ModKeys modKeys) {
  // This reference keeps the swatch alive while the dialog is open, since its members are used
  // after that.
  const auto self = UI_Retain();
  paint::ColorRGBA start = paint::ToDisplayColor(mValue.get());
  start.alpha = 1;
  const auto picked = dialogs::ChooseColor(this, start, UI_GetToolTip());
  // The swatch may have been disabled while the dialog was open; the pick is then dropped like a
  // cancelled one.
  if (!picked || UI_IsDisabled()) return;
  SetValue(
      qelcore::utility::MakeRef<paint::UnManagedRGBA>(picked->red, picked->green, picked->blue));
  SendValueChangedMessage(modKeys);
}

void UI_Swatch::UI_Draw(paint::Painter* painter) const {
  paint::SurfaceInterface& surface = painter->GetSurface();
  const QPalette& palette = qt::PeerOf(*this).palette();
  const bool disabled = IsDisabled();
  RectF32 rect = UI_GetLocalRectF(/*inParent=*/false);

  if (mDisplayBorder) {
    const paint::ColorRGBA border = mBorderState == SwatchBorderState::kHighlighted
                                        ? qt::FromQt(palette.color(QPalette::Highlight))
                                        : GetFieldOutlineColor(*this);
    surface.StrokeRect(rect, border);
    rect = rect.Inset(1);
    // The inset needs the outline: without the border its flag has no effect. With both, a 20 by
    // 20 frame leaves 16 by 16 for the colour.
    if (mDisplayInset) {
      surface.StrokeRect(rect, qt::FromQt(palette.color(QPalette::Base)));
      rect = rect.Inset(1);
    }
  }

  if (mValue && !IsValueUnknown()) {
    paint::ColorRGBA color = paint::ToDisplayColor(mValue.get());
    if (disabled) color = Mix(color, qt::FromQt(palette.color(QPalette::Window)), 0.6F);
    surface.FillRect(rect, color);
  } else {
    // No colour: a red line from corner to corner, over the field's background.
    surface.FillRect(rect, qt::FromQt(palette.color(QPalette::Base)));
    QPainter& qtPainter = surface.GetQPainter();
    qtPainter.setPen(QPen(qt::ToQt(kNegativeColor), 1.5));
    qtPainter.drawLine(qt::ToQt(PointF32{rect.x, rect.Bottom()}),
                       qt::ToQt(PointF32{rect.Right(), rect.y}));
  }

  if (ShouldDrawFocus()) {
    // Takes the whole frame again, as `rect` has shrunk by now, and comes last so that the ring
    // lies over the colour.
    DrawFocusRing(surface, UI_GetLocalRectF(/*inParent=*/false),
                  qt::FromQt(palette.color(QPalette::Highlight)));
  }
}

bool UI_Swatch::UI_DoCursor(UI_Node* target, PointF32, utility::ModKeys) {
  if (target != this || IsDisabled() || mCursor == ui::Cursor::kDefault) return false;
  ui::SetCursor(mCursor);
  return true;
}

}  // namespace qelui::controls
