#pragma once

#include <memory>

namespace boost::signals2 {
class connection;
}

namespace tamrel {

// A handle to one observer of a sheet. It owns nothing: dropping it leaves the observer connected,
// and it may outlive the sheet. Copies refer to the same observer.
class connection_t {
 public:
  connection_t() = default;
  explicit connection_t(const boost::signals2::connection& connection);

  // The observer is not called again, not even by an update that is under way. It is destroyed at
  // once or, if it is running, when it returns. Does nothing if the connection has already ended.
  void disconnect() const noexcept;

  bool connected() const noexcept;

 private:
  // Shared, so that the public headers need not know the signal library's.
  std::shared_ptr<const boost::signals2::connection> connection_m;
};

}  // namespace tamrel
