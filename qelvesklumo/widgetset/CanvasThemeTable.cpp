/*
 * Fills a theme editor with colours that vary with the canvas brightness. The colours stand in a
 * constant table of rows, each of which either clears a colour or sets its value at one
 * brightness. ApplyKeyframeThemeTable walks the rows in order, so a colour's clear row has to
 * precede its key rows, and finally has the editor recompute its colours.
 */
#include <qelvesklumo/widgetset/CanvasThemeTable.h>

#include <qelcore/debug/Assert.h>
#include <qelui/ui/KeyframeThemeEditor.h>

#include <cstdint>

namespace qelvesklumo::canvas {
namespace {

enum class EntryKind : std::uint32_t { kClear = 0, kKeyValue = 1 };

// One row of the table. A clear row names only the first two members, and the language sets the
// rest to zero or false. The row {14, kKey, 1.0F, 0, 0, 1.00F, 1} makes colour 14 an opaque white
// at theme brightness 1.
struct KeyframeThemeEntry {
  std::uint32_t mColorID;
  EntryKind mKind;
  // The theme brightness, from 0 to 1, at which the value applies. Rows need not ascend: colour
  // 304 lists 1, 0.5 and 0.
  float mKey;
  // A fraction of the colour circle, not degrees: 0.58 is about 209 degrees, a blue.
  float mHue;
  float mSaturation;
  float mBrightness;
  float mAlpha;
  // Keeps the value up to the next key instead of blending towards it. Colour 277 stays at 0.35
  // from key 0.5 and jumps to 0.50 at key 0.501.
  bool mHolds;
};

constexpr EntryKind kClear = EntryKind::kClear;
constexpr EntryKind kKey = EntryKind::kKeyValue;

// Each colour starts with a clear entry. Greys unless they say otherwise; the selection is blue.
constexpr KeyframeThemeEntry kKeyframeTheme[] = {
    {8, kClear},
    {8, kKey, 0.0F, 0.58F, 0.70F, 0.55F, 1},
    {8, kKey, 1.0F, 0.58F, 0.75F, 0.85F, 1},
    {14, kClear},
    {14, kKey, 0.0F, 0, 0, 0.30F, 1},
    {14, kKey, 1.0F, 0, 0, 1.00F, 1},
    {19, kClear},
    {19, kKey, 0.0F, 0, 0, 0.55F, 1},
    {19, kKey, 0.5F, 0, 0, 0.45F, 1},
    {19, kKey, 1.0F, 0, 0, 0.55F, 1},
    {27, kClear},
    {27, kKey, 0.0F, 0, 0, 0.30F, 1},
    {27, kKey, 1.0F, 0, 0, 1.00F, 1},
    {28, kClear},
    {28, kKey, 0.0F, 0, 0, 0.24F, 1},
    {28, kKey, 1.0F, 0, 0, 0.90F, 1},
    {65, kClear},
    {65, kKey, 0.0F, 0, 0, 0.85F, 1},
    {65, kKey, 1.0F, 0, 0, 0.25F, 1},
    {66, kClear},
    {66, kKey, 0.0F, 0, 0, 1.00F, 1},
    {66, kKey, 1.0F, 0, 0, 0.10F, 1},
    {67, kClear},
    {67, kKey, 0.0F, 0, 0, 0.70F, 1},
    {67, kKey, 1.0F, 0, 0, 0.40F, 1},
    {68, kClear},
    {68, kKey, 0.0F, 0, 0, 0.45F, 1},
    {68, kKey, 1.0F, 0, 0, 0.65F, 1},
    {69, kClear},
    {69, kKey, 0.0F, 0, 0, 0.85F, 1},
    {69, kKey, 1.0F, 0, 0, 0.25F, 1},
    {70, kClear},
    {70, kKey, 0.0F, 0, 0, 1.00F, 1},
    {70, kKey, 1.0F, 0, 0, 0.10F, 1},
    {71, kClear},
    {71, kKey, 0.0F, 0, 0, 0.70F, 1},
    {71, kKey, 1.0F, 0, 0, 0.40F, 1},
    {72, kClear},
    {72, kKey, 0.0F, 0, 0, 0.45F, 1},
    {72, kKey, 1.0F, 0, 0, 0.65F, 1},
    {73, kClear},
    {73, kKey, 0.0F, 0, 0, 0, 0},
    {74, kClear},
    {74, kKey, 0.0F, 0, 0, 0, 0},
    {75, kClear},
    {75, kKey, 0.0F, 0, 0, 0, 0},
    {76, kClear},
    {76, kKey, 0.0F, 0, 0, 0, 0},
    // The content background: it jumps past the middle, where the text turns dark.
    {277, kClear},
    {277, kKey, 0.0F, 0, 0, 0.15F, 1},
    {277, kKey, 0.5F, 0, 0, 0.35F, 1, true},
    {277, kKey, 0.501F, 0, 0, 0.50F, 1},
    {277, kKey, 1.0F, 0, 0, 0.95F, 1},
    {304, kClear},
    {304, kKey, 1.0F, 0, 0, 0.92F, 1},
    {304, kKey, 0.5F, 0, 0, 0.76F, 1},
    {304, kKey, 0.0F, 0, 0, 0.38F, 1},
    {309, kClear},
    {309, kKey, 0.0F, 0, 0, 0.35F, 1},
    {309, kKey, 1.0F, 0, 0, 0.75F, 1},
    {365, kClear},
    {365, kKey, 0.0F, 0.58F, 0.70F, 0.60F, 1},
    {365, kKey, 1.0F, 0.58F, 0.80F, 0.80F, 1},
};

}  // namespace

void ApplyKeyframeThemeTable(qelui::ui::KeyframeThemeEditor& editor) {
  using qelui::ui::ColorID;
  using Value = qelui::ui::KeyframeThemeEditor::KeyValue;
  for (const KeyframeThemeEntry& entry : kKeyframeTheme) {
    const auto id = static_cast<ColorID>(entry.mColorID);
    switch (entry.mKind) {
      // Removes keys the colour already has, which would otherwise remain between the new ones.
      case EntryKind::kClear: editor.ClearColorKeyValue(id); break;
      case EntryKind::kKeyValue:
        editor.SetColorKeyValue(
            id, entry.mKey,
            Value(entry.mHue, entry.mSaturation, entry.mBrightness, entry.mAlpha, entry.mHolds));
        break;
      default: QEL_ASSERT(false);
    }
  }
  // Sets the brightness to the value it already has; the call is there for the recomputation,
  // after all keys are in place.
  editor.SetBrightness(editor.GetBrightness());
}

}  // namespace qelvesklumo::canvas
