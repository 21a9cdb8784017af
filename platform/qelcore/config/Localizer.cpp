/*
 * Holds the process's localizer, by which Localize translates texts, falling back on the text
 * itself.
 */
#include <qelcore/config/Localizer.h>

#include <utility>

namespace qelcore::config {
namespace {

// Never destroyed, since destructors that run at exit may still raise errors.
std::shared_ptr<const Localizer>& InstalledLocalizer() {
  static auto* const localizer = new std::shared_ptr<const Localizer>(new Localizer);
  return *localizer;
}

}  // namespace

// Returned by value, so the caller's copy keeps the localizer alive if Set replaces it meanwhile.
std::shared_ptr<const Localizer> Localizer::Get() { return InstalledLocalizer(); }

std::shared_ptr<const Localizer> Localizer::Set(std::shared_ptr<const Localizer> localizer) {
  if (!localizer) localizer = std::make_shared<Localizer>();
  return std::exchange(InstalledLocalizer(), std::move(localizer));
}

UTF16String Localizer::GetLocalizedString(std::string_view key) const {
  if (!key.starts_with("$$$/")) return {};
  // The first "=" splits, so "$$$/a/b=x=y" gives "x=y".
  const std::size_t equals = key.find('=');
  return string::UTF8to16(equals == key.npos ? key : key.substr(equals + 1));
}

UTF16String Localize(std::string_view text) { return Localize(*Localizer::Get(), text); }

UTF16String Localize(const Localizer& localizer, std::string_view text) {
  UTF16String translation = localizer.GetLocalizedString(text);
  // Plain text such as "Open" is no key for the default localizer, which answers with nothing, and
  // so comes through unchanged.
  if (translation.empty()) return string::UTF8to16(text);
  return translation;
}

}  // namespace qelcore::config
