#pragma once

// Handles to views, which can tell whether a view has been released. A handle keeps its view only
// while a Lock() on it is held; copies refer to the same view. UI thread only; nothing here throws.

#include <qelcore/config/Export.h>
#include <qelui/ui/NodeHandle.h>

#include <functional>
#include <memory>
#include <utility>

namespace qelvesklumo {

class UI_LumoViewHolder;
class UI_QELLumoRoot;

// Refers to a view and can tell whether it has been released.
//
// Any call out of the library may release the view that made it, while that view's adapters, sheets
// or layout engine are still on the stack. So a view ends in two steps. Releasing it takes effect
// at once: it loses its name, its dialog closes and every handle to it turns null. It is destroyed
// when the last Lock() on it is dropped. Each way into a view takes a lock, mostly through Guard(),
// and the code behind it need not care.
class QELVESKLUMO_API ViewHandle {
 public:
  ViewHandle() = default;
  explicit ViewHandle(std::weak_ptr<UI_LumoViewHolder> view) : mView(std::move(view)) {}

  // The view that `root` belongs to. `root` is null or alive.
  explicit ViewHandle(const UI_QELLumoRoot* root);

  // The view, kept in memory for as long as the result is held; null once it has been released.
  // Hold the result on the stack only.
  std::shared_ptr<UI_LumoViewHolder> Lock() const;

  // Both are null if the view has no root or has been released.
  UI_QELLumoRoot* GetRoot() const;
  qelui::ui::UI_NodeSharedPtr GetRootContainer() const;

  // Releases the view, if that is still to do.
  void Release() const;

  // Wraps `function` so that it runs under a lock, and not at all once the view has been released.
  // Its result is dropped.
  template <typename Function>
  auto Guard(Function function) const {
    return [view = *this, function = std::move(function)](auto&&... arguments) {
      if (const auto lock = view.Lock()) {
        std::invoke(function, std::forward<decltype(arguments)>(arguments)...);
      }
    };
  }

 private:
  std::weak_ptr<UI_LumoViewHolder> mView;
};

// Releases a view when it goes out of scope or is assigned to, unless somebody else did so before.
class ScopedView {
 public:
  ScopedView() = default;
  explicit ScopedView(ViewHandle view) : mView(std::move(view)) {}
  ScopedView(ScopedView&& other) noexcept = default;
  ScopedView& operator=(ScopedView other) noexcept {
    std::swap(mView, other.mView);
    return *this;
  }
  ~ScopedView() { mView.Release(); }

  const ViewHandle& operator*() const { return mView; }
  const ViewHandle* operator->() const { return &mView; }

 private:
  ViewHandle mView;
};

}  // namespace qelvesklumo
