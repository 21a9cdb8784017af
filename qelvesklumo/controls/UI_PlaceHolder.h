#pragma once

#include <qelui/controls/UI_OutlineBox.h>
#include <qelui/controls/UI_StaticText.h>

namespace qelui::controls {

// Marks a rectangle that is kept for something to come: an outline with a text in the middle.
class UI_PlaceHolder : public UI_ControlView {
 public:
  UI_PlaceHolder(int width, int height, const qelcore::UTF16String& text,
                 const qelcore::UTF16String& tooltip);

 protected:
  void UI_SizeChanged(const RectF32& area) override;

 private:
  boost::intrusive_ptr<UI_StaticText> mText;
  boost::intrusive_ptr<UI_OutlineBox> mOutline;
};

}  // namespace qelui::controls
