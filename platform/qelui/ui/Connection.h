#pragma once

// Handles to the listeners of a control or a list, which own nothing: dropping one leaves its
// listener connected, and disconnecting is safe at any time on the UI thread. Nothing here throws.

#include <memory>
#include <utility>

namespace qelui::ui {

// Stands for one listener in a list. Dropping the handle leaves the listener connected.
class Connection {
 public:
  Connection() = default;

  // Removes and frees the listener. Safe at any time: twice, after the list has gone, or during a
  // delivery, which then no longer reaches it. A listener that is running is freed on its return.
  void Disconnect() noexcept {
    if (const auto slot = mSlot.lock()) slot->reset();
  }

  bool IsConnected() const noexcept {
    const auto slot = mSlot.lock();
    return slot && *slot;
  }

 private:
  friend class ListenerListBase;

  // Holds the listener until it is disconnected.
  using Slot = std::shared_ptr<const void>;

  explicit Connection(std::weak_ptr<Slot> slot) : mSlot(std::move(slot)) {}

  std::weak_ptr<Slot> mSlot;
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
