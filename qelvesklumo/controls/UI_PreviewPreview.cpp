/*
 * Keeps a buffer of pixels the size of the drawing area, asks the host to fill it and shows what
 * has arrived. A request enters the area in a registry under its node identifier and sends the
 * host's value, with the bounds on the screen, through an image conversion. The host answers with
 * async_blit, which finds the area by that identifier and writes a tile into the buffer.
 * mNeedsBlit ties the two together: the drawing after a delivery just shows the pixels, while
 * other drawings ask again.
 */
#include <qelvesklumo/controls/UI_PreviewPreview.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/utility/Guid.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/PixelSurface.h>
#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/view/RegularVisual.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace qelvesklumo::controls {
namespace {

using tamrel::operator""_name;

constexpr tamrel::name_t kBuffer = "buffer"_name;
constexpr tamrel::name_t kLeft = "left"_name;
constexpr tamrel::name_t kTop = "top"_name;
constexpr tamrel::name_t kWidth = "width"_name;
constexpr tamrel::name_t kHeight = "height"_name;

constexpr std::int64_t kLargestTileBytes = std::numeric_limits<std::int32_t>::max();

// The areas that have asked for pixels, by identifier.
std::map<std::string, UI_PreviewPreview*, std::less<>>& PreviewRegistry() {
  // Holds plain pointers that keep no area alive, so the destructor takes the area's entry out.
  // The transparent comparison lets async_blit look up the identifier's view as it is.
  static std::map<std::string, UI_PreviewPreview*, std::less<>> registry;
  return registry;
}

std::int32_t ReadNumber(const tamrel::dictionary_t& parameters, tamrel::name_t key) {
  return tamrel::dictionary_get(parameters, key).cast<std::int32_t>();
}

}  // namespace

UI_PreviewPreview::UI_PreviewPreview(UI_Preview& owner) : mOwner(&owner) {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kGraphic);
  SetWantsKeyboardFocus(true);
  UI_SetNodeID(qelcore::utility::Guid::CreateUnique().AsString());
  owner.mState.identifier = UI_GetNodeID();
}

UI_PreviewPreview::~UI_PreviewPreview() {
  if (IsRegistered()) PreviewRegistry().erase(UI_GetNodeID());
}

bool UI_PreviewPreview::IsRegistered() const {
  const auto entry = PreviewRegistry().find(UI_GetNodeID());
  // The entry must be this very area: another one registered under the same identifier replaces
  // it, and the destructor of the first must not erase that.
  return entry != PreviewRegistry().end() && entry->second == this;
}

void UI_PreviewPreview::SetBlitData(const tamrel::any_regular_t& value) {
  mBlitData = value;
  mNeedsBlit = true;
  RequestBlit();
}

void UI_PreviewPreview::RequestBlit() const {
  // Registered before the request is sent, since a delivery during the request looks the area up.
  PreviewRegistry().insert_or_assign(UI_GetNodeID(), const_cast<UI_PreviewPreview*>(this));

  qelui::paint::ImageDestinationProfile profile;
  profile.mPixelLayout = qelui::paint::PixelLayout::kARGB;
  profile.mBounds = qelcore::geom::RoundOutward(UI_LocalToGlobalF(UI_GetLocalRectF(false)));
  profile.mRegion = profile.mBounds;
  // The host may deliver, or release the view, before this returns.
  const auto self = UI_Retain();
  const auto request = qelcore::utility::MakeRef<RegularImage>(mBlitData);
  request->Convert(profile, nullptr);
}

