#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <memory>
#include <string>

namespace tamrel {

// Writes numbers for people to read, with the digits and separators of the user's locale. Copies
// are cheap and independent.
class QELVESKLUMO_API number_formatter_t {
 public:
  // For the current locale, with the empty pattern.
  number_formatter_t();

  // Follows a change of the user's locale, keeping the pattern.
  void update_locale();

  // `pattern` is a Unicode number pattern in UTF-8, such as "#,##0.0 px". One that is malformed
  // leaves the pattern as it was.
  void set_format(const std::string& pattern);

  // The empty text if the locale has no number format.
  std::string format(double number) const;

 private:
  struct implementation_t;

  std::string pattern_m;
  std::shared_ptr<const implementation_t> formatter_m;
};

// Gives the text "formatter_format_number error" for a value that is no number.
std::string formatter_format_number(const number_formatter_t& formatter,
                                    const any_regular_t& value);

}  // namespace tamrel
