#pragma once

// The clean-ups and objects of one view's connections, undone newest first when the assemblage
// goes. It belongs to the thread that made it; a clean-up must not throw.

#include <qelcore/config/Export.h>

#include <boost/container/static_vector.hpp>

#include <concepts>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>

namespace tamrel {

// Everything that has to be undone when a view goes. Its destructor runs the clean-ups newest
// first, so whatever was registered may rely on all that was registered before it.
class QELVESKLUMO_API assemblage_t {
 public:
  assemblage_t() = default;
  assemblage_t(const assemblage_t&) = delete;
  assemblage_t& operator=(const assemblage_t&) = delete;
  ~assemblage_t();

  // `action` must not throw.
  template <std::invocable Action>
  void cleanup(Action action) {
    push(action_t(std::move(action)));
  }

  // Makes a T that lives until its turn among the clean-ups. A small one lives in its clean-up; a
  // larger one in blocks that the assemblage shares among them and frees after the last clean-up.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    struct kept_t {
      T object;
      void operator()() const noexcept {}
    };
    if constexpr (action_t::fits_in_place<kept_t>) {
      return push(action_t(kept_t{T(std::forward<Args>(args)...)}))
          .template target<kept_t>()
          .object;
    } else {
      T* made = ::new (blocks().allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
      try {
        cleanup([made]() noexcept { made->~T(); });
      } catch (...) {
        made->~T();
        throw;
      }
      return *made;
    }
  }

 private:
  // One clean-up. A view registers hundreds, nearly all of them a pointer or two, which are kept in
  // place rather than each in an allocation of its own.
  class action_t {
   public:
    template <class Action>
    explicit action_t(Action action) {
      if constexpr (fits_in_place<Action>) {
        new (storage_m) Action(std::move(action));
        operations_m = &in_place<Action>;
      } else {
        new (storage_m) Action*(new Action(std::move(action)));
        operations_m = &on_heap<Action>;
      }
    }
    action_t(action_t&& other) noexcept : operations_m(other.operations_m) {
      operations_m->move(other.storage_m, storage_m);
    }
    action_t(const action_t&) = delete;
    action_t& operator=(const action_t&) = delete;
    action_t& operator=(action_t&&) = delete;
    ~action_t() { operations_m->destroy(storage_m); }

    void operator()() { operations_m->run(storage_m); }

    static constexpr std::size_t room = 4 * sizeof(void*);

    template <class Action>
    static constexpr bool fits_in_place =
        sizeof(Action) <= room && alignof(Action) <= alignof(std::max_align_t) &&
        std::is_nothrow_move_constructible_v<Action>;

    // The action that this was made from, if it fits in place.
    template <class Action>
      requires fits_in_place<Action>
    Action& target() noexcept {
      return held<Action>(storage_m);
    }

   private:
    struct operations_t {
      void (*run)(std::byte* storage);
      // Leaves `from` to be destroyed.
      void (*move)(std::byte* from, std::byte* to) noexcept;
      void (*destroy)(std::byte* storage) noexcept;
    };

    template <class Action>
    static Action& held(std::byte* storage) {
      return *std::launder(reinterpret_cast<Action*>(storage));
    }

    template <class Action>
    static constexpr operations_t in_place{
        .run = [](std::byte* storage) { held<Action>(storage)(); },
        .move = [](std::byte* from,
                   std::byte* to) noexcept { new (to) Action(std::move(held<Action>(from))); },
        .destroy = [](std::byte* storage) noexcept { held<Action>(storage).~Action(); },
    };

    template <class Action>
    static constexpr operations_t on_heap{
        .run = [](std::byte* storage) { (*held<Action*>(storage))(); },
        .move =
            [](std::byte* from, std::byte* to) noexcept {
              new (to) Action*(std::exchange(held<Action*>(from), nullptr));
            },
        .destroy = [](std::byte* storage) noexcept { delete held<Action*>(storage); },
    };

    alignas(std::max_align_t) std::byte storage_m[room];
    const operations_t* operations_m;
  };

  // Clean-ups beyond the first few, newest last; each run is twice as long as the one before it.
  struct run_t;

  action_t& push(action_t&& action);
  std::pmr::memory_resource& blocks();
  bool empty() const noexcept { return first_m.empty(); }
  bool overflowed() const noexcept { return rest_m != nullptr; }
  action_t& newest() noexcept;
  void drop_newest() noexcept;

  // Made for the first object that does not fit in its clean-up: most assemblages have none.
  std::unique_ptr<std::pmr::monotonic_buffer_resource> blocks_m;
  // Most assemblages hold the few ties of one control, which stay inline. Neither part moves what
  // it holds as it grows or shrinks at the end, so each object stays where it was made.
  boost::container::static_vector<action_t, 4> first_m;
  // The newest run of those that come after `first_m`, made when it is full; null while it is not.
  // A run that its last clean-up leaves empty goes.
  run_t* rest_m = nullptr;
};

}  // namespace tamrel
