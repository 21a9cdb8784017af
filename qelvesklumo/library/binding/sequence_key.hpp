#pragma once

// Keys of a sequence's elements and the values that a model shares with its views. A key may
// outlive its element and then names nothing. Values, for the model's thread.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/copy_on_write.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <memory>

namespace tamrel {

class sequence_model;

// An element's value, as a sequence model shares it with its views.
using sequence_value_t = copy_on_write<any_regular_t>;

inline namespace version_0 {

// Names one element of a sequence model. A key may outlive its element: it then names nothing, and
// never comes to equal the key of another.
class QELVESKLUMO_API sequence_key {
 public:
  // The end key, which names no element. As an insertion point it means after the last one.
  sequence_key() = default;

  // The element's current value; the empty value if there is no element.
  sequence_value_t value() const;

  friend bool operator==(const sequence_key& a, const sequence_key& b) noexcept {
    return !a.element_m.owner_before(b.element_m) && !b.element_m.owner_before(a.element_m);
  }

  // An order of keys, for keeping them in a map: it stays the same after their elements go.
  struct less {
    bool operator()(const sequence_key& a, const sequence_key& b) const noexcept {
      return a.element_m.owner_before(b.element_m);
    }
  };

 private:
  friend class tamrel::sequence_model;
  struct element_t;

  explicit sequence_key(const std::shared_ptr<element_t>& element) : element_m(element) {}

  std::weak_ptr<element_t> element_m;
};

}  // namespace version_0

using sequence_keys_t = vector<sequence_key>;

namespace implementation {

template <>
inline constexpr type_instance_t type_record<sequence_key> = {
    .name_m = "sequence_key:version_0:tamrel", .parameter_m = {&type_record<any_regular_t>}};
template <>
inline constexpr type_instance_t type_record<sequence_keys_t> = {
    .name_m = "vector:version_1:tamrel", .parameter_m = {&type_record<sequence_key>}};

}  // namespace implementation
}  // namespace tamrel
