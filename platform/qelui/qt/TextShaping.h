#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qelui::qt {

// Choosing and placing the glyphs of a text costs more than anything else that measuring or drawing
// it does, and a view measures the same texts many times while it lays itself out. So each text is
// shaped once for each font and width, and what was shaped latest is remembered, up to a number of
// characters. UI thread only.

// A text laid out on one line.
struct ShapedLine {
  QList<QGlyphRun> runs;
  float width = 0;     // The advance, to where the next text would begin.
  float baseline = 0;  // From the top of the line.
};

ShapedLine ShapeLine(const QString& text, const QFont& font);
// The same for `text` as one line, in which a line break stands as a space. It is looked up where
// it lies, and copied only if it has to be shaped and remembered.
ShapedLine ShapeLine(std::u16string_view text, const QFont& font);

// Where the lines of `text` begin and how long they are, broken at its line separators and between
// words (or else anywhere) where a line would be wider than `width`. There is at least one line.
std::vector<std::pair<qsizetype, qsizetype>> WrapLines(const QString& text, const QFont& font,
                                                       float width);

// The beginning of `text` that fits in `width`, with an ellipsis at the end or in the middle unless
// `mode` is Qt::ElideNone, which cuts at the last character that fits.
QString TruncateLine(const QString& text, const QFont& font, float width, Qt::TextElideMode mode);

// How many texts the three functions above have shaped, and how many characters those held.
std::uint64_t GetShapingCount();
std::uint64_t GetShapedCharacterCount();

}  // namespace qelui::qt
