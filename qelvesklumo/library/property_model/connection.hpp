#pragma once

#include <cstddef>

namespace boost::signals2 {
class connection;
}

namespace tamrel {

// A handle to one observer of a sheet. It owns nothing: dropping it leaves the observer connected,
// and it may outlive the sheet. Copies refer to the same observer.
class connection_t {
 public:
  connection_t() noexcept;
  explicit connection_t(const boost::signals2::connection& connection) noexcept;
  connection_t(const connection_t& other) noexcept;
  connection_t(connection_t&& other) noexcept;
  connection_t& operator=(const connection_t& other) noexcept;
  connection_t& operator=(connection_t&& other) noexcept;
  ~connection_t();

  // The observer is not called again, not even by an update that is under way. It is destroyed at
  // once or, if it is running, when it returns. Does nothing if the connection has already ended.
  void disconnect() const noexcept;

  bool connected() const noexcept;

 private:
  boost::signals2::connection& get() noexcept;
  const boost::signals2::connection& get() const noexcept;

  // Holds the signal library's connection, a weak pointer, in place: the public headers need not
  // know that library, and making or copying a handle allocates nothing.
  alignas(void*) std::byte storage_m[2 * sizeof(void*)];
};

}  // namespace tamrel
