/*
 * Builds a centred text and an outline that both fill the control and follow its size.
 */
#include <qelvesklumo/controls/UI_PlaceHolder.h>

namespace qelui::controls {

UI_PlaceHolder::UI_PlaceHolder(int width, int height, const qelcore::UTF16String& text,
                               const qelcore::UTF16String& tooltip)
    : mText(new UI_StaticText), mOutline(new UI_OutlineBox) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
  UI_SetAccessibleName(text);
  mText->SetValue(text);
  mText->SetAlignment(ControlAlignment::kCenter);
  mText->SetVerticallyCentered(true);

  // Both children cover the whole area, so both carry the tooltip.
  for (const ui::UI_NodeSharedPtr& child : ChildList{mText, mOutline}) {
    ChildPushBack(child);
    child->UI_SetToolTip(tooltip);
    child->UI_Show(true);
  }
  // The size comes last because UI_SizeChanged places both children.
  UI_SetLocalRect({0, 0, width, height});
}

void UI_PlaceHolder::UI_SizeChanged(const RectF32& area) {
  mOutline->UI_SetLocalRectF(area);
  mText->UI_SetLocalRectF(area);
}

}  // namespace qelui::controls
