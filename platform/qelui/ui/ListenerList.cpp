/*
 * Keeps listeners' slots in order of adding; a disconnected slot stays in the list until the next
 * Add sweeps it out.
 */
#include <qelui/ui/ListenerList.h>

#include <qelcore/config/ErrorManager.h>

#include <algorithm>

namespace qelui::ui {

ListenerListBase::~ListenerListBase() {
  // A delivery that is under way still holds the slots.
  for (const auto& slot : mSlots) {
    slot->Disconnect();
  }
}

Connection ListenerListBase::Add(std::shared_ptr<detail::ListenerSlot> slot) {
  mSlots.erase(std::remove_if(mSlots.begin(), mSlots.end(),
                              [](const auto& kept) { return !kept->IsConnected(); }),
               mSlots.end());
  return Connection(mSlots.emplace_back(std::move(slot)));
}

void ListenerListBase::ForEach(const std::function<void(const void*)>& call) const {
  // The copy keeps the slots alive and the loop valid if a listener adds another or destroys the
  // list; nothing after it touches a member.
  const auto slots = mSlots;
  for (const auto& slot : slots) {
    if (!slot->IsConnected()) continue;
    slot->Deliver([&](const void* listener) {
      qelcore::config::ExecuteTopLevelFunction([&] { call(listener); });
    });
  }
}

}  // namespace qelui::ui
