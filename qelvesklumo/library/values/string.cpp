/*
 * Hands c_str() to the standard inserter, so the stream's width and fill apply.
 */
#include <qelvesklumo/library/values/string.hpp>

#include <ostream>

namespace tamrel {
inline namespace version_1 {

std::ostream& operator<<(std::ostream& out, const string_t& text) { return out << text.c_str(); }

}  // namespace version_1
}  // namespace tamrel
