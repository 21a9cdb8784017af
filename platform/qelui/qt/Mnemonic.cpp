#include <qelui/qt/Mnemonic.h>

namespace qelui::qt {

MarkedText ParseMnemonic(std::u16string_view source) {
  MarkedText result;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == u'&' && i + 1 < source.size() && source[i + 1] != u' ') {
      if (source[++i] != u'&' && result.mnemonic == controls::kNoMnemonic) {
        result.mnemonic = static_cast<int>(result.text.size());
      }
    }
    result.text += source[i];
  }
  return result;
}

}  // namespace qelui::qt
