#include <qelvesklumo/library/property_model/connection.hpp>

#include <boost/signals2/connection.hpp>

namespace tamrel {

connection_t::connection_t(const boost::signals2::connection& connection)
    : connection_m(std::make_shared<const boost::signals2::connection>(connection)) {}

void connection_t::disconnect() const noexcept {
  if (connection_m) connection_m->disconnect();
}

bool connection_t::connected() const noexcept { return connection_m && connection_m->connected(); }

}  // namespace tamrel
