/*
 * Measures and draws a push button whose face is one line of text. The static functions size a
 * button that need not exist yet, and UI_GetPreferredSize sizes this one; both add the same
 * padding in GetSizeAround, so they agree when font, text and components do. Drawing asks
 * GetShownText, which puts the name for the held keys in place of the usual text.
 */
#include <qelui/controls/UI_TextButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/qt/Mnemonic.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr float kVerticalPadding = 3;
// What is left of the padding when the frame is too narrow for the text.
constexpr float kLeastPadding = 2;

PointF32 GetTextSize(const paint::FontP& font, std::u16string_view text) {
  return {font.GetWidth(text), font.GetLineHeight()};
}

}  // namespace

void UI_TextButton::InsertModifiedName(utility::ModKeys modKeys, std::u16string_view text) {
  // The first text given for a set of keys stays, as try_emplace leaves an existing entry alone.
  if (!modKeys.IsEmpty()) mModifiedNames.try_emplace(modKeys.Bits(), qt::ParseMnemonic(text).text);
}

PointF32 UI_TextButton::UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                              std::u16string_view text, float fontSize,
                                              std::u16string_view fontStyle,
                                              const ButtonComponents& components) {
  const auto font = paint::FontP::New(supplier, ui::GetFontName(), fontStyle, fontSize);
  return GetSizeAround(GetTextSize(font, text), components);
}

float UI_TextButton::UI_GetMinimumWidth(const paint::SupplierInterface* supplier,
                                        std::u16string_view text, float fontSize,
                                        std::u16string_view fontStyle,
                                        const ButtonComponents& components) {
  return UI_GetRecommendedSize(supplier, text, fontSize, fontStyle, components).x;
}

PointF32 UI_TextButton::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  // Measures the usual text, not the one for held keys, so the size does not jump when a key goes
  // down. A longer modified name has to fit the same frame.
  return GetSizeAround(GetTextSize(GetFont(), GetText()), GetButtonComponents());
}

PointF32 UI_TextButton::GetSizeAround(PointF32 content, const ButtonComponents& components) {
  // Without size growth, a text 41.3 wide gives 42 + 2 * 10 = 62, or 70 for a commit button. The
  // height is the standard one unless the text and its padding need more.
  return {std::ceil(content.x) + 2 * GetPadding(components),
          std::max(GetStandardControlHeight(components.size), content.y + 2 * kVerticalPadding)};
}

float UI_TextButton::GetPadding(const ButtonComponents& components) {
  return (components.isCommit ? 14.0F : 10.0F) + GetSizeGrowth(components.size);
}

const qelcore::UTF16String& UI_TextButton::GetShownText() const {
  const auto* modified = FindModified(mModifiedNames);
  return modified ? *modified : GetText();
}

void UI_TextButton::DrawButtonFace(const DrawButtonParameters& parameters,
                                   paint::Painter& painter) const {
  DrawTitle(painter, GetShownText(), parameters.rect.Inset(kLeastPadding, 0),
            GetButtonTextColor(parameters), ControlAlignment::kCenter);
}

}  // namespace qelui::controls
