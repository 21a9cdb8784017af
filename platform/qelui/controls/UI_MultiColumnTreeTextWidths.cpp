// How a multi-column tree measures the texts of its cells: a measure of many short texts, each of
// which is the sum of its letters' advances and of what each pair of them adds, kept per font. A
// pair that the font lays out as a shape of its own, a ligature, is no such sum: the letters beside
// it may kern against the ligature otherwise than against its letters, and a text that has one is
// shaped whole.

#include <qelui/controls/UI_MultiColumnTree.h>

#include <qelui/paint/Font.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qelui::controls {

float UI_MultiColumnTree::GetCellTextWidth(const paint::FontP& font, std::u16string_view text) {
  return static_cast<float>(
      QFontMetricsF(font.GetQFont())
          .horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))));
}

namespace {

// The letters whose shapes do not depend on their neighbours beyond the next one: printable Latin,
// Greek and Cyrillic, without the marks that combine with the letter before them.
constexpr char16_t kFirstPairedLetter = u' ';
constexpr char16_t kEndOfPairedLetters = 0x0500;
constexpr char16_t kTableLetters = 0x80;  // Pairs of these are kept in a table; others in a map.

bool IsPairedLetter(char16_t letter) {
  if (letter >= kFirstPairedLetter && letter < 0x7F) return true;
  if (letter < kFirstPairedLetter || letter >= kEndOfPairedLetters) return false;
  if (letter >= 0x7F && letter < 0xA0) return false;      // Controls.
  if (letter == 0xAD) return false;                       // A soft hyphen.
  if (letter >= 0x0300 && letter < 0x0370) return false;  // Combining marks.
  if (letter >= 0x0483 && letter < 0x048A) return false;  // Cyrillic combining marks.
  return true;
}

}  // namespace

struct UI_MultiColumnTree::CellTextWidths::Cache {
  explicit Cache(const QFont& font) : font(font), metrics(font) {
    advances.fill(kUnknown);
    tablePairs.fill(kUnknown);
  }

  // Quiet, so that a sum over letters that includes one not yet measured is itself unknown.
  static constexpr qreal kUnknown = std::numeric_limits<qreal>::quiet_NaN();
  // What a ligature adds, so that a sum over letters that includes one is no width.
  static constexpr qreal kLigature = std::numeric_limits<qreal>::infinity();

  static bool IsKnown(qreal value) { return !std::isnan(value); }

  qreal Whole(std::u16string_view text) const {
    return metrics.horizontalAdvance(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }

  qreal Advance(char16_t letter) {
    const qreal advance = advances[letter - kFirstPairedLetter];
    return IsKnown(advance) ? advance : MeasureAdvance(letter);
  }

  [[gnu::noinline]] qreal MeasureAdvance(char16_t letter) {
    return advances[letter - kFirstPairedLetter] = Whole({&letter, 1});
  }

  // What the pair takes beyond the advances of its letters: its kerning, or its ligature.
  qreal Pair(char16_t first, char16_t second) {
    if (first >= kTableLetters || second >= kTableLetters) return MappedPair(first, second);
    qreal& adjustment =
        tablePairs[static_cast<std::size_t>(first - kFirstPairedLetter) * kTableLetters + second];
    return IsKnown(adjustment) ? adjustment : (adjustment = MeasurePair(first, second));
  }

  // The width of a text of printable ASCII alone from the letters and pairs measured so far,
  // added up in the same order as operator() does; unknown for any other text, or for one with a
  // letter or pair not yet measured.
  qreal KnownAsciiWidth(std::u16string_view text) const {
    const auto printable = [](char16_t letter) {
      return letter >= kFirstPairedLetter && letter < 0x7F;
    };
    if (text.empty()) return 0;
    char16_t previous = text.front();
    if (!printable(previous)) return kUnknown;
    qreal width = advances[previous - kFirstPairedLetter];
    for (const char16_t letter : text.substr(1)) {
      if (!printable(letter) || (letter == u'f' && previous == u'f')) return kUnknown;
      width += advances[letter - kFirstPairedLetter];
      width += tablePairs[static_cast<std::size_t>(previous - kFirstPairedLetter) * kTableLetters +
                          letter];
      previous = letter;
    }
    return std::isinf(width) ? kUnknown : width;
  }

  [[gnu::noinline]] qreal MappedPair(char16_t first, char16_t second) {
    const auto [at, added] = pairs.try_emplace((std::uint32_t{first} << 16) | second, 0);
    if (added) at->second = MeasurePair(first, second);
    return at->second;
  }

  [[gnu::noinline]] qreal MeasurePair(char16_t first, char16_t second) {
    const char16_t both[] = {first, second};
    if (Glyphs({both, 2}) != std::vector{Glyph(first), Glyph(second)}) return kLigature;
    return Whole({both, 2}) - Advance(first) - Advance(second);
  }

  // The shapes of `text` as the font lays it out.
  std::vector<quint32> Glyphs(std::u16string_view text) const {
    QTextLayout layout(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QList<quint32> indexes = run.glyphIndexes();
      glyphs.insert(glyphs.end(), indexes.begin(), indexes.end());
    }
    return glyphs;
  }

  // The one shape of a letter on its own, or none where it takes more or fewer.
  quint32 Glyph(char16_t letter) {
    const auto [at, added] = glyphs.try_emplace(letter, kNoGlyph);
    if (added) {
      const std::vector<quint32> shapes = Glyphs({&letter, 1});
      if (shapes.size() == 1) at->second = shapes.front();
    }
    return at->second;
  }
  static constexpr quint32 kNoGlyph = std::numeric_limits<quint32>::max();

  QFont font;
  QFontMetricsF metrics;
  std::array<qreal, kEndOfPairedLetters - kFirstPairedLetter> advances;
  std::array<qreal, std::size_t{kTableLetters - kFirstPairedLetter} * kTableLetters> tablePairs;
  std::unordered_map<std::uint32_t, qreal> pairs;
  std::unordered_map<char16_t, quint32> glyphs;
};

UI_MultiColumnTree::CellTextWidths::CellTextWidths(const paint::FontP& font)
    : mCache(std::make_unique<Cache>(font.GetQFont())) {}
UI_MultiColumnTree::CellTextWidths::CellTextWidths(CellTextWidths&&) noexcept = default;
UI_MultiColumnTree::CellTextWidths& UI_MultiColumnTree::CellTextWidths::operator=(
    CellTextWidths&&) noexcept = default;
UI_MultiColumnTree::CellTextWidths::~CellTextWidths() = default;

float UI_MultiColumnTree::CellTextWidths::operator()(std::u16string_view text) {
  Cache& cache = *mCache;
  // Most texts of a tree are made of letters that its earlier rows have measured already.
  if (const qreal known = cache.KnownAsciiWidth(text); Cache::IsKnown(known)) {
    return static_cast<float>(known);
  }
  qreal width = 0;
  char16_t previous = 0;
  for (const char16_t letter : text) {
    // Three letters may make one shape, as "ffi" does, which its pairs do not tell.
    if (!IsPairedLetter(letter) || (letter == u'f' && previous == u'f')) {
      return static_cast<float>(cache.Whole(text));
    }
    width += cache.Advance(letter);
    if (previous != 0) width += cache.Pair(previous, letter);
    previous = letter;
  }
  return static_cast<float>(std::isinf(width) ? cache.Whole(text) : width);
}

}  // namespace qelui::controls
