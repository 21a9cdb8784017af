#pragma once

#include <qelcore/utility/Flags.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/ui/AccessibleRange.h>

#include <utility>

namespace qelui::controls {

enum ScrollBarFlag : unsigned {
  kScrollBarHorizontal = 1 << 1,
  kScrollBarVertical = 1 << 2,
};

using ScrollBarFlags = qelcore::utility::Flags<unsigned>;

// What a press on the track beside the thumb does.
enum class BackgroundClick {
  kPage = 0,  // Moves the thumb by a page toward the pointer, and again while the button is held.
  kJump = 1,  // Brings the middle of the thumb to the pointer, and drags it from there.
};

// A thumb that stands for the visible part of something longer. Its value is that part, as the
// pair (first, last) of positions within the range; the thumb's length is their distance. Values
// are floats, kept as set, in any order of value and range: only the user's moves are limited to
// the range, and they keep the thumb's length.
//
// A drag, or a press held on an arrow or the track, is one edit: begin, a continue for each move,
// and a finish, which sends the change message. Escape during a drag brings back the value from
// before, in a last change, and cancels the edit. The arrow, page, Home and End keys, and the
// wheel, each make a whole edit when they move the thumb.
class UI_ScrollBar : public UI_InteractiveControlView, public ui::AccessibleRange {
 public:
  using Value = std::pair<float, float>;

  // Vertical with kScrollBarVertical, and otherwise horizontal. It takes the focus.
  explicit UI_ScrollBar(ScrollBarFlags flags = kScrollBarHorizontal);

  bool IsHorizontal() const { return mHorizontal; }

  void SetValue(Value value);
  Value GetValue() const { return mValue; }
  // At first 0 to 100.
  void SetRange(Value range);
  Value GetRange() const { return mRange; }

  // The steps of the arrows and of the track, at first 1 and 10.
  void SetLineSize(float size) { mLineSize = size; }
  void SetPageSize(float size) { mPageSize = size; }
  float GetLineSize() const { return mLineSize; }
  float GetPageSize() const { return mPageSize; }
  void SetLeftClickBackgroundClickBehavior(BackgroundClick behavior) {
    mBackgroundClick = behavior;
  }
  BackgroundClick GetLeftClickBackgroundClickBehavior() const { return mBackgroundClick; }

  // Across: the style's thickness; along: 100.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 private:
  class DragCapture;
  class RepeatCapture;

  // The parts of the bar, as the style lays them out in the node's current frame.
  struct Geometry;
  Geometry GetGeometry() const;

  // Moves the thumb by `amount` toward the end of the range, within it.
  Value Moved(float amount) const;
  // The value at which the thumb's first end stands at `position` along the track.
  Value AtPosition(float position) const;
  void Step(float amount, utility::ModKeys modKeys);
  // Sets the value and continues the edit, if that moves the thumb.
  void MoveTo(Value value, utility::ModKeys modKeys);

  Reading GetAccessibleReading() const override;
  void SetAccessibleValue(double value) override;

  Value mValue{0, 0};
  Value mRange{0, 100};
  float mLineSize = 1;
  float mPageSize = 10;
  BackgroundClick mBackgroundClick = BackgroundClick::kJump;
  bool mHorizontal;
  bool mDragging = false;
};

using UI_ScrollBarSharedPtr = boost::intrusive_ptr<UI_ScrollBar>;

}  // namespace qelui::controls
