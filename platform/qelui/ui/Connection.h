#pragma once

// Handles to the listeners of a control or a list, which own nothing: dropping one leaves its
// listener connected, and disconnecting is safe at any time on the UI thread. Nothing here throws.

#include <memory>
#include <utility>

namespace qelui::ui {

namespace detail {

// One listener of a list, in the one block that the list and the listener's handles share. The
// listener goes when it is disconnected, or when its call returns if it is running, so that what
// it holds goes with it while a handle may keep the block.
class ListenerSlot {
 public:
  ListenerSlot() = default;
  ListenerSlot(const ListenerSlot&) = delete;
  ListenerSlot& operator=(const ListenerSlot&) = delete;
  virtual ~ListenerSlot() = default;

  bool IsConnected() const noexcept { return mConnected; }

  void Disconnect() noexcept {
    if (std::exchange(mConnected, false) && mCalls == 0) DestroyListener();
  }

  // Calls `call` with the listener, which stays alive until `call` returns.
  template <typename Call>
  void Deliver(Call&& call) {
    ++mCalls;
    const struct Finish {
      ListenerSlot& slot;
      ~Finish() {
        if (--slot.mCalls == 0 && !slot.mConnected) slot.DestroyListener();
      }
    } finish{*this};
    call(Listener());
  }

 private:
  virtual const void* Listener() const noexcept = 0;
  virtual void DestroyListener() noexcept = 0;

  bool mConnected = true;
  int mCalls = 0;
};

}  // namespace detail

// Stands for one listener in a list. Dropping the handle leaves the listener connected.
class Connection {
 public:
  Connection() = default;

  // Removes and frees the listener. Safe at any time: twice, after the list has gone, or during a
  // delivery, which then no longer reaches it. A listener that is running is freed on its return.
  void Disconnect() noexcept {
    if (const auto slot = mSlot.lock()) slot->Disconnect();
  }

  bool IsConnected() const noexcept {
    const auto slot = mSlot.lock();
    return slot && slot->IsConnected();
  }

 private:
  friend class ListenerListBase;

  explicit Connection(std::weak_ptr<detail::ListenerSlot> slot) : mSlot(std::move(slot)) {}

  std::weak_ptr<detail::ListenerSlot> mSlot;
};

// Disconnects when it goes.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : mConnection(std::move(connection)) {}
  ScopedConnection(ScopedConnection&&) noexcept = default;
  ScopedConnection& operator=(ScopedConnection other) noexcept {
    std::swap(mConnection, other.mConnection);
    return *this;
  }
  ~ScopedConnection() { mConnection.Disconnect(); }

 private:
  Connection mConnection;
};

}  // namespace qelui::ui
