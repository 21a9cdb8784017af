#include <qelvesklumo/library/property_model/connection.hpp>

#include <boost/signals2/connection.hpp>

#include <new>
#include <utility>

namespace tamrel {

using boost::signals2::connection;

static_assert(sizeof(connection) <= sizeof(connection_t) &&
              alignof(connection_t) % alignof(connection) == 0);

connection_t::connection_t() noexcept { new (storage_m) connection(); }

connection_t::connection_t(const connection& other) noexcept { new (storage_m) connection(other); }

connection_t::connection_t(const connection_t& other) noexcept : connection_t(other.get()) {}

connection_t::connection_t(connection_t&& other) noexcept {
  new (storage_m) connection(std::move(other.get()));
}

connection_t& connection_t::operator=(const connection_t& other) noexcept {
  get() = other.get();
  return *this;
}

connection_t& connection_t::operator=(connection_t&& other) noexcept {
  get() = std::move(other.get());
  return *this;
}

connection_t::~connection_t() { get().~connection(); }

void connection_t::disconnect() const noexcept { get().disconnect(); }

bool connection_t::connected() const noexcept { return get().connected(); }

connection& connection_t::get() noexcept {
  return *std::launder(reinterpret_cast<connection*>(storage_m));
}

const connection& connection_t::get() const noexcept {
  return *std::launder(reinterpret_cast<const connection*>(storage_m));
}

}  // namespace tamrel
