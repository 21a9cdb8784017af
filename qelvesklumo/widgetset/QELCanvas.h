#pragma once

#include <qelui/paint/OSSupplier.h>
#include <qelui/ui/OS_ViewContainer.h>
#include <qelui/ui/UI_DialogViewContainer.h>
#include <qelvesklumo/view/ViewHandle.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace qelvesklumo {

// The part of a canvas view's container through which the library sizes it and links it to its
// view. It does not own the view: the container releases the view when the host disposes of its
// native view, and forgets it when the view is released in any other way.
class QELCanvas {
 public:
  QELCanvas(const QELCanvas&) = delete;
  QELCanvas& operator=(const QELCanvas&) = delete;

  // Called by the layout with the size that it gives the view.
  virtual void SetSize(qelui::PointI32 size);

  // Takes `supplier` for the container's images, in place of any earlier one.
  void SetDrawSupplier(std::unique_ptr<qelui::paint::SupplierInterface> supplier) {
    mDrawSupplier = std::move(supplier);
  }

  virtual qelui::ui::OS_ViewContainer& GetContainerNode() = 0;

  // The view that the container holds; null once it has been released.
  void SetView(ViewHandle view) { mView = std::move(view); }
  const ViewHandle& GetView() const { return mView; }
  ViewHandle TakeView() { return std::exchange(mView, ViewHandle()); }

  void SetWantsKeyboardFocus(bool wants) { mWantsKeyboardFocus = wants; }
  // Whether a press that no enabled control takes goes through to the host's widget beneath.
  void SetSupportsHitTest(bool supports) { mSupportsHitTest = supports; }
  bool GetSupportsHitTest() const { return mSupportsHitTest; }

  qelui::PointI32 GetSize() const { return mSize; }

  // Takes the palette of the theme and redraws; the container does so whenever the theme changes.
  void FollowTheme();

 protected:
  QELCanvas();
  virtual ~QELCanvas() = default;

  // Makes a supplier if the container has none yet.
  const qelui::paint::SupplierInterface* GetOrMakeDrawSupplier() const;

  bool mWantsKeyboardFocus = true;

 private:
  std::shared_ptr<std::function<void()>> mThemeChanged;
  bool mSupportsHitTest = false;
  ViewHandle mView;
  qelui::PointI32 mSize;
  mutable std::unique_ptr<qelui::paint::SupplierInterface> mDrawSupplier;
};

// The container of a canvas view, over the toolkit's plain view container or its dialog view
// container. It lays the view out at the size that the host gives the native view, fills itself
// with the canvas background and lets presses through where there is nothing to press.
template <class Base>
class QELContainer final : public Base, public QELCanvas {
 public:
  QELContainer() = default;

  void SetSize(qelui::PointI32 size) override;
  qelui::ui::OS_ViewContainer& GetContainerNode() override { return *this; }

  void UI_SetLocalRectF(const qelui::RectF32& frame) override;
  const qelui::paint::SupplierInterface* UI_GetDrawSupplier() const override {
    return GetOrMakeDrawSupplier();
  }
  bool UI_WantsKeyboardFocus() const override { return mWantsKeyboardFocus; }
  bool UI_WantsToLetMouseDownPassThroughAtPoint(qelui::PointF32 point) const override;
  void UI_HandlePlatformViewDisposedEvent() override;
  void UI_Draw(qelui::paint::Painter* painter) const override;

 protected:
  void UI_SizeChanged(const qelui::RectF32& area) override;

 private:
  bool mInSizeChange = false;
  qelui::RectF32 mLocalRect;
};

extern template class QELContainer<qelui::ui::OS_ViewContainer>;
extern template class QELContainer<qelui::ui::UI_DialogViewContainer>;

}  // namespace qelvesklumo
