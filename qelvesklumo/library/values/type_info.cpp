/*
 * Compares, orders and names type records by their content rather than their address. A record is
 * identified either by its std::type_info or by a library name with parameters, and each function
 * settles the first kind before it reads a name. Parameters are records too, so the functions
 * recurse through them.
 */
#include <qelvesklumo/library/values/type_info.hpp>

#include <qelvesklumo/library/values/name.hpp>

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <ostream>
#include <span>

namespace tamrel {
namespace implementation {
namespace {

// Only for records without type_info_m, since the others have a null name_m.
name_t name_of(const type_instance_t& record) { return {record.name_m, name_t::dont_copy_t{}}; }

std::span<const type_instance_t* const> parameters_of(const type_instance_t& record) {
  // If all three entries are used, find() returns the end and the span covers the whole array.
  return {record.parameter_m.begin(), std::ranges::find(record.parameter_m, nullptr)};
}

}  // namespace

bool type_instance_t::requires_std_rtti() const noexcept {
  // A pointer type needs RTTI although its record is named: its one parameter is an rtti_record.
  return type_info_m ||
         std::ranges::any_of(parameters_of(*this), &type_instance_t::requires_std_rtti);
}

bool operator==(const type_instance_t& a, const type_instance_t& b) noexcept {
  // Most comparisons are of a record with itself, as of the values of one list.
  if (&a == &b) return true;
  // A named record never equals one that is known by its std::type_info.
  if (a.type_info_m || b.type_info_m) {
    return a.type_info_m && b.type_info_m && *a.type_info_m == *b.type_info_m;
  }
  return name_of(a) == name_of(b) &&
         std::ranges::equal(parameters_of(a), parameters_of(b),
                            [](const auto* x, const auto* y) { return *x == *y; });
}

bool before(const type_instance_t& a, const type_instance_t& b) noexcept {
  if (a.type_info_m && b.type_info_m) return a.type_info_m->before(*b.type_info_m);
  // Exactly one record has a std::type_info here; `a` comes first if that one is `b`.
  if (a.type_info_m || b.type_info_m) return b.type_info_m != nullptr;
  if (name_of(a) != name_of(b)) return name_of(a) < name_of(b);
  // With equal names, a list that is a prefix of the other comes first.
  return std::ranges::lexicographical_compare(
      parameters_of(a), parameters_of(b),
      [](const auto* x, const auto* y) { return before(*x, *y); });
}

}  // namespace implementation

std::string type_info_t::name() const {
  if (record_m->type_info_m) return boost::core::demangle(record_m->type_info_m->name());

  std::string parameters;
  for (const auto* parameter : implementation::parameters_of(*record_m)) {
    // The first parameter opens the bracket, later ones follow a comma. The record of double*
    // gives "pointer<double*>" where the demangler writes the type that way.
    parameters += parameters.empty() ? '<' : ',';
    parameters += type_info_t(*parameter).name();
  }
  if (!parameters.empty()) parameters += '>';
  return record_m->name_m + parameters;
}

std::ostream& write_type_name(std::ostream& out, type_info_t type) { return out << type.name(); }

}  // namespace tamrel
