/*
 * Composes the message once, at construction, from the names that the two type descriptions
 * report, so that what() only returns a pointer into the exception's own string.
 */
#include <qelvesklumo/library/values/bad_cast.hpp>

namespace tamrel {
namespace {

std::string describe(const std::string& from, const std::string& to) {
  return "bad_cast: " + from + " -> " + to;
}

}  // namespace

bad_cast::bad_cast() : what_m("bad_cast") {}

bad_cast::bad_cast(const std::type_info& from, const std::type_info& to)
    : what_m(describe(from.name(), to.name())) {}

bad_cast::bad_cast(const type_info_t& from, const type_info_t& to)
    : what_m(describe(from.name(), to.name())) {}

const char* bad_cast::what() const noexcept { return what_m.c_str(); }

}  // namespace tamrel
