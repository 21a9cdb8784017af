#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>

#include <cstddef>
#include <memory>
#include <span>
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

  // Throws bad_cast, and changes nothing, unless the top value is a T.
  template <class T>
  T& top_as() {
    return const_cast<T&>(top().cast<T>());
  }

  // `value` must not lie on the stack.
  void push(any_regular_t&& value) {
    if (size_m == slots_m.size()) grow();
    std::construct_at(&slots_m[size_m++], std::move(value));
  }
  void push(const any_regular_t& value) { push(any_regular_t(value)); }

  any_regular_t pop() {
    any_regular_t& value = top();
    --size_m;
    return std::move(value);
  }

  template <class T>
  T pop_as() {
    T value = std::move(top_as<T>());
    pop();
    return value;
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
  void grow();
  void clear() noexcept;

  // The slots from `size_m` on hold empty values, which need no destruction. That keeps pushing and
  // popping short enough to be inlined.
  std::vector<any_regular_t> slots_m;
  std::size_t size_m = 0;
  std::size_t floor_m = 0;
};

}  // namespace tamrel::implementation
