#pragma once

#include <qelcore/string/Strings.h>

#include <utility>

namespace qelcore::utility {

// A random universally unique identifier.
class Guid {
 public:
  static Guid CreateUnique();

  // The usual 36 characters: lower-case hexadecimal digits in five groups.
  UTF16String AsString() const& { return mText; }
  UTF16String AsString() && { return std::move(mText); }

 private:
  explicit Guid(UTF16String text) : mText(std::move(text)) {}

  UTF16String mText;
};

}  // namespace qelcore::utility
