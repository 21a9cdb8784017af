#include <qelvesklumo/library/property_model/detail/observer_list.hpp>

#include <boost/signals2/signal.hpp>

#include <utility>

namespace tamrel::implementation {

class observer_list_t::signal_t : public boost::signals2::signal<void()> {};

observer_list_t::observer_list_t() noexcept = default;
observer_list_t::observer_list_t(observer_list_t&&) noexcept = default;
observer_list_t& observer_list_t::operator=(observer_list_t&&) noexcept = default;
observer_list_t::~observer_list_t() = default;

connection_t observer_list_t::connect_shared(std::shared_ptr<void> callback, void (*call)(void*)) {
  if (!signal_m) signal_m = std::make_unique<signal_t>();
  return connection_t(
      signal_m->connect([callback = std::move(callback), call] { call(callback.get()); }));
}

void observer_list_t::disconnect_all() noexcept {
  if (signal_m) signal_m->disconnect_all_slots();
}

void observer_list_t::notify_slots() { (*signal_m)(); }

}  // namespace tamrel::implementation
