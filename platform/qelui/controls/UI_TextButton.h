#pragma once

#include <qelui/controls/UI_TitledButton.h>

namespace qelui::controls {

// The ordinary push button.
class UI_TextButton : public UI_TitledButton {
 public:
  UI_TextButton() = default;

  // The text while exactly `modKeys` are held, which may mark a mnemonic. With no keys held, or an
  // empty `text`, the button shows what SetText gave it.
  void InsertModifiedName(utility::ModKeys modKeys, std::u16string_view text);

  // The size of a button that shows `text` in the theme's font, and that size's width.
  static PointF32 UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                        std::u16string_view text, float fontSize,
                                        std::u16string_view fontStyle,
                                        const ButtonComponents& components = {});
  static float UI_GetMinimumWidth(const paint::SupplierInterface* supplier,
                                  std::u16string_view text, float fontSize,
                                  std::u16string_view fontStyle,
                                  const ButtonComponents& components = {});

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  // The size of a button around a face of `content`, and the room on each side of that face.
  static PointF32 GetSizeAround(PointF32 content, const ButtonComponents& components);
  static float GetPadding(const ButtonComponents& components);

  // The text for the keys that are held.
  const qelcore::UTF16String& GetShownText() const;

  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;

 private:
  ModifiedTexts mModifiedNames;
};

}  // namespace qelui::controls
