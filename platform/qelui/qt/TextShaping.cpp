#include <qelui/qt/TextShaping.h>

#include <qelui/qt/ApplicationStatic.h>
#include <qelui/qt/Conversions.h>

#include <QCache>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace qelui::qt {
namespace {

std::uint64_t gShapings = 0;
std::uint64_t gShapedCharacters = 0;

struct Key {
  QString text;
  QFont font;
  float width = std::numeric_limits<float>::infinity();
  Qt::TextElideMode mode = Qt::ElideNone;

  friend bool operator==(const Key&, const Key&) = default;
  friend size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.width, key.mode);
  }
};

// The cost of an entry is the length of its text, so that a long text pushes out many short ones.
// A line's glyphs take some fifty bytes a character. The lines and breaks hold the texts of a few
// large views, which is what a layout measures again and again: a larger cache would only keep
// the texts of views long closed, and make an application that opens many views slower at each.
constexpr qsizetype kRememberedCharacters = 32'768;

template <typename Result, qsizetype kCharacters>
struct Cache : QCache<Key, Result> {
  Cache() : QCache<Key, Result>(kCharacters) {}
};

// Whether the text of a key belongs to someone else, so that a key to be kept needs a copy of it.
enum class Borrowed : bool { kNo, kYes };

// Looks `key` up in the cache of its kind, and shapes the text only if it is not there.
template <typename Result, qsizetype kCharacters, typename Shape>
Result Remembered(Key key, Shape shape, Borrowed borrowed = Borrowed::kNo) {
  auto& cache = ApplicationStatic<Cache<Result, kCharacters>>();
  if (const Result* known = cache.object(key)) return *known;
  ++gShapings;
  gShapedCharacters += static_cast<std::uint64_t>(key.text.size());
  Result result = shape(key);
  if (borrowed == Borrowed::kYes) key.text = QString(key.text.constData(), key.text.size());
  const qsizetype cost = std::max<qsizetype>(key.text.size(), 1);
  cache.insert(std::move(key), new Result(result), cost);
  return result;
}

ShapedLine ShapeText(const Key& key) {
  QTextLayout layout(key.text, key.font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The runs of the one line as it gives them: the layout's own list would gather the runs of each
  // font through a hash, only to draw the same glyphs at the same places.
  return ShapedLine{line.glyphRuns(), static_cast<float>(line.horizontalAdvance()),
                    static_cast<float>(line.ascent())};
}

}  // namespace

ShapedLine ShapeLine(const QString& text, const QFont& font) {
  return Remembered<ShapedLine, kRememberedCharacters>({text, font}, ShapeText);
}

ShapedLine ShapeLine(std::u16string_view text, const QFont& font) {
  if (text.find_first_of(u"\n\r\u2028\u2029") != text.npos) return ShapeLine(ToQtLine(text), font);
  // Most texts that are measured or drawn have been shaped already, and are found without a copy.
  const QString borrowed =
      QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), std::ssize(text));
  return Remembered<ShapedLine, kRememberedCharacters>({borrowed, font}, ShapeText, Borrowed::kYes);
}

std::vector<std::pair<qsizetype, qsizetype>> WrapLines(const QString& text, const QFont& font,
                                                       float width) {
  using Lines = std::vector<std::pair<qsizetype, qsizetype>>;
  return Remembered<Lines, kRememberedCharacters>(
      {text, font, width > 0 ? width : 0}, [](const Key& key) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(QString(key.text).replace(u'\n', QChar::LineSeparator), key.font);
        layout.setTextOption(option);

        Lines lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
          line.setLineWidth(key.width);
          lines.emplace_back(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (lines.empty()) lines.emplace_back(0, key.text.size());
        return lines;
      });
}

QString TruncateLine(const QString& text, const QFont& font, float width, Qt::TextElideMode mode) {
  return Remembered<QString, 16'384>({text, font, width, mode}, [](const Key& key) {
    if (key.mode != Qt::ElideNone) {
      return QFontMetricsF(key.font).elidedText(key.text, key.mode, key.width);
    }
    QTextLayout layout(key.text, key.font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return key.text.left(line.xToCursor(key.width, QTextLine::CursorOnCharacter));
  });
}

std::uint64_t GetShapingCount() { return gShapings; }

std::uint64_t GetShapedCharacterCount() { return gShapedCharacters; }

}  // namespace qelui::qt
