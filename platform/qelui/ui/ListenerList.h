#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/Connection.h>

#include <boost/container/small_vector.hpp>

#include <functional>
#include <memory>
#include <optional>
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

  // A listener and its slot, made in one block.
  template <typename Function>
  class SlotOf final : public detail::ListenerSlot {
   public:
    explicit SlotOf(Function listener) : mListener(std::move(listener)) {}

   private:
    const void* Listener() const noexcept override { return &*mListener; }
    void DestroyListener() noexcept override { mListener.reset(); }

    std::optional<Function> mListener;
  };

 private:
  // Most lists have one listener at most.
  boost::container::small_vector<std::shared_ptr<detail::ListenerSlot>, 1> mSlots;
};

template <typename... Args>
class ListenerList : private ListenerListBase {
 public:
  using Listener = std::function<void(Args...)>;

  // An empty function is not added.
  Connection Add(Listener listener) {
    if (!listener) return {};
    return ListenerListBase::Add(std::make_shared<SlotOf<Listener>>(std::move(listener)));
  }

  // Calls the listeners in the order in which they were added. One that is added meanwhile waits
  // for the next delivery. A listener may destroy the list, which ends the delivery. What a
  // listener throws goes to the error manager, and the others still run.
  void Notify(Args... args) const {
    ForEach([&](const void* listener) { (*static_cast<const Listener*>(listener))(args...); });
  }
};

}  // namespace qelui::ui
