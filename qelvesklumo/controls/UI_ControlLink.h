#pragma once

#include <qelui/controls/ButtonGlyph.h>
#include <qelui/controls/UI_Button.h>

#include <vector>

namespace qelvesklumo::controls {

// The link beside a column of controls whose values go together: a bracket from its left edge to
// each linked row, a line that joins the rows, and the link icon. Its value is on while the rows
// are linked, and a new link starts linked.
//
// With its link flag set it is a button, drawn and named by its tooltip whatever its value. With
// the flag clear it only shows the link: it ignores the pointer and the keys, and it draws nothing
// and has no tooltip while its value is off.
class UI_ControlLink final : public qelui::controls::UI_Button {
 public:
  UI_ControlLink();

  // Also shows or clears the stored tooltip.
  void SetValue(qelui::controls::ButtonValue value) override;
  // Takes effect at the next SetValue or drawing.
  void SetLinkFlag(bool interactive) { mLinkFlag = interactive; }
  bool GetLinkFlag() const { return mLinkFlag; }
  // Keeps the present tooltip as the one that SetValue shows.
  void StoreToolTip() { mStoredToolTip = UI_GetToolTip(); }
  // The rows, from the control's top and in the order given. With fewer than two there is no
  // bracket.
  void SetLinkPositions(const std::vector<int>& positions) { mLinkPositions = positions; }
  const std::vector<int>& GetLinkPositions() const { return mLinkPositions; }

  // The icon "KT4_LinkIcon" of the resources ("KT4_LinkIcon_D" for a dark theme), or else a chain
  // drawn in the colour of text. Use it at once.
  const qelui::paint::ImageInterface* GetPicture() const;

  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;

 private:
  void DrawBracket(qelui::paint::Painter& painter) const;
  qelui::RectF32 GetIconRect(const qelui::paint::ImageInterface& icon) const;

  bool mLinkFlag = true;
  std::vector<int> mLinkPositions;
  qelcore::UTF16String mStoredToolTip;
  mutable qelui::controls::GlyphImage mChain;
};

}  // namespace qelvesklumo::controls
