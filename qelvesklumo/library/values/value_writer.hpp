#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>

#include <iosfwd>

// Values are written in the format that is installed on the stream (see bix_cel_format.hpp).
// Without one they take a plain form that cannot be read back: no quotes, brackets or separators.
//
// An error inside a value sets failbit (badbit if memory ran out), and nothing more of the value is
// written. The error itself is thrown only if the stream's exception mask has that bit.

namespace tamrel {
inline namespace version_1 {

// Throws std::logic_error, whatever the mask, if the value is of none of the languages' own types.
std::ostream& operator<<(std::ostream& out, const any_regular_t& value);

std::ostream& operator<<(std::ostream& out, const array_t& array);

// The entries come in the order of their keys.
std::ostream& operator<<(std::ostream& out, const dictionary_t& dictionary);

}  // namespace version_1

// Writes one element of a container. A format may accept types that operator<< refuses.
void write_atom(std::ostream& out, const any_regular_t& value);

}  // namespace tamrel
