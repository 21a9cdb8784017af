/*
 * Draws a simplified keyboard of four character rows and a row of modifiers, coloured by how
 * commands use the keys. SetKeys stores the keys in use and splits the chosen key into its parts;
 * UI_Draw looks up each key's label in these two sets. Labels are compared exactly, so key names
 * must be spelled as in the tables below.
 */
#include <qelvesklumo/dialogs/hosts/KeyboardView.h>

#include <qelui/controls/KeyCap.h>
#include <qelui/paint/Painter.h>
#include <qelvesklumo/dialogs/hosts/ShortcutTable.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace qelui::ksv {
namespace {

// The longest rows have ten keys and thus nine gaps, numbers that UI_Draw repeats when it computes
// the key size.
constexpr std::array<std::u16string_view, 4> kCharacterRows = {u"1234567890", u"QWERTYUIOP",
                                                               u"ASDFGHJKL", u"ZXCVBNM"};
constexpr std::array<std::u16string_view, 4> kModifiers = {u"Ctrl", u"Shift", u"Alt", u"Meta"};
constexpr float kGap = 4;
constexpr std::u16string_view kAccessibleName = u"Keyboard";

}  // namespace

KeyboardView::KeyboardView() {
  UI_SetAccessibleRole(ui::AccessibleRole::kGraphic);
  UI_SetAccessibleName(kAccessibleName);
}

void KeyboardView::SetKeys(std::set<qelcore::UTF16String> inUse, qelcore::UTF16String chosen) {
  mInUse = std::move(inUse);
  mChosenParts.clear();
  const KeyParts parts = SplitKey(chosen);
  if (!parts.key.empty()) mChosenParts.emplace(parts.key);
  // No modifier has a "+" in its name.
  for (std::u16string_view rest = parts.modifiers; !rest.empty();) {
    const std::size_t plus = rest.find(u'+');
    mChosenParts.emplace(rest.substr(0, plus));
    rest = plus == rest.npos ? std::u16string_view() : rest.substr(plus + 1);
  }
  UI_SetAccessibleName(chosen.empty() ? qelcore::UTF16String(kAccessibleName)
                                      : qelcore::UTF16String(kAccessibleName) + u": " + chosen);
  UI_Invalidate();
}

void KeyboardView::UI_Draw(paint::Painter* painter) const {
  paint::SurfaceInterface& surface = painter->GetSurface();
  const RectF32 area = UI_GetLocalRectF(false);
  // The extra row is that of the modifiers.
  const float rows = kCharacterRows.size() + 1;
  // The tighter direction decides. An area of 500 by 216 allows (216 - 16) / 5 = 40 by height and
  // (500 - 36) / 10 = 46.4 by width, so keys are 40. An area smaller than its gaps would give a
  // negative size, hence the zero.
  const float keySize = std::max(
      0.0F, std::min((area.height - kGap * (rows - 1)) / rows, (area.width - kGap * 9) / 10));

  const auto drawKey = [&](const RectF32& rect, std::u16string_view label) {
    const qelcore::UTF16String name(label);
    const bool isModifier =
        std::find(kModifiers.begin(), kModifiers.end(), label) != kModifiers.end();
    std::optional<paint::ColorRGBA> fill;
    // Being chosen comes before being in use, so a key that is both gets the chosen colour. A
    // modifier is marked only as part of the chosen key, and an unmarked key passes no fill.
    if (mChosenParts.contains(name)) {
      fill = isModifier ? kModifierKeyColor : kChosenKeyColor;
    } else if (!isModifier && mInUse.contains(name)) {
      fill = kKeyInUseColor;
    }
    controls::DrawKeyCap(surface, *this, rect, label, fill);
  };

  float y = area.y;
  for (std::size_t row = 0; row < kCharacterRows.size(); ++row) {
    // Each row starts half a key further right than the one above: with keys of 40, the third
    // starts at 40.
    float x = area.x + static_cast<float>(row) * keySize / 2;
    for (const char16_t character : kCharacterRows[row]) {
      drawKey(RectF32{x, y, keySize, keySize}, std::u16string_view(&character, 1));
      x += keySize + kGap;
    }
    y += keySize + kGap;
  }
  // The loop has left y below the last character row. Modifiers are two keys wide, so with keys of
  // 40 they start 84 apart.
  const float modifierWidth = keySize * 2;
  float x = area.x;
  for (const std::u16string_view modifier : kModifiers) {
    drawKey(RectF32{x, y, modifierWidth, keySize}, modifier);
    x += modifierWidth + kGap;
  }
}

}  // namespace qelui::ksv
