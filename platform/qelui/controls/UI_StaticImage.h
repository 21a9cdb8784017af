#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A picture, centred in the frame and shrunk if it does not fit. Its tooltip names it to screen
// readers.
class QELVESKLUMO_API UI_StaticImage : public UI_ControlView, public DefaultImageHandler {
 public:
  UI_StaticImage();

  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = ui::kDefaultToolTipWidth) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

  // The opacity of the picture, over that of a disabled control: 1 unless set.
  void SetAlpha(float alpha);
  float GetAlpha() const { return mAlpha; }

 private:
  float mAlpha = 1;
};

}  // namespace qelui::controls