void UI_PreviewPreview::SetBlitParameters(const tamrel::dictionary_t& parameters) {
  const std::int32_t left = ReadNumber(parameters, kLeft);
  const std::int32_t top = ReadNumber(parameters, kTop);
  const std::int32_t width = ReadNumber(parameters, kWidth);
  const std::int32_t height = ReadNumber(parameters, kHeight);
  const auto* pixels =
      static_cast<const std::uint8_t*>(tamrel::dictionary_get(parameters, kBuffer).cast<void*>());
  // The product is taken in 64 bits, so it cannot overflow, and is compared with 536,870,911
  // pixels of four bytes each: 23170 x 23170 passes, 23171 x 23171 is refused.
  if (!pixels || width <= 0 || height <= 0 ||
      std::int64_t{width} * height > kLargestTileBytes / 4) {
    return;
  }
  // Must come before the flag is cleared, because making a new surface sets it again.
  FitSurface();
  mSurface->WriteTile(pixels, width, height, std::ptrdiff_t{width} * 4, {left, top});
  mNeedsBlit = false;
  UI_Invalidate();
}

std::uint32_t UI_PreviewPreview::GetPixel(int x, int y) const {
  return mSurface ? mSurface->GetPixel(x, y) : 0;
}

void UI_PreviewPreview::FitSurface() const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  const qelui::PointI32 size{std::max(qelcore::geom::ToPixels(area.width), 0),
                             std::max(qelcore::geom::ToPixels(area.height), 0)};
  if (mSurface && mSurface->GetSize() == size) return;
  mSurface = std::make_unique<qelui::paint::PixelSurface>(size.x, size.y);
  mNeedsBlit = true;
}

void UI_PreviewPreview::UI_SizeChanged(const qelui::RectF32&) {
  if (mSurface) FitSurface();
}

void UI_PreviewPreview::UI_Draw(qelui::paint::Painter* painter) const {
  // A changed size raises mNeedsBlit here, so that the test below asks for pixels for the new
  // surface. If the flag is down, as after a delivery, this drawing sends no request and only
  // raises it for the next one.
  FitSurface();
  // A delivery during the request shows in this drawing, and causes no further request.
  if (std::exchange(mNeedsBlit, true)) RequestBlit();

  qelui::paint::SurfaceInterface& surface = painter->GetSurface();
  const qelui::paint::SurfaceStateScope saved(surface);
  surface.DrawImage(*mSurface, qelui::PointF32{0, 0});
  const qelui::RectF32 area =
      qelcore::geom::ToFloat(qelcore::geom::RoundOutward(UI_GetLocalRectF(false)));
  // Black in the light palette; a dark one gives its outline.
  const bool light = !qelui::paint::IsDark(GetColor(qelui::ui::ColorID::kContentBackground));
  surface.StrokeRect(area, light ? qelui::paint::kBlack : qelui::controls::GetOutlineColor(*this));
  if (ShouldDrawFocus()) {
    qelui::controls::DrawFocusRing(surface, area, GetColor(qelui::ui::ColorID::kPlainSelection));
  }
}

bool UI_PreviewPreview::UI_DoMouseEvent(qelui::ui::UI_Node* target,
                                        const qelui::ui::MouseEvent& event) {
  if (target != this || IsDisabled() || !mOwner) return false;
  SendHover(event);
  if (event.IsPrimaryPress()) {
    UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
    mOwner->BeginPan(event);
    return true;
  }
  // The delta counts as zoom steps: 1 doubles the zoom, and -2 leaves a quarter of it.
  if (event.IsAction(qelui::ui::PointerAction::kWheel) && event.wheelDelta != 0) {
    mOwner->ZoomBy(event.wheelDelta, event.modKeys);
    return true;
  }
  return false;
}

void async_blit(const tamrel::string_t* identifier, const tamrel::dictionary_t* parameters) {
  if (!identifier) qelcore::debug::DoSimpleAssert("preview_identifier");
  if (!parameters) qelcore::debug::DoSimpleAssert("blit_parameters");
  if (!identifier || !parameters) return;
  const auto entry = PreviewRegistry().find(identifier->view());
  // An identifier whose area has not asked for pixels yet, or is gone, is ignored.
  if (entry == PreviewRegistry().end()) return;
  // The registry holds no reference, so the area is kept alive here until the tile has been
  // written.
  const boost::intrusive_ptr<UI_PreviewPreview> area = entry->second;
  area->SetBlitParameters(*parameters);
}

}  // namespace qelvesklumo::controls
