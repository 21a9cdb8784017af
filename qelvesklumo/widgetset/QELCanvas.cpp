/*
 * Keeps a canvas container's size in step with both its layout and its host. A size from the
 * layout comes in through SetSize and becomes the frame; a size from the host comes in through
 * UI_SizeChanged and has the layout adjusted. The flag mInSizeChange separates the two paths, so
 * that the layout's answer to a host's resize does not move the frame again. The container also
 * releases its view when the native view is disposed of.
 */
#include <qelvesklumo/widgetset/QELCanvas.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/paint/Painter.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace qelvesklumo {
namespace {

// A length of the host's as a whole number of pixels, toward zero; none if it is out of range.
std::optional<std::int32_t> WholePixels(float length) {
  // As a float the largest int32 rounds up to 2147483648, so the comparison must be strict for the
  // cast to stay in range. Written as a negation it turns away NaN too. 99.9 gives 99.
  constexpr auto kLargest = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  if (!(std::abs(length) < kLargest)) return std::nullopt;
  return static_cast<std::int32_t>(length);
}

}  // namespace

QELCanvas::QELCanvas()
    : mThemeChanged(
          std::make_shared<std::function<void()>>([this] { GetContainerNode().UI_Invalidate(); })) {
  qelui::ui::InstallThemeChangedFunction(mThemeChanged);
}

void QELCanvas::SetSize(qelui::PointI32 size) { mSize = size; }

void QELCanvas::FollowTheme() {
  qelui::ui::OS_ViewContainer& container = GetContainerNode();
  container.UI_FollowPalette(*qelui::ui::Theme::Get());
  container.UI_Invalidate();
}

const qelui::paint::SupplierInterface* QELCanvas::GetOrMakeDrawSupplier() const {
  if (!mDrawSupplier) mDrawSupplier = qelui::paint::NewOSSupplier();
  return mDrawSupplier.get();
}

template <class Base>
void QELContainer<Base>::SetSize(qelui::PointI32 size) {
  if (mInSizeChange) return;
  QELCanvas::SetSize(size);
  // Recorded before the frame is set, so that a UI_SizeChanged with this same size finds no
  // difference and does not lay out again.
  mLocalRect.width = static_cast<float>(size.x);
  mLocalRect.height = static_cast<float>(size.y);
  // Starts from the frame in the parent to keep its position; the size alone is replaced.
  qelui::RectF32 frame = this->UI_GetLocalRectF(/*inParent=*/true);
  frame.width = mLocalRect.width;
  frame.height = mLocalRect.height;
  Base::UI_SetLocalRectF(frame);
}

template <class Base>
void QELContainer<Base>::UI_SetLocalRectF(const qelui::RectF32& frame) {
  if (!mInSizeChange) Base::UI_SetLocalRectF(frame);
}

template <class Base>
void QELContainer<Base>::UI_SizeChanged(const qelui::RectF32& area) {
  mInSizeChange = true;
  if (area.width != mLocalRect.width || area.height != mLocalRect.height) {
    const auto width = WholePixels(area.width);
    const auto height = WholePixels(area.height);
    UI_QELLumoRoot* root = GetView().GetRoot();
    if (root && width && height) {
      // A layout that fails keeps the one that the view has.
      qelcore::config::ExecuteTopLevelFunction([&] {
        root->LUMOAdjust(tamrel::lumo_t::evaluate_relative, *width, *height, /*full=*/false);
      });
    }
  }
  mInSizeChange = false;
  mLocalRect = area;
}

template <class Base>
bool QELContainer<Base>::UI_WantsToLetMouseDownPassThroughAtPoint(qelui::PointF32 point) const {
  if (!GetSupportsHitTest()) return false;
  if (!this->UI_HitTest(point)) return true;
  const auto child = this->GetChildHit(point);
  return !child || child->UI_IsDisabled();
}

template <class Base>
void QELContainer<Base>::UI_HandlePlatformViewDisposedEvent() {
  // Holds a reference, since members are still used after the base has handled the event. The
  // native view is read beforehand for the same reason: the cleanup gets it last.
  const auto self = this->UI_Retain();
  void* nativeView = this->UI_GetPlatformView();
  Base::UI_HandlePlatformViewDisposedEvent();
  // Emptying mView first means the container no longer refers to the view while it is released. If
  // the view is already gone, the cleanup is not called.
  const ViewHandle view = TakeView();
  if (!view.Lock()) return;
  view.Release();
  if (const auto cleanup = canvas::GetLayoutCleanup()) cleanup(nativeView);
}

template <class Base>
void QELContainer<Base>::UI_Draw(qelui::paint::Painter* painter) const {
  painter->GetSurface().FillRect(this->UI_GetLocalRectF(/*inParent=*/false),
                                 this->GetColor(qelui::ui::ColorID::kCanvasBackground));
  Base::UI_Draw(painter);
}

// These match the extern declarations in the header; a further base needs a line in both places.
template class QELContainer<qelui::ui::OS_ViewContainer>;
template class QELContainer<qelui::ui::UI_DialogViewContainer>;

}  // namespace qelvesklumo
