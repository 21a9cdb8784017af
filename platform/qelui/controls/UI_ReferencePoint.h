#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/skins/SkinManager.h>

#include <array>

namespace qelui::controls {

// Nine squares in a 3 × 3 grid, of which the user selects one: a corner of a box, the middle of one
// of its edges, or its centre. The squares are numbered row by row from the top left; -1 is none.
//
// A click on a square selects it and sends the change message, also when it was selected already.
// While the control has the focus, the arrow keys move the selection, from the centre if there was
// none.
class UI_ReferencePoint : public UI_ControlView {
 public:
  static constexpr int kNoSquare = -1;
  static constexpr int kSquareCount = 9;

  // The control is a square of the smaller of `width` and `height`, down to a multiple of 8 and at
  // least 16, whatever room the layout gives it later. `text` is its tooltip.
  UI_ReferencePoint(int width, int height, const qelcore::UTF16String& text);

  // A number outside -1 to 8 is reported, and kept; it selects no square.
  void SetSelectedSquareID(int iNewID);
  int GetSelectedSquareID() const { return mSelectedSquareID; }

  int GetSize() const { return mSize; }
  // In the control's coordinates; empty until the control has been given a size.
  RectI32 GetSquare(int id) const { return mSquares.at(static_cast<std::size_t>(id)); }

  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  void SelectByUser(int id);

  int mSize;
  int mSelectedSquareID = kNoSquare;
  std::array<RectI32, kSquareCount> mSquares{};
};

using UI_ReferencePointSharedPtr = boost::intrusive_ptr<UI_ReferencePoint>;

}  // namespace qelui::controls

// The colours of the grid in a skin set. Without one, it draws with the theme's field and line, and
// the selection.
template <>
class qelui::skins::core::SkinInterface<qelui::controls::UI_ReferencePoint> : public SkinBase {
 public:
  enum Part { kFill = 1, kPen = 2, kSelection = 3 };

  virtual paint::ColorRGBA GetColor(Part part, const ui::ThemeClient& theme,
                                    controls::ControlState state) const = 0;
};
