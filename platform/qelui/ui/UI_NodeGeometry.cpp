// Where a node is: its frame, its matrix, and its share in a layout.

#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/UI_Container.h>

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace qelui::ui {
namespace {

using qelcore::geom::RoundToPixels;
using qelcore::geom::ToPixels;

// Keeps each factor between 1/16 and 16, because AdoptPeerGeometry and UI_GlobalToLocalF divide by
// it. A factor of 40 becomes 16 and 0.01 becomes 0.0625; zero, negative numbers and NaN fail the
// comparison and give 1.
float LimitScale(float scale) {
  constexpr float kLimit = 16;
  return scale > 0 ? std::clamp(scale, 1 / kLimit, kLimit) : 1;
}

// A stock widget cannot be drawn magnified, but its text can.
void ScaleFont(QWidget& widget, float factor) {
  constexpr float kLargest = 512;
  QFont font = widget.font();
  // A font that was set in points reports a pixel size of -1, so the size really in use comes from
  // fontInfo.
  const auto pixels = static_cast<float>(widget.fontInfo().pixelSize());
  font.setPixelSize(RoundToPixels(std::clamp(pixels * factor, 1.0F, kLargest)));
  widget.setFont(font);
}

}  // namespace

RectF32 UI_Node::UI_GetLocalRectF(bool inParent) const {
  return inParent ? mFrame : RectF32{0, 0, mFrame.width, mFrame.height};
}

void UI_Node::UI_SetLocalRectF(const RectF32& frame) { StoreFrame(frame, /*placePeer=*/true); }

// Both ways to a new frame meet here: the program sets it and the peer must follow, or the peer
// has moved already and `placePeer` is false. A move without a new size calls neither hook.
void UI_Node::StoreFrame(const RectF32& frame, bool placePeer) {
  // The hooks below may release the last outside reference to the node.
  const auto self = UI_Retain();
  const PointF32 oldSize = std::exchange(mFrame, frame).Size();
  if (placePeer) SyncPeerGeometry();
  if (mFrame.Size() != oldSize) {
    FrameResized(oldSize);
    UI_SizeChanged(UI_GetLocalRectF(/*inParent=*/false));
  }
}

void UI_Node::SyncPeerGeometry() {
  const SilentScope silent;
  // Qt can report the new geometry while setGeometry is still running. The flag makes
  // AdoptPeerGeometry ignore that report, which would otherwise replace the fractions of the frame
  // with whole pixels.
  const QScopedValueRollback placing(mPlacingPeer, true);
  PlacePeer(GetPixelFrame());
}

void UI_Node::PlacePeer(const RectI32& geometry) {
  qt::PeerOf(*this).setGeometry(qt::ToQt(geometry));
}

// Keeps the fractions of whatever Qt has left as it was.
void UI_Node::AdoptPeerGeometry() {
  if (mPlacingPeer || !FollowsPeer()) return;
  const RectI32 actual = qt::FromQt(qt::PeerOf(*this).geometry());
  const RectI32 expected = GetPixelFrame();
  const RectF32 pixels = ToFloat(actual);

  RectF32 frame = mFrame;
  // Origin and size are compared separately. At scale 1, an x of 10.4 that rounds to 10 stays 10.4
  // while Qt reports 10, but becomes 25 once Qt reports 25.
  if (actual.Origin() != expected.Origin()) {
    // The origin lies in the parent's coordinates, so only the parent's scale applies, and the
    // matrix offset that GetPixelFrame added is taken off again. The size below also includes the
    // node's own scale: 300 pixels at 1.5 are a width of 200.
    const PointF32 scale = mParent ? mParent->GetPixelScale() : PointF32{1, 1};
    frame.x = pixels.x / scale.x - mMatrix.offset.x;
    frame.y = pixels.y / scale.y - mMatrix.offset.y;
  }
  if (actual.Size() != expected.Size()) {
    const PointF32 scale = GetPixelScale();
    frame.width = pixels.width / scale.x;
    frame.height = pixels.height / scale.y;
  }
  StoreFrame(frame, /*placePeer=*/false);
}

PointF32 UI_Node::GetPixelScale() const { return UI_GetSelfToSpecificParentMatrix(nullptr).scale; }

// Each edge is rounded by itself, so that frames that touch give widgets that touch.
RectI32 UI_Node::GetPixelFrame() const {
  // Peer geometry is relative to the parent's widget. The node's own matrix and origin therefore
  // lead to the parent's coordinates, and the parent's accumulated scale turns those into pixels.
  const ScaleMatrixT<float> toPixels{.scale = mParent ? mParent->GetPixelScale() : PointF32{1, 1}};
  const ScaleMatrixT<float> matrix = UI_GetSelfToSpecificParentMatrix(mParent).Then(toPixels);
  const PointF32 near = matrix.offset;
  const PointF32 far = matrix.Map(mFrame.Size());
  const std::int32_t left = RoundToPixels(near.x);
  const std::int32_t top = RoundToPixels(near.y);
  // The width is the difference of two rounded edges. At scale 1, x = 0.4 with width 10.2 runs
  // from 0 to 11, and a neighbour at 10.6 starts at 11. A negative size becomes 0.
  return {left, top, std::clamp(RoundToPixels(far.x) - left, 0, QWIDGETSIZE_MAX),
          std::clamp(RoundToPixels(far.y) - top, 0, QWIDGETSIZE_MAX)};
}

void UI_Node::UI_SetMatrix(const ScaleMatrixT<float>& matrix) {
  const float oldScale = mMatrix.scale.y;
  mMatrix = {matrix.offset, {LimitScale(matrix.scale.x), LimitScale(matrix.scale.y)}};
  const SilentScope silent;
  // The font already carries the old scale, so only the ratio is applied: going from 2 to 3
  // enlarges it by 1.5.
  if (mMatrix.scale.y != oldScale) ScaleFont(qt::PeerOf(*this), mMatrix.scale.y / oldScale);
  MatrixChanged();
}

void UI_Node::MatrixChanged() { SyncPeerGeometry(); }

// Climbs from the node, at each level magnifying first and then shifting by the frame's origin.
// With scale 2 and a frame at (10, 5), the point (3, 4) becomes (16, 13). If `ancestor` is null or
// not above the node, the climb ends after the root.
ScaleMatrixT<float> UI_Node::UI_GetSelfToSpecificParentMatrix(const UI_Node* ancestor) const {
  ScaleMatrixT<float> matrix;
  for (const UI_Node* node = this; node && node != ancestor; node = node->mParent) {
    matrix = matrix.Then(node->mMatrix).Then({.offset = node->mFrame.Origin()});
  }
  return matrix;
}

PointF32 UI_Node::UI_LocalToGlobalF(PointF32 point) const {
  return UI_LocalToGlobalF(RectF32{point.x, point.y, 0, 0}).Origin();
}

RectF32 UI_Node::UI_LocalToGlobalF(const RectF32& rect) const {
  // Qt supplies the origin, since it knows where the host has put the root's widget; the matrices
  // contribute only the scale.
  const QPoint origin = qt::PeerOf(*this).mapToGlobal(QPoint());
  const ScaleMatrixT<float> matrix{ToFloat(PointI32{origin.x(), origin.y()}), GetPixelScale()};
  return matrix.Map(rect);
}

PointF32 UI_Node::UI_GlobalToLocalF(PointF32 point) const {
  const PointF32 pixels = point - UI_LocalToGlobalF(PointF32());
  const PointF32 scale = GetPixelScale();
  return {pixels.x / scale.x, pixels.y / scale.y};
}

PointF32 UI_Node::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const QSize hint = GetPeer().WidgetSizeHint();
  return hint.isValid() ? ToFloat(PointI32{hint.width(), hint.height()}) : mFrame.Size();
}

std::optional<float> UI_Node::UI_GetBaseline(float) const { return std::nullopt; }

void UI_Node::DoMeasure(LayoutExtents& extents) {
  const PointF32 size = UI_GetPreferredSize(UI_GetDrawSupplier());
  // Rounded up so that no fraction is cut off: 20.2 asks for 21. The baseline is then asked for at
  // that same rounded height.
  extents.horizontal.length = ToPixels(std::ceil(size.x));
  extents.vertical.length = ToPixels(std::ceil(size.y));
  if (const auto baseline = UI_GetBaseline(std::ceil(size.y))) {
    extents.vertical.guides = {RoundToPixels(*baseline)};
  }
}

void UI_Node::DoMeasureVertical(LayoutExtents&, const LayoutPlaceData&) {}

void UI_Node::DoPlace(const LayoutPlaceData& place) {
  // Goes through the virtual UI_SetLocalRectF, so a class that overrides it also sees frames that
  // come from a layout.
  UI_SetLocalRect({place.horizontal.position, place.vertical.position, place.horizontal.length,
                   place.vertical.length});
}

}  // namespace qelui::ui
