/*
 * Checks geometry, surface drawing and text measurement by their results. The surface tests draw
 * into a small in-memory image through Drawn, then read single pixels or the bounds of the ink.
 * The font tests compare widths, wrapped lines and baselines with each other or with what a Qt
 * line edit shows, so that they need no fixed numbers for a particular typeface. Two of them also
 * ask for enough fonts or texts to put the font cache under pressure.
 */
#include <qelui/paint/Font.h>
#include <qelui/paint/Path.h>
#include <qelui/ui/Theme.h>
#include <tests/platform/qelui/paint/Canvas.h>
#include <tests/support/ui/Ink.h>

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPainter>

#include <limits>
#include <string>
#include <vector>

namespace qelui::paint {
namespace {

using test_support::Drawn;
using test_support::InkBounds;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

FontP DefaultFont(float size = 12) { return {ui::GetFontName(), {}, size}; }

TEST(Geometry, RoundsOutwardAndSurvivesAnyCoordinate) {
  // Edges move apart, not to the nearest integer: x runs from 0.5 to 10.5 and so covers 0 to 11,
  // while y runs from -0.5 to 0.5 and covers -1 to 1, a height of 2.
  EXPECT_EQ(RoundOutward(RectF32{0.5F, -0.5F, 10, 1}), (RectI32{0, -1, 11, 2}));
  EXPECT_EQ(RoundOutward(RectF32{kNaN, kNaN, 3, 3}), RectI32{});
  // Converting a float beyond the range of int is undefined in C++, so such extremes have to be
  // limited first. A positive width also shows that subtracting the edges did not overflow.
  EXPECT_GT(RoundOutward(RectF32{-1e30F, 0, kInfinity, 1}).width, 0);
}

TEST(Geometry, MatricesComposeAndKeepRectanglesUpright) {
  const ScaleMatrixT<float> inner{.offset = {1, 2}, .scale = {2, 2}};
  const ScaleMatrixT<float> outer{.offset = {10, 0}, .scale = {-1, 3}};
  // Then applies its receiver first: inner takes (4, 5) to (9, 12), and outer takes that to (1,
  // 36).
  EXPECT_EQ(inner.Then(outer).Map(PointF32{4, 5}), outer.Map(inner.Map(PointF32{4, 5})));
  // The negative scale mirrors x: edges 1 and 5 land on 9 and 5, so the result has to start at the
  // smaller one to keep a positive width.
  EXPECT_EQ(outer.Map(RectF32{1, 1, 4, 2}), (RectF32{5, 3, 4, 6}));
}

TEST(Surface, FrameLiesInsideItsRectangleAtAnyDensity) {
  for (const int density : {1, 2}) {
    const QImage image = Drawn(
        [](auto& surface) {
          surface.StrokeRect({10, 5, 20, 10}, kBlack);
        },
        density);
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 5) * density, QSize(20, 10) * density));
    // The frame is one logical pixel thick and grows inward from x = 10: at density 2 it fills
    // columns 20 and 21, and 22 is white again.
    EXPECT_EQ(image.pixelColor(11 * density - 1, 10 * density), Qt::black);
    EXPECT_EQ(image.pixelColor(11 * density, 10 * density), Qt::white);
  }
}

TEST(Surface, StateNestsAndOutlastsSuspension) {
  const QImage image = Drawn([](SurfaceInterface& surface) {
    // From here a coordinate v lands on pixel 10 + 2 * v, so the clip below covers pixels 10 to 30
    // both ways.
    surface.Transform({.offset = {10, 10}, .scale = {2, 2}});
    surface.ClipTo(RectF32{0, 0, 10, 10});
    {
      const SurfaceStateScope scope(surface);
      // A nested clip intersects with the outer one: 5 to 55 is cut to 5 to 10, which is pixels 20
      // to 30.
      surface.ClipTo(RectF32{5, 5, 50, 50});
      // Both calls interrupt the surface's drawing; the fill after them must still obey the
      // transform and the two clips.
      surface.GetQPainter();
      surface.Suspend();
      surface.FillRect({0, 0, 100, 100}, kBlack);
    }
    // Drawn with only the outer clip left: -5 to 1 is cut to 0 to 1, so the ink starts at pixel
    // 10. If the inner clip stayed, nothing would show here; if the outer one were lost, the ink
    // would start at 0.
    surface.FillRect({-5, 0, 6, 1}, kBlack);
  });
  EXPECT_EQ(InkBounds(image), QRect(10, 10, 20, 20));
  EXPECT_EQ(image.pixelColor(20, 20), Qt::black);
  EXPECT_EQ(image.pixelColor(19, 19), Qt::white);
}

TEST(Surface, FillsOverlapsAndGradients) {
  const QImage image = Drawn([](SurfaceInterface& surface) {
    // The rectangles overlap from x = 40 to 60. The pixel read at 50 would stay white under an
    // even-odd rule; filled, it is halfway from black to red, so red is about 128 and green 0.
    surface.Fill(PathP().AddRect({0, 0, 60, 40}).AddRect({40, 0, 60, 40}),
                 {kBlack, BrushP::Gradient{{0, 0}, {100, 0}, {1, 0, 0, 1}}});
  });
  EXPECT_NEAR(image.pixelColor(50, 20).red(), 128, 3);
  EXPECT_EQ(image.pixelColor(50, 20).green(), 0);
}

