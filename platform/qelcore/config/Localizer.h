#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>

#include <memory>

namespace qelcore::config {

// Translates keys of the form "$$$/area/key=English text". This class is the default, and knows
// only English; a host derives its own. The localizer is installed and used on the UI thread.
class QELVESKLUMO_API Localizer {
 public:
  // Never null.
  static std::shared_ptr<const Localizer> Get();

  // Returns the localizer that it replaces. Null stands for the default.
  static std::shared_ptr<const Localizer> Set(std::shared_ptr<const Localizer> localizer);

  virtual ~Localizer() = default;

  // What follows the first "=" of `key`, or all of a key that has none. Empty if `key` does not
  // begin with "$$$/".
  virtual UTF16String GetLocalizedString(std::string_view key) const;
};

// The translation of `text`, or `text` itself if the translation is empty.
QELVESKLUMO_API UTF16String Localize(std::string_view text);
// The same by `localizer`: for many texts, which one localizer translates, fetched once.
QELVESKLUMO_API UTF16String Localize(const Localizer& localizer, std::string_view text);

}  // namespace qelcore::config
