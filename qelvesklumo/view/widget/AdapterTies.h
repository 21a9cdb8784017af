#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/BlockAllocator.h>
#include <qelui/ui/Connection.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/library/binding/controller.hpp>
#include <qelvesklumo/library/binding/view.hpp>
#include <qelvesklumo/library/property_model/connection.hpp>

#include <boost/container/small_vector.hpp>

#include <functional>
#include <memory>

namespace tamrel {
class sheet_t;
}

namespace qelvesklumo {

// Every way into one adapter, from controls and from sheets. Both may outlive the adapter, and all
// these ways end when it goes, also if its constructor throws.
//
// Whatever comes in through a tie runs under a lock on the view. An adapter is therefore still
// there after it has called out, even if the call released its view.
class QELVESKLUMO_API AdapterTies {
 public:
  explicit AdapterTies(ViewHandle view) : mView(std::move(view)) {}
  AdapterTies(const AdapterTies&) = delete;
  AdapterTies& operator=(const AdapterTies&) = delete;
  ~AdapterTies();

  // Wraps `function` so that it runs under a lock on the view, and not at all once the view has
  // been released or the adapter has gone. Its result is dropped.
  template <typename Function>
  auto Guard(Function function) const {
    return qelcore::utility::FromBlocks{
        [tie = std::weak_ptr(Tie()), function = std::move(function)](auto&&... arguments) mutable {
          const auto view = tie.lock();
          if (const auto lock = view ? view->Lock() : nullptr) {
            std::invoke(function, std::forward<decltype(arguments)>(arguments)...);
          }
        }};
  }

  // Ends the connection when the adapter goes.
  void Keep(qelui::ui::Connection connection) { mListeners.emplace_back(std::move(connection)); }
  void Keep(tamrel::connection_t connection);

  // Shows the cell in `view`, now and after each change. Throws std::logic_error unless the cell is
  // an output or interface cell.
  void AttachView(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_view_t view);

  // As AttachView, for the cell that the widget shows as its value: while the view is being made,
  // the values wait in the view's holder until it is first measured (see HoldDisplay), so that an
  // adapter's constructor must not expect its value to be shown yet.
  void AttachValueView(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_view_t view);

  // Calls `show` in the same way: with the values that wait, just before the view is first
  // measured, or at once if it has been. For a text that a control shows, which is costly to lay
  // out and which nothing reads before the measuring. Not once the adapter has gone.
  template <typename Show>
  void ShowBeforeMeasuring(Show show) {
    ShowHeld(qelcore::utility::FromBlocks{std::move(show)});
  }

  // Gives `controller` a setter that sets the cell and updates the sheet, and has it follow the
  // cell's enabled state. Throws std::logic_error unless the cell is an input or interface cell.
  void AttachController(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_controller_t controller);

 private:
  void ShowHeld(std::function<void()> show);

  // What the guarded functions hold on to, made with the first of them: many adapters have none.
  const std::shared_ptr<const ViewHandle>& Tie() const {
    if (!mTie) {
      mTie = std::allocate_shared<const ViewHandle>(qelcore::utility::BlockAllocation<ViewHandle>(),
                                                    mView);
    }
    return mTie;
  }

  ViewHandle mView;
  mutable std::shared_ptr<const ViewHandle> mTie;
  // Every adapter has ties, and most have one or two to a control and as many to sheets: these stay
  // inside the adapter, which is made and freed along with them. The sheets' are ended newest
  // first.
  boost::container::small_vector<qelui::ui::ScopedConnection, 2> mListeners;
  boost::container::small_vector<tamrel::connection_t, 3> mBindings;
};

}  // namespace qelvesklumo
