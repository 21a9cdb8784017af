#pragma once

// The strings of the languages, as values, for any thread; nothing throws but for the allocation.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/vector.hpp>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace tamrel {
namespace implementation {

// Zero-terminated text that is one pointer wide. It may hold zero units of its own. Copies share
// their units, which a text that is written copies first, so that passing a text around costs no
// allocation; the count of holders is atomic, so that copies may be read on any thread.
template <class Unit>
class terminated_text {
 public:
  using value_type = Unit;
  using const_iterator = const Unit*;

  constexpr terminated_text() noexcept = default;
  terminated_text(const Unit* text) : terminated_text(text, length_of(text)) {}
  terminated_text(const Unit* text, std::size_t length) {
    if (length == 0) return;
    block_m = block_t::make(length + 1);
    block_m->fill(text, length);
  }
  terminated_text(const terminated_text& other) noexcept : block_m(other.block_m) {
    if (block_m) block_m->holders_m.fetch_add(1, std::memory_order_relaxed);
  }
  terminated_text(terminated_text&& other) noexcept
      : block_m(std::exchange(other.block_m, nullptr)) {}
  terminated_text& operator=(terminated_text other) noexcept {
    std::swap(block_m, other.block_m);
    return *this;
  }
  ~terminated_text() { block_t::release(block_m); }

  const Unit* c_str() const noexcept { return block_m ? block_m->units() : &no_text; }
  const Unit* begin() const noexcept { return c_str(); }
  const Unit* end() const noexcept { return c_str() + size(); }

  bool empty() const noexcept { return !block_m; }
  std::size_t size() const noexcept { return block_m ? block_m->length_m : 0; }
  std::size_t capacity() const noexcept { return block_m ? block_m->room_m - 1 : 0; }

  void push_back(Unit unit) { append(&unit, 1); }
  void append(const Unit* text) { append(text, length_of(text)); }
  // Grows as though the terminator were removed, the text inserted and a terminator pushed again.
  // `text` may lie in this string.
  void append(const Unit* text, std::size_t length) {
    if (length == 0) return;
    const std::size_t kept = size();
    std::size_t room = block_m ? block_m->room_m : 0;
    const bool own = block_m && block_m->holders_m.load(std::memory_order_acquire) == 1;
    if (own && room > kept + length) {
      std::copy(text, text + length, block_m->units() + kept);
      block_m->length_m = kept + length;
      block_m->units()[kept + length] = 0;
      return;
    }
    if (room < kept + length) room = std::max(kept + length, 2 * kept);
    if (room == kept + length) room = std::max<std::size_t>(2 * room, room + 1);
    block_t* grown = block_t::make(room);
    std::copy(begin(), end(), grown->units());
    grown->fill_after(kept, text, length);
    block_t::release(std::exchange(block_m, grown));
  }

  friend bool operator==(const terminated_text& a, const terminated_text& b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The units follow the block's header, up to `room_m` of them with the terminator.
  struct block_t {
    capture_allocator allocator_m;
    std::atomic<std::size_t> holders_m;
    std::size_t length_m;
    std::size_t room_m;

    static block_t* make(std::size_t room) {
      static_assert(alignof(Unit) <= alignof(block_t));
      if (room > (std::numeric_limits<std::size_t>::max() - sizeof(block_t)) / sizeof(Unit)) {
        throw std::bad_alloc();
      }
      const capture_allocator allocator;
      return ::new (allocator.allocate(sizeof(block_t) + room * sizeof(Unit)))
          block_t{allocator, 1, 0, room};
    }

    static void release(block_t* block) noexcept {
      if (!block || block->holders_m.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
      const capture_allocator allocator = block->allocator_m;
      block->~block_t();
      allocator.deallocate(block);
    }

    Unit* units() noexcept { return reinterpret_cast<Unit*>(this + 1); }

    void fill(const Unit* text, std::size_t length) noexcept { fill_after(0, text, length); }
    void fill_after(std::size_t kept, const Unit* text, std::size_t length) noexcept {
      std::copy(text, text + length, units() + kept);
      length_m = kept + length;
      units()[length_m] = 0;
    }
  };

  static constexpr Unit no_text = 0;

  static std::size_t length_of(const Unit* text) noexcept {
    std::size_t length = 0;
    while (text && text[length] != 0) {
      ++length;
    }
    return length;
  }

  block_t* block_m = nullptr;
};

}  // namespace implementation

inline namespace version_1 {

// The string of the languages: bytes, by convention UTF-8.
class string_t : public implementation::terminated_text<char> {
 public:
  using terminated_text::terminated_text;
  string_t(const std::string& text) : terminated_text(text.data(), text.size()) {}
  explicit string_t(std::string_view text) : terminated_text(text.data(), text.size()) {}

  std::string_view view() const noexcept { return {c_str(), size()}; }
  std::string str() const { return {c_str(), size()}; }
  explicit operator std::string() const { return str(); }
};

// Writes the text up to its first NUL.
QELVESKLUMO_API std::ostream& operator<<(std::ostream& out, const string_t& text);

// UTF-16 code units, neither validated nor normalized.
class string16_t : public implementation::terminated_text<unsigned short> {
 public:
  using terminated_text::terminated_text;
};

}  // namespace version_1
}  // namespace tamrel
