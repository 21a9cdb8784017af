#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamrel::implementation {

// A machine's operands. Scripts can make up token arrays, so asking for more values than there are
// throws std::runtime_error. A push invalidates all references.
class value_stack_t {
 public:
  // While a frame lasts the stack appears to start empty. What is left in it goes with it.
  class frame_t {
   public:
    explicit frame_t(value_stack_t& stack)
        : stack_m(stack), outer_floor_m(std::exchange(stack.floor_m, stack.size_m)) {}
    frame_t(const frame_t&) = delete;
    frame_t& operator=(const frame_t&) = delete;

    ~frame_t() {
      if (!stack_m.empty()) stack_m.clear();
      stack_m.floor_m = outer_floor_m;
    }

   private:
    value_stack_t& stack_m;
    std::size_t outer_floor_m;
  };

  value_stack_t() = default;

  // Frames belong to the stack on which they were opened, and are not copied.
  value_stack_t(const value_stack_t& other) : slots_m(other.slots_m), size_m(other.size_m) {}
  value_stack_t& operator=(const value_stack_t& other);

  bool empty() const { return size_m <= floor_m; }
  bool holds(std::size_t count) const { return size_m >= floor_m + count; }

  // The deepest comes first.
  std::span<any_regular_t> top(std::size_t count) {
    if (size_m < floor_m + count) throw_invalid_expression();
    return std::span(slots_m).subspan(size_m - count, count);
  }

  any_regular_t& top() {
    if (empty()) throw_invalid_expression();
    return slots_m[size_m - 1];
  }

  // Throws bad_cast, and changes nothing, unless the top value is a T. The value on the stack may
  // share what it holds with a value that the caller still has; writing through the result leaves
  // that value alone.
  template <class T>
  T& top_as() {
    any_regular_t& value = top();
    T* held = value.get_if<T>();
    if (!held) [[unlikely]]
      throw_bad_cast(value, type_info<T>());
    return *held;
  }

  // `value` must not lie on the stack.
  void push(any_regular_t&& value) {
    if (size_m == slots_m.size()) grow();
    std::construct_at(&slots_m[size_m++], std::move(value));
  }
  void push(const any_regular_t& value) { push(any_regular_t(value)); }
  // A number is made in its slot, with no value to move from and destroy.
  void push_number(double number) {
    if (size_m == slots_m.size()) grow();
    std::construct_at(&slots_m[size_m++], number);
  }

  any_regular_t pop() {
    any_regular_t& value = top();
    --size_m;
    return std::move(value);
  }

  // A long array or a dictionary would be copied to be taken apart: `pop_holding` keeps it shared.
  template <class T>
    requires(!std::is_same_v<T, array_t> && !std::is_same_v<T, dictionary_t>)
  T pop_as() {
    T value = std::move(top_as<T>());
    pop();
    return value;
  }

  // The top value, as it is, once it is known to hold a T: throws bad_cast, and changes nothing,
  // unless it does.
  template <class T>
  any_regular_t pop_holding() {
    const any_regular_t& value = top();
    if (!value.holds<T>()) [[unlikely]]
      throw_bad_cast(value, type_info<T>());
    return pop();
  }

  void drop(std::size_t count = 1) {
    for (any_regular_t& value : top(count)) {
      std::destroy_at(&value);
      std::construct_at(&value);
    }
    size_m -= count;
  }

  // `result` takes the place of the top `count` values.
  void replace(std::size_t count, any_regular_t&& result) {
    drop(count);
    push(std::move(result));
  }

 private:
  [[noreturn]] static void throw_bad_cast(const any_regular_t& value, type_info_t wanted);
  void grow();
  void clear() noexcept;

  // The slots from `size_m` on hold empty values, which need no destruction. That keeps pushing and
  // popping short enough to be inlined.
  std::vector<any_regular_t> slots_m;
  std::size_t size_m = 0;
  std::size_t floor_m = 0;
};

}  // namespace tamrel::implementation
