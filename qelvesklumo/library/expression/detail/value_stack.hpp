#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>

#include <cstddef>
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
        : stack_m(stack), outer_floor_m(std::exchange(stack.floor_m, stack.values_m.size())) {}
    frame_t(const frame_t&) = delete;
    frame_t& operator=(const frame_t&) = delete;

    ~frame_t() {
      while (stack_m.values_m.size() > stack_m.floor_m) {
        stack_m.values_m.pop_back();
      }
      stack_m.floor_m = outer_floor_m;
    }

   private:
    value_stack_t& stack_m;
    std::size_t outer_floor_m;
  };

  value_stack_t() = default;

  // Frames belong to the stack on which they were opened, and are not copied.
  value_stack_t(const value_stack_t& other) : values_m(other.values_m) {}
  value_stack_t& operator=(const value_stack_t& other) {
    values_m = other.values_m;
    return *this;
  }

  bool empty() const { return values_m.size() <= floor_m; }

  // The deepest comes first.
  std::span<any_regular_t> top(std::size_t count) {
    if (values_m.size() < floor_m + count) throw_invalid_expression();
    return std::span(values_m).last(count);
  }

  any_regular_t& top() { return top(1).front(); }

  template <class T>
  void push(T&& value) {
    values_m.emplace_back(std::forward<T>(value));
  }

  void drop(std::size_t count = 1) {
    for (std::size_t left = top(count).size(); left > 0; --left) {
      values_m.pop_back();
    }
  }

  // Throws bad_cast, and changes nothing, unless the top value is a T.
  template <class T>
  T& top_as() {
    return const_cast<T&>(top().cast<T>());
  }

  template <class T>
  T pop_as() {
    T value = std::move(top_as<T>());
    values_m.pop_back();
    return value;
  }

  any_regular_t pop() {
    any_regular_t value = std::move(top());
    values_m.pop_back();
    return value;
  }

  // `result` takes the place of the top `count` values.
  void replace(std::size_t count, any_regular_t result) {
    drop(count);
    push(std::move(result));
  }

 private:
  std::vector<any_regular_t> values_m;
  std::size_t floor_m = 0;
};

}  // namespace tamrel::implementation
