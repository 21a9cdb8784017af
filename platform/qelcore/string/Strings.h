#pragma once

// The library's two kinds of text and the conversions between them. Pure functions, for any thread;
// ill-formed input never fails but becomes U+FFFD.

#include <qelcore/config/Export.h>
#include <string>
#include <string_view>

namespace qelcore {

using UTF8String = std::string;
using UTF16String = std::u16string;

namespace string {

// Ill-formed input is never an error: each bad sequence becomes U+FFFD.
QELVESKLUMO_API UTF16String UTF8to16(std::string_view text);
QELVESKLUMO_API UTF8String UTF16to8(std::u16string_view text);

// Widens byte by byte, and so garbles UTF-8 text beyond ASCII.
QELVESKLUMO_API UTF16String AsciiToUTF16(std::string_view text);

// `text` without the white space, no-break spaces included, at its ends.
QELVESKLUMO_API std::u16string_view TrimBlanks(std::u16string_view text);

// Full Unicode case mapping, the same in every locale. The result may be longer than `text`.
QELVESKLUMO_API UTF16String ToUpperCase(std::u16string_view text);

}  // namespace string
}  // namespace qelcore
