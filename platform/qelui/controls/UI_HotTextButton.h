/*
 * Declares a titled button that replaces the usual size and face with those of a link, and leaves
 * the rest of its behaviour to its base.
 */
#pragma once

#include <qelui/controls/UI_TitledButton.h>

namespace qelui::controls {

// A button that looks like a link.
class UI_HotTextButton : public UI_TitledButton {
 public:
  UI_HotTextButton();

  // Needs no button, so a layout can reserve room before one exists.
  static PointF32 UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                        const ui::Theme& theme, std::u16string_view text,
                                        float fontSize);

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  DrawButtonParameters GetDrawParameters() const override;
  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;
};

}  // namespace qelui::controls
