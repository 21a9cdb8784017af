/*
 * Gives each type of the languages a fixed library name in place of its std::type_info. Those
 * names decide equality and order and appear in the text of type_info_t::name(), so changing one
 * changes all three. The value and dictionary classes are only declared, which is enough for their
 * records because a named record never applies typeid to its type.
 */
#pragma once

// The types that the languages know, and their records.

#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/string.hpp>
#include <qelvesklumo/library/values/type_info.hpp>
#include <qelvesklumo/library/values/vector.hpp>

// The types that the languages know, and their records.

namespace tamrel {
inline namespace version_1 {

class any_regular_t;
class dictionary_t;

using array_t = vector<any_regular_t>;

struct empty_t {
  friend constexpr bool operator==(empty_t, empty_t) noexcept = default;
};

}  // namespace version_1

namespace implementation {

template <>
inline constexpr type_instance_t type_record<empty_t> = {.name_m = "empty_t:version_1:tamrel"};
template <>
inline constexpr type_instance_t type_record<name_t> = {.name_m = "name_t:version_1:tamrel"};
template <>
inline constexpr type_instance_t type_record<string_t> = {.name_m = "string_t:version_1:tamrel"};
// Must precede the records that refer to it: using type_record<any_regular_t> earlier would
// instantiate the primary template.
template <>
inline constexpr type_instance_t type_record<any_regular_t> = {
    .name_m = "any_regular_t:version_1:tamrel"};
template <>
inline constexpr type_instance_t type_record<array_t> = {
    .name_m = "vector:version_1:tamrel", .parameter_m = {&type_record<any_regular_t>}};
// The key type comes first, then the mapped type; the unused third entry stays null and ends the
// list.
template <>
inline constexpr type_instance_t type_record<dictionary_t> = {
    .name_m = "closed_hash_map:version_1:tamrel",
    .parameter_m = {&type_record<name_t>, &type_record<any_regular_t>}};

}  // namespace implementation
}  // namespace tamrel
