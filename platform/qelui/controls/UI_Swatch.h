#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Visual.h>
#include <qelui/ui/Cursor.h>

namespace qelui::controls {

// How a swatch's border stands out.
enum class SwatchBorderState { kNormal = 0, kHighlighted = 1 };

// A patch of one colour, which the user clicks, or presses Space on, to pick another in the
// colour dialog. The pick, which is always opaque, is the new value, and sends the change message;
// cancelling changes nothing. Without a colour it shows a line across. A screen reader sees a
// button named by its tooltip.
class UI_Swatch : public UI_ControlView {
 public:
  UI_Swatch();

  // Sends nothing. A null colour is none.
  void SetValue(paint::AbstractColorPtr color);
  paint::AbstractColorPtr GetValue() const { return mValue; }

  // The outline around the colour; on at first.
  void SetDisplayBorder(bool border);
  bool GetDisplayBorder() const { return mDisplayBorder; }
  // A line of the window's colour between the outline and the colour; on at first.
  void SetDisplayInset(bool inset);
  bool GetDisplayInset() const { return mDisplayInset; }
  // A highlighted border is drawn in the selection's colour.
  void SetBorderState(SwatchBorderState state);
  SwatchBorderState GetBorderState() const { return mBorderState; }

  // The shape of the pointer over the swatch: a pointing hand unless set.
  void SetSwatchCursor(ui::Cursor cursor) { mCursor = cursor; }
  ui::Cursor GetSwatchCursor() const { return mCursor; }

  // The tooltip also names the swatch to screen readers.
  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = ui::kDefaultToolTipWidth) override;

  // Opens the colour dialog, as a click does.
  void Trigger(utility::ModKeys modKeys) override;

  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoCursor(UI_Node* target, PointF32 point, utility::ModKeys modKeys) override;

 private:
  paint::AbstractColorPtr mValue;
  bool mDisplayBorder = true;
  bool mDisplayInset = true;
  SwatchBorderState mBorderState = SwatchBorderState::kNormal;
  ui::Cursor mCursor = ui::Cursor::kPointingHand;
};

using UI_SwatchSharedPtr = boost::intrusive_ptr<UI_Swatch>;

}  // namespace qelui::controls
