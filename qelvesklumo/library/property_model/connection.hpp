#pragma once

// Handles to observers of a sheet, which own nothing: dropping one leaves its observer connected,
// and it may outlive the sheet. On the sheet's thread; nothing here throws.

#include <qelcore/config/Export.h>

#include <memory>

namespace tamrel {

namespace implementation {
class observer_slot_t;
}

// A handle to one observer of a sheet. It owns nothing: dropping it leaves the observer connected,
// and it may outlive the sheet. Copies refer to the same observer.
class QELVESKLUMO_API connection_t {
 public:
  connection_t() noexcept = default;
  explicit connection_t(std::weak_ptr<implementation::observer_slot_t> slot) noexcept
      : slot_m(std::move(slot)) {}

  // The observer is not called again, not even by an update that is under way. It is destroyed at
  // once or, if it is running, when it returns. Does nothing if the connection has already ended.
  void disconnect() const noexcept;

  bool connected() const noexcept;

 private:
  std::weak_ptr<implementation::observer_slot_t> slot_m;
};

}  // namespace tamrel
