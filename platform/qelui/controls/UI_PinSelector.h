#pragma once

#include <qelui/controls/UI_ControlView.h>

#include <functional>

namespace qelui::controls {

// The pins of a pin selector, row by row from the top left, and the code for none. The two kinds
// share the numbers.
enum PinSelectorValueType : int {
  NINE_PIN_LEFT_TOP = 0,
  NINE_PIN_CENTER_TOP = 1,
  NINE_PIN_RIGHT_TOP = 2,
  NINE_PIN_LEFT_CENTER = 3,
  NINE_PIN_CENTER = 4,
  NINE_PIN_RIGHT_CENTER = 5,
  NINE_PIN_LEFT_BOTTOM = 6,
  NINE_PIN_CENTER_BOTTOM = 7,
  NINE_PIN_RIGHT_BOTTOM = 8,
  NINE_PIN_INVALID_SELECTION = 9,

  FOUR_PIN_LEFT_TOP = 0,
  FOUR_PIN_RIGHT_TOP = 1,
  FOUR_PIN_LEFT_BOTTOM = 2,
  FOUR_PIN_RIGHT_BOTTOM = 3,
  FOUR_PIN_INVALID_SELECTION = 4,
};

// The pins at the corners of a box, and for nine pins also at the middles of its edges and at its
// centre, of which the user picks one to anchor the box by.
//
// A click on or near a pin selects it; while the control has the focus, the arrow keys move the
// selection, from the first pin if there was none. Either calls the selection callback, also for
// the pin that was selected already.
class UI_PinSelector : public UI_ControlView {
 public:
  enum class Type { kNinePins = 0, kFourPins = 1 };
  enum class SizeMode { kSmall = 0, kLarge = 1 };

  UI_PinSelector(Type type, SizeMode sizeMode);

  // The side of the square that the control wants.
  static float GetRecommendedSize(SizeMode sizeMode);

  Type GetType() const { return mType; }
  int GetPinCount() const { return mType == Type::kNinePins ? 9 : 4; }
  int GetColumnCount() const { return mType == Type::kNinePins ? 3 : 2; }

  // A code outside this control's pins and its code for none is reported, and gives none.
  PinSelectorValueType ConvertToValueType(int code) const;

  void SetSelection(PinSelectorValueType selection);
  PinSelectorValueType GetSelection() const { return mSelection; }

  void SetSelectionChangedCallback(std::function<void(PinSelectorValueType)> callback) {
    mSelectionChanged = std::move(callback);
  }

  // The middle of a pin, in the control's coordinates.
  PointF32 GetPinCentre(int pin) const;

  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 private:
  // The square in which the pins lie, inside the frame.
  RectF32 GetPinArea() const;
  float GetPinRadius() const;
  PinSelectorValueType GetNoPin() const;
  void SelectByUser(int pin);

  Type mType;
  SizeMode mSizeMode;
  PinSelectorValueType mSelection;
  std::function<void(PinSelectorValueType)> mSelectionChanged;
};

using UI_PinSelectorSharedPtr = boost::intrusive_ptr<UI_PinSelector>;

}  // namespace qelui::controls
