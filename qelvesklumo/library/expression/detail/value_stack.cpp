/*
 * Copies, grows and clears the operand stack, keeping to the rule that slots past `size_m` hold
 * empty values.
 */
#include <qelvesklumo/library/expression/detail/value_stack.hpp>

#include <qelvesklumo/library/values/bad_cast.hpp>

#include <memory>

namespace tamrel::implementation {

// `floor_m` is left alone, as it belongs to the frames open on this stack.
value_stack_t& value_stack_t::operator=(const value_stack_t& other) {
  if (this != &other) {
    slots_m = other.slots_m;
    size_m = other.size_m;
  }
  return *this;
}

void value_stack_t::throw_bad_cast(const any_regular_t& value, type_info_t wanted) {
  throw bad_cast(value.type_info(), wanted);
}

// The added 8 lets an empty stack grow: 0, 8, 24, 56.
void value_stack_t::grow() { slots_m.resize(2 * slots_m.size() + 8); }

void value_stack_t::clear() noexcept { drop(size_m - floor_m); }

}  // namespace tamrel::implementation
