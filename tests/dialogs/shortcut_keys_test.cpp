/*
 * Checks how shortcut text is split and edited, and how a keyboard picture shows it. SplitKey and
 * ShortcutTable are tested on plain values, while KeyboardView is drawn to an image whose pixels
 * are compared with the colour constants. The pixel positions in KeyColor hold only for a view of
 * 300 by 150, so the drawing test must keep that size.
 */
#include <qelvesklumo/dialogs/hosts/KeyboardView.h>
#include <qelvesklumo/dialogs/hosts/ShortcutTable.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

namespace qelui::ksv {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

// The last plus separates modifiers from key unless it is the key itself: "Ctrl++" gives "Ctrl"
// and "+", and a lone "+" is a key without modifiers.
TEST(ShortcutKeys, TheLastPartIsTheKeyEvenWhenItIsAPlus) {
  const std::pair<std::u16string_view, KeyParts> cases[] = {
      {u"Ctrl+Shift+S", {u"Ctrl+Shift", u"S"}},
      {u"Ctrl++", {u"Ctrl", u"+"}},
      {u"+", {u"", u"+"}},
      {u"F5", {u"", u"F5"}},
      {u"", {u"", u""}},
  };
  for (const auto& [key, parts] : cases) {
    const KeyParts split = SplitKey(key);
    EXPECT_EQ(split.modifiers, parts.modifiers) << std::string(key.begin(), key.end());
    EXPECT_EQ(split.key, parts.key) << std::string(key.begin(), key.end());
  }
}

TEST(ShortcutTable, AKeyRunsOneCommandAndEveryEditCanBeUndone) {
  ShortcutTable table({.name = u"Set",
                       .shortcuts = {{u"cut", u"Cut", u"Edit", u"Ctrl+X"},
                                     {u"copy", u"Copy", u"Edit", u"Ctrl+C"}}});
  // Assign returns the row that lost the key, here row 0, or nullopt when no row did.
  EXPECT_EQ(table.Assign(1, u"Ctrl+X"), 0U);
  EXPECT_EQ(table.At(0).key, u"");
  EXPECT_EQ(table.At(1).key, u"Ctrl+X");
  EXPECT_EQ(table.Assign(1, u"Ctrl+X"), std::nullopt) << "no edit, nothing to undo";
  EXPECT_EQ(table.Assign(7, u"Ctrl+Y"), std::nullopt);
  table.Clear(1);
  EXPECT_EQ(table.FindKey(u"Ctrl+X"), std::nullopt);
  // Both rows have an empty key by now, yet an empty key must not find either of them.
  EXPECT_EQ(table.FindKey(u""), std::nullopt);

  // Two undos cover everything: the first brings back the cleared key, the second restores both
  // rows that Assign changed. The repeated Assign and the one for row 7, which does not exist,
  // left nothing to undo.
  table.Undo();
  table.Undo();
  EXPECT_FALSE(table.CanUndo());
  EXPECT_EQ(table.At(0).key, u"Ctrl+X");
  EXPECT_EQ(table.At(1).key, u"Ctrl+C");
}

// The variable is there so that the call runs while the globals are initialized, which enters the
// view in the shared control tests.
const bool kKeyboardViewContract = JoinControlContract<KeyboardView>({
    .name = "KeyboardView",
    .make = [] { return MakeRef<KeyboardView>(); },
    .set = [](KeyboardView& keyboard) { keyboard.SetKeys({u"S"}, u"Ctrl+S"); },
    .size = PointF32{300, 150},
});

// The colour of a key near its top left corner, clear of its outline and its label. The keys of a
// view of 300 by 150 are 26.4 pixels wide, 4 apart; each row of characters starts half a key
// further right, and the modifiers in the fifth row are twice as wide.
QColor KeyColor(const QImage& picture, int row, int column) {
  // Ten keys and nine gaps fill the width: 10 * 26.4 + 9 * 4 = 300. For S, row 2 and column 1, x
  // is 26.4 + 30.4 + 5 = 61.8 and y is 60.8 + 5 = 65.8, so pixel (61, 65) is read.
  const float key = 26.4F;
  const float x =
      row == 4 ? static_cast<float>(column) * (2 * key + 4) + 5
               : static_cast<float>(row) * key / 2 + static_cast<float>(column) * (key + 4) + 5;
  const float y = static_cast<float>(row) * (key + 4) + 5;
  return picture.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

QColor ToQColor(const paint::ColorRGBA& color) {
  // Alpha is left out, so the result is opaque.
  return QColor::fromRgbF(color.red, color.green, color.blue);
}

void ExpectNear(const QColor& actual, const QColor& expected) {
  // Allows a difference of 3 out of 255 in each channel, enough for rounding between float and
  // 8-bit colours.
  EXPECT_NEAR(actual.red(), expected.red(), 3) << actual.name().toStdString();
  EXPECT_NEAR(actual.green(), expected.green(), 3) << actual.name().toStdString();
  EXPECT_NEAR(actual.blue(), expected.blue(), 3) << actual.name().toStdString();
}

TEST(KeyboardView, MarksTheChosenKeyItsModifiersAndTheKeysInUse) {
  HostWindow host;
  const auto keyboard = host.Add(MakeRef<KeyboardView>(), {0, 0, 300, 150});
  keyboard->SetKeys({u"S", u"Q"}, u"Ctrl+S");
  const QImage picture = Screenshot(*keyboard);
  // S is both in use and chosen, and the chosen colour wins. Once no key is chosen, further down,
  // the same key falls back to the colour of keys in use.
  ExpectNear(KeyColor(picture, 2, 1), ToQColor(kChosenKeyColor));    // S
  ExpectNear(KeyColor(picture, 1, 0), ToQColor(kKeyInUseColor));     // Q
  ExpectNear(KeyColor(picture, 4, 0), ToQColor(kModifierKeyColor));  // Ctrl
  const QColor plain = KeyColor(picture, 1, 1);                      // W
  EXPECT_NE(plain, ToQColor(kKeyInUseColor));

  const auto* accessible = QAccessible::queryAccessibleInterface(keyboard->UI_GetPlatformView());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Keyboard: Ctrl+S");

  keyboard->SetKeys({u"S"}, {});
  const QImage after = Screenshot(*keyboard);
  ExpectNear(KeyColor(after, 2, 1), ToQColor(kKeyInUseColor));
  EXPECT_EQ(KeyColor(after, 4, 0), plain) << "no modifier is held";
}

}  // namespace
}  // namespace qelui::ksv
