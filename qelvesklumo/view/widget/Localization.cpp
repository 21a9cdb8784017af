/*
 * Asks the toolkit's Localizer for translations, converting between UTF-8 keys and UTF-16 answers.
 * An empty answer counts as no translation, and both LocalizeString overloads then leave the
 * caller's text untouched.
 */
#include <qelvesklumo/view/widget/Localization.h>

#include <qelcore/config/Localizer.h>

#include <stdexcept>

namespace qelvesklumo {

using qelcore::UTF16String;
using qelcore::config::Localizer;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

bool LocalizeString(UTF16String& text) {
  if (text.empty()) return false;
  UTF16String translation = Localizer::Get()->GetLocalizedString(UTF16to8(text));
  if (translation.empty()) return false;
  text = std::move(translation);
  return true;
}

bool LocalizeString(qelcore::UTF8String& text) {
  const UTF16String translation = Localizer::Get()->GetLocalizedString(text);
  if (translation.empty()) return false;
  text = UTF16to8(translation);
  return true;
}

UTF16String Localized(UTF16String text) {
  // The parameter is this function's own copy, so it can be translated in place. The answer is
  // dropped, since an untranslated text is returned unchanged.
  LocalizeString(text);
  return text;
}

UTF16String Localized(std::string_view text) { return qelcore::config::Localize(text); }

UTF16String ReadText(const dictionary_t& params, name_t key) {
  const auto* text = tamrel::get_if<string_t>(params, key);
  return text ? UTF8to16(text->view()) : UTF16String();
}

UTF16String ReadLocalizedText(const dictionary_t& params, name_t key) {
  const auto* text = tamrel::get_if<string_t>(params, key);
  return text ? Localized(text->view()) : UTF16String();
}

void ThrowLocalizedError(std::string_view key) {
  // runtime_error takes narrow text, hence UTF-8.
  throw std::runtime_error(UTF16to8(Localized(key)));
}

}  // namespace qelvesklumo