TEST(Surface, AlignsTextOnItsOriginAndTruncatesIt) {
  const auto ink = [](std::u16string_view text, TextAlignment alignment, TextTruncation how) {
    return InkBounds(Drawn([&](auto& surface) {
      surface.DrawString(kBlack, DefaultFont(), text, {50, 20}, alignment, 40, how);
    }));
  };
  using enum TextAlignment;
  using enum TextTruncation;
  // The tolerances leave room for the blank margin that a glyph has beside its ink.
  EXPECT_NEAR(ink(u"HH", kLeft, kNone).left(), 50, 2);
  EXPECT_NEAR(ink(u"HH", kCenter, kNone).center().x(), 50, 2);
  EXPECT_NEAR(ink(u"HH", kRight, kNone).right(), 50, 3);

  // The untruncated text must exceed the limit of 40, or the loop below would prove nothing.
  EXPECT_GT(ink(u"HHHHHHHHHH", kLeft, kNone).width(), 40);
  for (const auto how : {kEnd, kEndEllipsis, kPathEllipsis}) {
    const int width = ink(u"HHHHHHHHHH", kLeft, how).width();
    // More than 20 shows that some letters were kept, and not just an ellipsis.
    EXPECT_TRUE(width > 20 && width <= 40) << width;
  }

  // A line break keeps the words apart, as a space does.
  const std::pair<const char16_t*, const char16_t*> breaks[] = {
      {u"H\nH", u"H H"}, {u"H\r\nH", u"H  H"}, {u"H\u2028H", u"H H"}};
  for (const auto& [broken, spaced] : breaks) {
    EXPECT_EQ(ink(broken, kLeft, kNone), ink(spaced, kLeft, kNone));
    EXPECT_EQ(DefaultFont().GetWidth(broken), DefaultFont().GetWidth(spaced));
  }
}

TEST(Font, BaselineIsWhereQtDrawsTheTextOfAField) {
  for (const float size : {10.0F, 12.0F, 13.0F, 15.0F}) {
    for (const int height : {21, 24, 27}) {
      const FontP font = DefaultFont(size);
      QLineEdit field;
      field.setFont(font.GetQFont());
      field.resize(60, height);
      // Comparing the empty field with the filled one leaves only the letters. H has no descender,
      // so its lowest row stands on the baseline; bottom() is the last row inside the rectangle,
      // hence the 1 added.
      const QImage empty = field.grab().toImage();
      field.setText("HH");
      const QImage shown = field.grab().toImage();
      EXPECT_EQ(
          test_support::ToLogical(test_support::ChangedBounds(empty, shown), shown).bottom() + 1,
          GetFontBaseline(font, ToFloat(RectI32{0, 0, 60, height})))
          << size << " in " << height;
    }
  }
}

TEST(Font, WrapsAtBreaksAndBetweenWords) {
  const FontP font = DefaultFont();
  // One unit of slack keeps rounding from splitting the two words.
  const float width = font.GetWidth(u"one two") + 1;
  using Lines = std::vector<std::u16string_view>;
  EXPECT_EQ(font.Wrap(u"one two three\n\nsix", width), (Lines{u"one two", u"three", u"", u"six"}));
  // Even with no usable width each line takes a character, since wrapping could not advance
  // otherwise.
  EXPECT_EQ(font.Wrap(u"ab", kNaN), (Lines{u"a", u"b"}));
  EXPECT_EQ(font.Wrap(u"a b", kInfinity), Lines{u"a b"});
  EXPECT_EQ(font.GetWrappedHeight(u"", width), font.GetLineHeight());
}

TEST(Font, TakesAnySizeAndOutlivesTheCache) {
  const FontP first = DefaultFont();
  const float width = first.GetWidth(u"text");
  for (const float size : {0.0F, -3.0F, kNaN, kInfinity}) {
    EXPECT_GT(DefaultFont(size).GetAscent(), 0) << size;
  }
  for (float size = 1; size < 300; ++size) {
    DefaultFont(size);
  }
  // The font made before the 299 sizes above must still measure as it did.
  EXPECT_EQ(first.GetWidth(u"text"), width);
  EXPECT_GT(FontP(ui::GetFontName(), u"Bold Italic", 12).GetWidth(u"text"), width);
}

// Texts that share their starts, and more of them than a font remembers, so that the cache is
// emptied and filled again on the way.
TEST(Font, RemembersTheWidthOfEachTextThroughAFullCache) {
  const FontP font = DefaultFont(13);
  std::vector<std::u16string> texts = {u"", std::u16string(128, u'w'), std::u16string(129, u'w')};
  for (int index = 0; index != 5000; ++index) {
    // Index 27 gives 27 times i, then B, m and one W. The pattern repeats after 3640 texts, so the
    // last 1360 already ask for known ones.
    texts.push_back(std::u16string(static_cast<std::size_t>(index % 40), u'i') +
                    std::u16string(1, static_cast<char16_t>(u'A' + index % 26)) + u"m" +
                    std::u16string(static_cast<std::size_t>(index / 26 % 7), u'W'));
  }
  std::vector<float> measured;
  for (const auto& text : texts)
    measured.push_back(font.GetWidth(text));
  // Backwards, so that the order of lookups differs from the order of filling. The index is tested
  // before it is lowered, so the body still runs for 0.
  for (std::size_t index = texts.size(); index-- != 0;) {
    EXPECT_EQ(font.GetWidth(texts[index]), measured[index]) << index;
  }
  EXPECT_EQ(measured[0], 0);
  EXPECT_LT(font.GetWidth(u"iAm"), font.GetWidth(u"iiAm"));
}

}  // namespace
}  // namespace qelui::paint
