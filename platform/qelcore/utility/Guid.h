#pragma once

#include <qelcore/string/Strings.h>

#include <array>
#include <string_view>

namespace qelcore::utility {

// A random universally unique identifier.
class Guid {
 public:
  static Guid CreateUnique();

  // The usual 36 characters: lower-case hexadecimal digits in five groups. The view is the
  // identifier's own characters, for a caller that keeps them elsewhere than on the heap.
  std::u16string_view AsView() const { return {mText.data(), mText.size()}; }
  UTF16String AsString() const { return UTF16String(AsView()); }

 private:
  using Text = std::array<char16_t, 36>;
  explicit Guid(const Text& text) : mText(text) {}

  Text mText;
};

}  // namespace qelcore::utility
