#include <qelui/paint/Font.h>

#include <qelui/qt/ApplicationStatic.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/TextShaping.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qelui::paint {
namespace {

using qt::ToQt;

constexpr int kLargestSize = 512;

// Bounds on what is remembered. A full cache starts afresh.
constexpr std::size_t kMostFonts = 256;
constexpr std::size_t kMostWidths = 4096;
constexpr std::size_t kLongestRememberedText = 128;

// The widths of the short texts that one font has measured. The texts lie end to end in one
// string and the entries in one table, found through an open-addressed index; a full cache is
// emptied but keeps its storage, so that remembering a width costs no allocation once it is warm.
class RememberedWidths {
 public:
  std::optional<float> Find(std::u16string_view text) const {
    if (mIndex.empty()) return std::nullopt;
    const std::size_t hash = std::hash<std::u16string_view>()(text);
    for (std::size_t at = hash & Mask(); mIndex[at] != kEmpty; at = (at + 1) & Mask()) {
      const Entry& entry = mEntries[mIndex[at]];
      if (entry.hash == hash && TextOf(entry) == text) return entry.width;
    }
    return std::nullopt;
  }

  // `text` is not among the remembered ones.
  void Remember(std::u16string_view text, float width) {
    if (mEntries.size() == kMostWidths) Clear();
    if (2 * (mEntries.size() + 1) > mIndex.size())
      Reindex(std::max<std::size_t>(64, 2 * mIndex.size()));
    const Entry entry{std::hash<std::u16string_view>()(text),
                      static_cast<std::uint32_t>(mTexts.size()),
                      static_cast<std::uint32_t>(text.size()), width};
    mTexts.append(text);
    Place(entry.hash, static_cast<std::uint32_t>(mEntries.size()));
    mEntries.push_back(entry);
  }

 private:
  struct Entry {
    std::size_t hash;
    std::uint32_t start;
    std::uint32_t length;
    float width;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  std::size_t Mask() const { return mIndex.size() - 1; }
  std::u16string_view TextOf(const Entry& entry) const {
    return std::u16string_view(mTexts).substr(entry.start, entry.length);
  }

  void Place(std::size_t hash, std::uint32_t entry) {
    std::size_t at = hash & Mask();
    while (mIndex[at] != kEmpty)
      at = (at + 1) & Mask();
    mIndex[at] = entry;
  }

  void Reindex(std::size_t size) {
    mIndex.assign(size, kEmpty);
    for (std::size_t entry = 0; entry != mEntries.size(); ++entry) {
      Place(mEntries[entry].hash, static_cast<std::uint32_t>(entry));
    }
  }

  void Clear() {
    mEntries.clear();
    mTexts.clear();
    std::fill(mIndex.begin(), mIndex.end(), kEmpty);
  }

  std::vector<std::uint32_t> mIndex;  // A power of two in size, at most half full.
  std::vector<Entry> mEntries;
  std::u16string mTexts;
};

QFont MakeFont(std::u16string_view name, bool bold, bool italic, int size) {
  QFont font(ToQt(name));
  font.setPixelSize(size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

std::u16string_view TrimEnd(std::u16string_view text) {
  return text.substr(0, text.find_last_not_of(u" \t\r\n\u2028") + 1);
}

}  // namespace

struct FontP::Record {
  Record(std::u16string_view asked, const QFont& described)
      : name(asked), font(described), metrics(described) {}

  std::u16string name;  // As asked for, which the family that Qt chooses need not be.
  QFont font;
  QFontMetricsF metrics;  // Measures no text, which is shaped elsewhere.
  float ascent = static_cast<float>(metrics.ascent());
  float descent = static_cast<float>(metrics.descent());
  RememberedWidths widths;
};

FontP::FontP(std::u16string_view name, std::u16string_view style, float size) {
  struct Cache {
    using Key = std::tuple<int, bool, bool, std::u16string>;
    using Records = std::map<Key, std::shared_ptr<Record>, std::less<>>;

    Records records;
    // Most fonts are the one asked for just before, which is then spared the search.
    Records::const_iterator latest = records.end();
  };
  auto& cache = qt::ApplicationStatic<Cache>();
  auto& records = cache.records;

  const int pixels = std::clamp(qelcore::geom::RoundToPixels(size), 1, kLargestSize);
  const bool bold = style.find(u"Bold") != style.npos;
  const bool italic = style.find(u"Italic") != style.npos;
  const auto key = std::tuple(pixels, bold, italic, name);
  if (cache.latest == records.end() || cache.latest->first != key) {
    cache.latest = records.find(key);
  }
  if (cache.latest != records.end()) {
    mRecord = cache.latest->second;
    return;
  }
  if (records.size() == kMostFonts) records.clear();
  mRecord = std::make_shared<Record>(name, MakeFont(name, bold, italic, pixels));
  cache.latest = records.emplace(Cache::Key(pixels, bold, italic, name), mRecord).first;
}

FontP FontP::New(const SupplierInterface*, std::u16string_view name, std::u16string_view style,
                 float size) {
  return {name, style, size};
}

std::u16string_view FontP::GetName() const { return mRecord->name; }

float FontP::GetAscent() const { return mRecord->ascent; }

float FontP::GetDescent() const { return mRecord->descent; }

float FontP::GetLineHeight() const { return std::round(GetAscent() + GetDescent()); }

float FontP::GetLineBaseline() const { return std::round(GetAscent()); }

float FontP::GetWidth(std::u16string_view text) const {
  // Short texts are measured often, and are spared the look-up of their shape.
  auto& widths = mRecord->widths;
  if (const auto found = widths.Find(text)) return *found;

  const float width = qt::ShapeLine(text, mRecord->font).width;
  if (text.size() <= kLongestRememberedText) widths.Remember(text, width);
  return width;
}

std::vector<std::u16string_view> FontP::Wrap(std::u16string_view text, float width) const {
  std::vector<std::u16string_view> lines;
  for (const auto& [start, length] : qt::WrapLines(ToQt(text), mRecord->font, width)) {
    lines.push_back(TrimEnd(text.substr(start, length)));
  }
  return lines;
}

float FontP::GetWrappedHeight(std::u16string_view text, float width) const {
  return static_cast<float>(Wrap(text, width).size()) * GetLineHeight();
}

const QFont& FontP::GetQFont() const { return mRecord->font; }

}  // namespace qelui::paint

namespace qelui {

float GetFontBaseline(const paint::FontP& font, const RectF32& rect) {
  // Qt centres the larger of two heights that it gives a line, which differ by a pixel in some
  // sizes: the rounded sum of ascent and descent, and the sum of the two rounded.
  const float line =
      std::max(font.GetLineHeight(), std::round(font.GetAscent()) + std::round(font.GetDescent()));
  const float spare = std::max(0.0F, rect.height - line);
  return rect.y + std::floor((spare + 1) / 2) + font.GetLineBaseline();
}

}  // namespace qelui
