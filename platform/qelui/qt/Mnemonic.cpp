/*
 * Strips ampersand marks from a label in one pass, within its own buffer.
 */
#include <qelui/qt/Mnemonic.h>

#include <utility>

namespace qelui::qt {

MarkedText ParseMnemonic(std::u16string_view source) {
  return ParseMnemonic(qelcore::UTF16String(source));
}

MarkedText ParseMnemonic(qelcore::UTF16String&& source) {
  MarkedText result;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // The write position never passes the read position. "A&&B &Cut" becomes "A&B Cut" with
    // mnemonic 4; later marks are dropped but do not move it.
    if (source[i] == u'&' && i + 1 < source.size() && source[i + 1] != u' ') {
      if (source[++i] != u'&' && result.mnemonic == controls::kNoMnemonic) {
        result.mnemonic = static_cast<int>(kept);
      }
    }
    source[kept++] = source[i];
  }
  source.resize(kept);
  result.text = std::move(source);
  return result;
}

}  // namespace qelui::qt
