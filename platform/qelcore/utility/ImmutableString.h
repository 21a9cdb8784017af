#pragma once

// Names of themes, settings and sections: values that any thread may copy. Nothing here throws
// but for the allocation.

#include <qelcore/string/Strings.h>

#include <compare>
#include <utility>

namespace qelcore::utility {

// The name of something, such as a theme, a setting or a section, in UTF-8. It can be replaced but
// not edited. The default is the null string, which is empty.
class ImmutableString {
 public:
  ImmutableString() = default;
  ImmutableString(const char* text) : mText(text) {}
  explicit ImmutableString(UTF8String text) : mText(std::move(text)) {}

  bool empty() const { return mText.empty(); }
  const UTF8String& ToUTF8() const { return mText; }
  UTF16String ToString() const { return string::UTF8to16(mText); }

  friend auto operator<=>(const ImmutableString&, const ImmutableString&) = default;

 private:
  UTF8String mText;
};

}  // namespace qelcore::utility
