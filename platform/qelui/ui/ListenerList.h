#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/BlockAllocator.h>
#include <qelui/ui/Connection.h>

#include <boost/container/small_vector.hpp>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace qelui::ui {

// The share of ListenerList that does not depend on what the listeners take.
class QELVESKLUMO_API ListenerListBase {
 public:
  ListenerListBase() = default;
  ListenerListBase(const ListenerListBase&) = delete;
  ListenerListBase& operator=(const ListenerListBase&) = delete;
  ~ListenerListBase();

 protected:
  Connection Add(std::shared_ptr<detail::ListenerSlot> slot);
  void ForEach(const std::function<void(const void* listener)>& call) const;

 private:
  // Most lists have one listener at most.
  boost::container::small_vector<std::shared_ptr<detail::ListenerSlot>, 1> mSlots;
};

template <typename... Args>
class ListenerList : private ListenerListBase {
 public:
  using Listener = std::function<void(Args...)>;

  // An empty function is not added. Any other callable is kept as it is, in its slot's block,
  // rather than in a function that would take a block of its own; the slots come from blocks of
  // many.
  template <std::invocable<Args&...> Function>
  Connection Add(Function listener) {
    if constexpr (std::is_same_v<Function, Listener> || std::is_pointer_v<Function>) {
      if (!listener) return {};
    }
    return ListenerListBase::Add(std::allocate_shared<SlotOf<Function>>(
        qelcore::utility::BlockAllocation<SlotOf<Function>>(), std::move(listener)));
  }

  // Calls the listeners in the order in which they were added. One that is added meanwhile waits
  // for the next delivery. A listener may destroy the list, which ends the delivery. What a
  // listener throws goes to the error manager, and the others still run.
  void Notify(Args... args) const {
    ForEach([&](const void* slot) { static_cast<const Slot*>(slot)->Call(args...); });
  }

 private:
  // A slot that can call its listener whatever its type.
  class Slot : public detail::ListenerSlot {
   public:
    virtual void Call(Args&... args) const = 0;

   private:
    const void* Listener() const noexcept final { return this; }
  };

  // A listener and its slot, made in one block.
  template <typename Function>
  class SlotOf final : public Slot {
   public:
    explicit SlotOf(Function listener) : mListener(std::move(listener)) {}

    void Call(Args&... args) const override { std::invoke(*mListener, args...); }

   private:
    void DestroyListener() noexcept override { mListener.reset(); }

    // A listener may change what it holds as it runs, as one in a function may.
    mutable std::optional<Function> mListener;
  };
};

}  // namespace qelui::ui
