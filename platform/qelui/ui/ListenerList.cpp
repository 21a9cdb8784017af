#include <qelui/ui/ListenerList.h>

#include <qelcore/config/ErrorManager.h>

#include <algorithm>

namespace qelui::ui {

ListenerListBase::~ListenerListBase() {
  // A delivery that is under way still holds the slots.
  for (const auto& slot : mSlots) {
    slot->reset();
  }
}

Connection ListenerListBase::Add(std::shared_ptr<const void> listener) {
  mSlots.erase(
      std::remove_if(mSlots.begin(), mSlots.end(), [](const auto& slot) { return !*slot; }),
      mSlots.end());
  return Connection(mSlots.emplace_back(std::make_shared<Connection::Slot>(std::move(listener))));
}

void ListenerListBase::ForEach(const std::function<void(const void*)>& call) const {
  const auto slots = mSlots;
  for (const auto& slot : slots) {
    if (const Connection::Slot listener = *slot) {
      qelcore::config::ExecuteTopLevelFunction([&] { call(listener.get()); });
    }
  }
}

}  // namespace qelui::ui
